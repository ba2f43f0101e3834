#include <string>

#include "data/GlobalUserInfo.h"
#include "engine/core/Settings.h"
#include "shell/ScreenRegistry.h"
#include "stages/tower/CCTowerLayer.h"
#include "stages/tower/CCTowerUserLayer.h"
#include "ui/WindowTags.h"

namespace {

/// Through the voyage menu, as a climber who has seen the tower's introduction.
void enterTheTower(ScreenHand& hand) {
  engine::settings().setInt("Tower_Fisrt_" + std::to_string(profile().nUserId), 1);
  hand.tapBuilding("Panel_hhyl");
  hand.tap("Button_50", hand.widget("Image_belqunta"));
  (void)hand.advanceUntil([] { return CCTowerLayer::running() != nullptr; });
}

/// The climb's up arrow, on a screen of 960 by 640.
constexpr engine::Vec2 kClimbArrow{210, 120};

}  // namespace

void addTowerScreens(ScreenRegistry& registry) {
  registry.add({.name = "CCTowerLayer", .tag = TAG_TOWER_SCREEN, .open = enterTheTower});
  registry.add({.name = "CCTowerLayerEx", .open = enterTheTower});
  // A floor cleared before is mopped up on the climb, and every fifth such floor puts a trainer in the way: the row's
  // climber stands below one.
  registry.add({.name = "CCTowerUserLayer", .open = [](ScreenHand& hand) {
                  enterTheTower(hand);
                  hand.tapAt(kClimbArrow);
                  (void)hand.advanceUntil(isShowing<CCTowerUserLayer>, 10);
                }});
}
