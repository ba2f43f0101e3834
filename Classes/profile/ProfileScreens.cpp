#include "engine/ui/Widget.h"
#include "profile/RoleXxDetailLayer.h"
#include "profile/RoleXxLayer.h"
#include "shell/ScreenRegistry.h"

void addProfileScreens(ScreenRegistry& registry) {
  // Practice is the first card of the champion road, which the town's tower building opens.
  const auto practice = [](ScreenHand& hand) {
    hand.tapBuilding("Panel_bqt");
    hand.tap("Button_01", hand.widget("Image_xiuxing"));
  };
  registry.add({.name = "RoleXxLayer", .open = practice});
  registry.add({.name = "RoleXxDetailLayer", .open = [practice](ScreenHand& hand) {
                  practice(hand);
                  hand.tap("Button_xiangxi");
                }});
}
