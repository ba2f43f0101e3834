/*
 * Teaches the screen registry how to bring up each shop screen, by name. Most entries play the
 * taps that a player would make, from a building or a button, and let the scene settle before
 * going on. One screen is opened by a helper instead, for the reason given in its entry.
 */
#include "shell/ScreenRegistry.h"
#include "shop/BlessLayer.h"
#include "shop/CCShopCellLayer.h"
#include "shop/CCShopLayer.h"
#include "shop/CCVIPLayer.h"
#include "shop/CCVIPLayerEx.h"
#include "shop/ShopNiudanLayer.h"

namespace {

bool isShopOpen(ScreenHand& hand) { return hand.widget("ScrollView_36") != nullptr; }

// The shop window is created when the server's answer arrives, not by the tap itself, so this
// waits for its list to appear. The result of the wait is dropped: the steps after it run either
// way.
void openMarket(ScreenHand& hand) {
  hand.tapBuilding("Panel_sd");
  (void)hand.advanceUntil([&] { return isShopOpen(hand); });
  hand.settle();
}

}  // namespace

void addShopScreens(ScreenRegistry& registry) {
  registry.add({.name = "CCShopLayer", .tag = CCShopLayer::kTag, .open = openMarket});
  registry.add({.name = "CCShopCellLayer", .open = [](ScreenHand& hand) {
                  openMarket(hand);
                  hand.tap(1000, hand.widget("ScrollView_36"));
                }});
  registry.add({.name = "CCVIPLayer", .tag = CCVIPLayer::kTag, .open = [](ScreenHand& hand) { hand.tap("Button_DiamondAdd"); }});
  // Uses the tag of CCVIPLayer, so both VIP windows answer to the same one.
  registry.add({.name = "CCVIPLayerEx",
                .noTapsBecause = "only channels with a second list of packs lead there from the VIP screen, and the "
                                 "package's channel has none",
                .open = byHelper([] { addWindow(CCVIPLayerEx::create(1), CCVIPLayer::kTag); })});
  registry.add({.name = "BlessLayer", .tag = BlessLayer::kTag, .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_qf");
                  hand.settle();
                }});
  registry.add({.name = "BlessRewardLayer", .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_qf");
                  hand.settle();
                  // The reward screen opens from inside the bless screen, which must have settled
                  // before this tap.
                  hand.tap("Panel_touch");
                }});
  registry.add({.name = "ShopNiudanLayer", .tag = ShopNiudanLayer::kTag, .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_ndj");
                  hand.settle();
                }});
}
