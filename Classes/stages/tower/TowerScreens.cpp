#include "battle_view/BattleEntrance.h"
#include "engine/core/Clock.h"
#include "shell/ScreenRegistry.h"
#include "stages/tower/CCTowerLayer.h"
#include "stages/tower/CCTowerUserLayer.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

namespace {

/// Through the voyage menu's tower card. A first visit plays the introduction, a battle with a story, before the climb shows:
/// each line is read by a tap on the screen, and the battle ends by itself after the last.
void enterTheTower(ScreenHand& hand) {
  constexpr double kLongestIntroductionSeconds = 600;
  constexpr int kFramesBetweenLooks = 4;
  hand.tapBuilding("Panel_hhyl");
  hand.tap("Button_50", hand.widget("Image_belqunta"));
  const double limit = engine::clock::now() + kLongestIntroductionSeconds;
  while (!(CCTowerLayer::running() && !battleUnderway()) && engine::clock::now() < limit) {
    if (battleUnderway() && battleUnderway()->isTellingStory()) {
      hand.tapAt(visibleSize().center());
    } else {
      hand.frame(kFramesBetweenLooks);
    }
  }
  hand.settle();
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
