#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "profile/AskKeyLayer.h"
#include "profile/ChangeIconLayer.h"
#include "profile/ChangeNameLayer.h"
#include "profile/GMScene.h"
#include "profile/GiftPackageLayer.h"
#include "profile/RoleInfoLayer.h"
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
  // A player new to practice meets the tutorial's finger there, which keeps the details closed: the row's player has
  // gathered potential before.
  registry.add({.name = "RoleXxDetailLayer", .open = [practice](ScreenHand& hand) {
                  practice(hand);
                  hand.tap("Button_xiangxi");
                }});

  // The profile opens from the avatar in the town's corner, and its child windows from its buttons.
  const auto profile = [](ScreenHand& hand) { hand.tap("ImageView_touxiang"); };
  const auto fromProfile = [profile](const char* button) {
    return [profile, button](ScreenHand& hand) {
      profile(hand);
      hand.tap(button);
    };
  };
  registry.add({.name = "RoleInfoLayer", .tag = RoleInfoLayer::kTag, .open = profile});
  registry.add({.name = "ChangeIconLayer", .open = fromProfile("Button_touxiang")});
  registry.add({.name = "ChangeNameLayer", .open = fromProfile("Button_change_name")});
  registry.add({.name = "GiftPackageLayer", .open = fromProfile("Button_libao")});
  registry.add({.name = "AskKeyLayer", .open = fromProfile("Button_yaoqing")});

  registry.add({.name = "GMScene",
                .noTapsBecause = "the game master's scene is for test servers only: no screen leads there",
                .open = byHelper([] { engine::director().replaceScene(engine::create<GMScene>()); })});
}
