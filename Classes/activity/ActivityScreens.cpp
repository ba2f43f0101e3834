#include <algorithm>
#include <cmath>
#include <vector>

#include "activity/ActivityKaifu.h"
#include "activity/ActivityLayer.h"
#include "activity/ActivityRankLayer.h"
#include "data/ActivityRules.h"
#include "engine/ui/ScrollView.h"
#include "shell/ScreenRegistry.h"
#include "shell/WaitingLayer.h"
#include "ui/RadioButton.h"
#include "ui/Window.h"

namespace {

/// The tag of the server-opening button that the start script adds to the town.
constexpr int kServerOpeningButton = 7101;
/// The types of the sample calendar's lottery auction, give-away, lucky wheel and enchant payback.

/// The sample calendar's other panels, each under the type that it runs as.
struct PanelOfType {
  const char* name;
  int type;
};
constexpr PanelOfType kOtherPanels[] = {
    {"ActivityNotice", 1},
    {"ActivityBless", 12},
    {"ActivityFbGodPet", 13},
    {"ActivityChristmas", kSocksActivity},
    {"ActivityOffGoods", kOffGoodsActivity},
    {"ActivitySPFB", kSpecialDungeonActivity},
    {"ActivityPay", 51},
    {"ActivityConsum", 52},
    {"ActivityTaskComp", 53},
    {"ActivityPurchase", 54},
    {"ActivityThanksGiving", 55},
};

/// How far the button's middle stands from the middle of the row's view, to the left (negative) or the right.
float offCentre(const engine::ScrollView& row, const engine::Node& button) {
  const engine::Rect view = row.toWorld().apply(row.localBounds());
  return button.convertToWorldSpace(button.localBounds().center()).x - view.center().x;
}

/// Drags the row as a finger does, a part of its width at a time, until the button stands in the middle half of the view or
/// the row has reached its end.
void dragIntoView(ScreenHand& hand, const engine::ScrollView& row, const engine::Node& button) {
  constexpr int kMostDrags = 12;
  const float stroke = row.getSize().width / 3;
  for (int drags = 0; drags < kMostDrags; ++drags) {
    const float off = offCentre(row, button);
    if (std::abs(off) <= row.getSize().width / 4) return;
    const engine::Vec2 before = row.getInnerPosition();
    hand.drag("ScrollView_xiangmu", {std::clamp(-off, -stroke, stroke), 0});
    hand.settle();
    if (row.getInnerPosition() == before) return;
  }
}

/// Opens the hall and selects its first activity of this type, when it lists one.
void openHallAt(ScreenHand& hand, int type) {
  hand.tap("Button_huodong");
  (void)hand.advanceUntil([&hand] { return hand.widget("Panel_neirong") && !WaitingLayer::isShown(); });
  hand.settle();
  ActivityLayer* hall = nullptr;
  for (const auto& child : runningScene() ? runningScene()->getChildren() : std::vector<engine::RefPtr<engine::Node>>{}) {
    if (auto* found = dynamic_cast<ActivityLayer*>(child.get())) hall = found;
  }
  if (!hall) return;
  const std::vector<ActivityInfo*> infos = hall->getActivityInfos();
  for (size_t i = 0; i < infos.size(); ++i) {
    if (infos[i]->getType() != type) continue;
    // The row holds more activities than it shows: drag it until this one's button is in view.
    if (auto* row = dynamic_cast<engine::ScrollView*>(hall->find("ScrollView_xiangmu"))) {
      std::vector<const engine::Node*> buttons;
      for (const auto& child : row->getChildren()) {
        if (const auto* cell = dynamic_cast<const ActivityItemCell*>(child.get())) buttons.push_back(cell->button());
      }
      if (i < buttons.size()) dragIntoView(hand, *row, *buttons[i]);
    }
    hand.tap(static_cast<int>(i), hall);
    (void)hand.advanceUntil([] { return !WaitingLayer::isShown(); });
    hand.settle();
    return;
  }
}

}  // namespace

void addActivityScreens(ScreenRegistry& registry) {
  // The hall, from the town's activity button, once its files are present and its first panel shows.
  registry.add({.name = "ActivityLayer", .open = [](ScreenHand& hand) {
                  hand.tap("Button_huodong");
                  (void)hand.advanceUntil([&hand] { return hand.widget("Panel_neirong") && !WaitingLayer::isShown(); });
                  hand.settle();
                }});
  registry.add({.name = "ActivityAuction", .open = [](ScreenHand& hand) { openHallAt(hand, kAuctionActivity); }});
  registry.add({.name = "ActivityGive", .open = [](ScreenHand& hand) { openHallAt(hand, kGiveAwayActivity); }});
  registry.add({.name = "ActivityKaifu", .open = [](ScreenHand& hand) { hand.tap(kServerOpeningButton); }});
  registry.add({.name = "ActivityRankLayer", .open = [](ScreenHand& hand) {
                  hand.tap(kServerOpeningButton);
                  hand.tap("Button_rank");
                  (void)hand.advanceUntil([] { return !WaitingLayer::isShown(); });
                  hand.settle();
                }});
  registry.add({.name = "ActivityLuckyWheel", .open = [](ScreenHand& hand) { openHallAt(hand, kLuckyWheelActivity); }});
  registry.add({.name = "ActivityFumo", .open = [](ScreenHand& hand) { openHallAt(hand, kEnchantPaybackActivity); }});
  for (const auto& [name, type] : kOtherPanels) {
    registry.add({.name = name, .open = [type](ScreenHand& hand) { openHallAt(hand, type); }});
  }
}
