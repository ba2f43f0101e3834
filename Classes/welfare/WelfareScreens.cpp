#include "shell/ScreenRegistry.h"
#include "welfare/GiftLayer.h"

void addWelfareScreens(ScreenRegistry& registry) {
  // The task window; its sign-in face opens from the town's sign-in button.
  registry.add({.name = "GiftLayer", .tag = GiftLayer::kTag, .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_kbs");
                  hand.settle();
                }});
}
