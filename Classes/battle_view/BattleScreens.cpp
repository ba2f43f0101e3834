#include "battle_view/BattleKinds.h"
#include "battle_view/CCCatchPetPKLayer.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPkOverLayer.h"
#include "battle_view/CCStoryLayer.h"
#include "battle_view/StoryOverlay.h"
#include "battle_view/WaitingCatchPetLayer.h"
#include "engine/core/Clock.h"
#include "shell/ScreenRegistry.h"
#include "stages/StageChecks.h"
#include "ui/CCPromptLayer.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

namespace {

constexpr int kShortStage = 10001;
constexpr int kLastOfFirstChapter = 10016;
/// Long enough to be still fighting after any number of looks at it.
constexpr int kLongStage = 10048;
constexpr double kLongestBattleSeconds = 600;
constexpr int kFramesBetweenLooks = 4;

/// From the stage's tile on the map through its detail's fight button, as the player enters any stage.
void enterStage(ScreenHand& hand, int stage) {
  tapToStage(hand, stage);
  hand.tap("Button_jingruzhandou");
  (void)hand.advanceUntil([] { return runningBattle() != nullptr; });
}

}  // namespace

void watchToTheEnd(ScreenHand& hand) {
  const double limit = engine::clock::now() + kLongestBattleSeconds;
  const auto isOver = [&hand] {
    const bool lost = runningBattle() && runningBattle()->m_finished && !runningBattle()->isWin();
    return hand.widget("Button_TuiChu") || (lost && hand.widget("Button_2"));
  };
  while (!isOver() && engine::clock::now() < limit) {
    if (hand.widget("Button_guanbi")) {
      hand.tap("Button_guanbi");
    } else if (isShowing<StoryOverlay>()) {
      hand.tapAt(visibleSize().center());
    } else if (runningBattle() && runningBattle()->isWin() && hand.widget("Image_arrow")) {
      hand.tap("Image_arrow");
    }
    hand.frame(kFramesBetweenLooks);
  }
}

void addBattleScreens(ScreenRegistry& registry) {
  const auto enterLongStage = [](ScreenHand& hand) { enterStage(hand, kLongStage); };
  registry.add({.name = "CCGamePKLayer", .tag = TAG_BATTLE_LAYER, .open = enterLongStage});
  registry.add({.name = "CCPetLayer", .open = enterLongStage});
  registry.add({.name = "CCPKStopLayer", .open = [](ScreenHand& hand) {
                  enterStage(hand, kLongStage);
                  hand.tap("Button_Pause");
                }});
  registry.add({.name = "CCPkOverLayer", .tag = TAG_BATTLE_RESULT, .open = [](ScreenHand& hand) {
                  enterStage(hand, kShortStage);
                  watchToTheEnd(hand);
                }});
  // Back on the map from the win of a chapter's last stage, the chapter's hint greets the next one.
  registry.add({.name = "CCPromptLayer", .tag = TAG_NEWBIE_GUIDE, .open = [](ScreenHand& hand) {
                  enterStage(hand, kLastOfFirstChapter);
                  watchToTheEnd(hand);
                  hand.tap("Button_TuiChu");
                  (void)hand.advanceUntil(isShowing<CCPromptLayer>, 3);
                }});
  // A stage tells its story only until it is first won: the player of this row has won none.
  registry.add({.name = "CCStoryLayer", .open = [](ScreenHand& hand) {
                  enterStage(hand, kShortStage);
                  (void)hand.advanceUntil(isShowing<CCStoryLayer>);
                }});
  // The introduction, which a first visit to the tower plays: the voyage menu's tower card.
  registry.add({.name = "CCStoryLayerEx", .open = [](ScreenHand& hand) {
                  hand.tapBuilding("Panel_hhyl");
                  hand.tap("Button_50", hand.widget("Image_belqunta"));
                  (void)hand.advanceUntil(isShowing<StoryOverlay>);
                }});
  // The catching contest's go button searches the grass, and the catch begins.
  const auto searchTheGrass = [](ScreenHand& hand) {
    hand.tapBuilding("Panel_hhyl");
    hand.tap("Button_50", hand.widget("Image_zhuochong"));
    (void)hand.advanceUntil([&hand] { return hand.widget("Button_jinruzhandou") != nullptr; });
    hand.settle();
    hand.tap("Button_jinruzhandou");
  };
  registry.add({.name = "CCCatchPetPKLayer", .open = [searchTheGrass](ScreenHand& hand) {
                  searchTheGrass(hand);
                  (void)hand.advanceUntil(isShowing<CCCatchPetPKLayer>);
                }});
  registry.add({.name = "WaitingCatchPetLayer", .open = [searchTheGrass](ScreenHand& hand) {
                  searchTheGrass(hand);
                  (void)hand.advanceUntil(isShowing<WaitingCatchPetLayer>);
                }});
}
