#include "activity/ActivityKaifu.h"
#include "activity/ActivityLayer.h"
#include "activity/ActivityRankLayer.h"
#include "shell/ScreenRegistry.h"
#include "shell/WaitingLayer.h"

namespace {

/// The tag of the server-opening button that the start script adds to the town.
constexpr int kServerOpeningButton = 7101;

}  // namespace

void addActivityScreens(ScreenRegistry& registry) {
  // The hall, from the town's activity button, once its files are present and its first panel shows.
  registry.add({.name = "ActivityLayer", .open = [](ScreenHand& hand) {
                  hand.tap("Button_huodong");
                  (void)hand.advanceUntil([&hand] { return hand.widget("Panel_neirong") && !WaitingLayer::isShown(); });
                  hand.settle();
                }});
  registry.add({.name = "ActivityKaifu", .open = [](ScreenHand& hand) { hand.tap(kServerOpeningButton); }});
  registry.add({.name = "ActivityRankLayer", .open = [](ScreenHand& hand) {
                  hand.tap(kServerOpeningButton);
                  hand.tap("Button_rank");
                  (void)hand.advanceUntil([] { return !WaitingLayer::isShown(); });
                  hand.settle();
                }});
}
