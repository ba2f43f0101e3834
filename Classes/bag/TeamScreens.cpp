#include "bag/EquipInfo.h"
#include "bag/TeamLayer.h"
#include "shell/ScreenRegistry.h"

namespace {

constexpr int kFirstEquipSlot = 533;

/// Through the quick menu, once all its buttons have risen.
void openTeam(ScreenHand& hand) {
  constexpr double kMenuRiseSeconds = 1;
  hand.tap("Button_FastOpen");
  (void)hand.advanceUntil([] { return false; }, kMenuRiseSeconds);
  hand.tap("Button_team");
}

/// The first seat's first slot, which the veteran's pet fills.
void openEquipPicker(ScreenHand& hand) {
  openTeam(hand);
  hand.tap(kFirstEquipSlot);
  hand.settle();
}

}  // namespace

void addTeamScreens(ScreenRegistry& registry) {
  registry.add({.name = "TeamLayer", .tag = TeamLayer::kTag, .open = openTeam});
  registry.add({.name = "EquipChooseLayer", .open = openEquipPicker});
  registry.add({.name = "EquipInfo", .tag = EquipInfo::kTag, .open = [](ScreenHand& hand) {
                  openEquipPicker(hand);
                  hand.tap("Button_xiangqing");
                }});
}
