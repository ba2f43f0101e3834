#include "occupation/CCOccupationLayer.h"
#include "shell/ScreenRegistry.h"

void addOccupationScreens(ScreenRegistry& registry) {
  // The lands open from the land grades of the trainer's practice, the first card of the tower building's champion road.
  registry.add({.name = "CCOccupationLayer", .tag = CCOccupationLayer::kTag, .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_bqt");
                  hand.tap("Button_01", hand.widget("Image_xiuxing"));
                  hand.tap("Button_1", hand.widget("Image_zhongji"));
                }});
}
