#include "bag/EquipStrengthLayer.h"
#include "bag/FMStarUpLayer.h"
#include "shell/ScreenRegistry.h"

void addForgeScreens(ScreenRegistry& registry) {
  registry.add({.name = "EquipStrengthLayer", .tag = EquipStrengthLayer::kTag, .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_zbqh");
                }});
  // A star comes only from an enchant that reaches one: twenty enchants earn the veteran's worn pieces their first.
  registry.add({.name = "FMStarUpLayer", .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_zbqh");
                  hand.tap("CheckBox_fumo");
                  for (int round = 0; round < 2 && !isShowing<FMStarUpLayer>(); ++round) {
                    hand.tap("Button_fumo10");
                    (void)hand.advanceUntil([] { return isShowing<FMStarUpLayer>(); }, 5);
                  }
                  hand.settle();
                }});
}
