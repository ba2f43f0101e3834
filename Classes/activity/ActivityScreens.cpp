#include "activity/ActivityLayer.h"
#include "shell/ScreenRegistry.h"
#include "shell/WaitingLayer.h"

void addActivityScreens(ScreenRegistry& registry) {
  // The hall, from the town's activity button, once its files are present and its first panel shows.
  registry.add({.name = "ActivityLayer", .open = [](ScreenHand& hand) {
                  hand.tap("Button_huodong");
                  (void)hand.advanceUntil([&hand] { return hand.widget("Panel_neirong") && !WaitingLayer::isShown(); });
                  hand.settle();
                }});
}
