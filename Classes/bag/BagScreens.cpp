#include "bag/BagLayer.h"
#include "bag/PropInfoLayer.h"
#include "bag/SellLayer.h"
#include "shell/ScreenRegistry.h"

namespace {

/// A little longer than the quick menu takes to rise.
constexpr double kMenuSeconds = 1;

/// The quick menu's shortcut into one tab of the bag.
void openBagBy(ScreenHand& hand, const char* shortcut) {
  hand.tap("Button_FastOpen");
  (void)hand.advanceUntil([] { return false; }, kMenuSeconds);
  hand.tap(shortcut);
}

void openItemDetail(ScreenHand& hand) {
  openBagBy(hand, "Button_Item");
  (void)hand.advanceUntil([&] { return hand.widget(0) != nullptr; }, kMenuSeconds);
  hand.tap(0, hand.widget("ScrollView_bag"));
}

}  // namespace

void addBagScreens(ScreenRegistry& registry) {
  registry.add({.name = "BagLayer", .tag = BagLayer::kTag, .open = [](ScreenHand& hand) { openBagBy(hand, "Button_Pet"); }});
  registry.add({.name = "SellLayer", .tag = SellLayer::kTag, .open = [](ScreenHand& hand) {
                  openBagBy(hand, "Button_Arm");
                  hand.tap("Button_fenjie");
                }});
  registry.add({.name = "PropInfoLayer", .tag = PropInfoLayer::kTag, .open = openItemDetail});
}
