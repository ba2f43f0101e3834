#include "shell/ScreenRegistry.h"
#include "welfare/GiftLayer.h"

void addWelfareScreens(ScreenRegistry& registry) {
  registry.add({.name = "GiftLayer", .tag = GiftLayer::kTag, .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_kbs");
                  hand.settle();
                }});
  // The window's other face, the sign-in calendar, shown by its days.
  registry.add({.name = "SiginInCell", .open = [](ScreenHand& hand) {
                  hand.tap("Button_qiandao");
                  hand.settle();
                }});
}
