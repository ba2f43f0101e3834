#include "battle_view/BattleKinds.h"
#include "battle_view/CCCatchPetPKLayer.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPkOverLayer.h"
#include "battle_view/CCStoryLayer.h"
#include "battle_view/StoryOverlay.h"
#include "battle_view/WaitingCatchPetLayer.h"
#include "engine/core/Clock.h"
#include "shell/Feature.h"
#include "shell/ScreenRegistry.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

namespace {

constexpr int kShortStage = 10001;
/// Long enough to be still fighting after any number of looks at it.
constexpr int kLongStage = 10048;
constexpr CatchTarget kWildFox{.petId = 6004, .strive = 0, .roll = 50, .rate = 60};
constexpr int kLongestSearch = 8;
constexpr double kLongestBattleSeconds = 600;
constexpr int kFramesBetweenLooks = 4;
/// Over the battle's own pop-ups, as the battle places its stories.
constexpr int kStoryZOrder = 999999;

/// From the stage's detail through its fight button, as the player enters any stage.
void enterStage(ScreenHand& hand, int stage) {
  openFeature(Feature::Stages, stage);
  hand.settle();
  hand.tap("Button_jingruzhandou");
  (void)hand.advanceUntil([] { return runningBattle() != nullptr; });
}

/// Lets the fighters fight by themselves, reads every line of a story, and follows the arrow after each wave, up to the
/// result screen's buttons.
void watchToTheEnd(ScreenHand& hand) {
  const double limit = engine::clock::now() + kLongestBattleSeconds;
  while (!hand.widget("Button_TuiChu") && engine::clock::now() < limit) {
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

void openBattle(ScreenHand& hand, CCGamePKLayer* battle) {
  enterBattle(battle);
  hand.frame();
}

}  // namespace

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
  // A stage tells its story only until it is first won. For a player who has won them all, the first stage's story is
  // brought up over its battle.
  registry.add({.name = "CCStoryLayer", .open = [](ScreenHand& hand) {
                  enterStage(hand, kShortStage);
                  if (!runningBattle()) return;
                  CCStoryLayer* story = CCStoryLayer::create();
                  story->setPosition(kCanvasOnField);
                  runningBattle()->addChild(story, kStoryZOrder);
                  story->ShowTime(true);
                  hand.frame();
                }});
  // The introduction, which a newcomer and a first visit to the tower play.
  registry.add({.name = "CCStoryLayerEx", .open = [](ScreenHand& hand) {
                  openBattle(hand, CCGamePKLayer::create());
                  (void)hand.advanceUntil(isShowing<StoryOverlay>);
                }});
  // Nothing in the town leads to catching yet, so its own helpers open the battle and the search before it.
  registry.add({.name = "CCCatchPetPKLayer", .open = [](ScreenHand& hand) {
                  openBattle(hand, CCGamePKLayer::create(kWildFox.petId, kWildFox.strive, kWildFox.roll, kWildFox.rate));
                  (void)hand.advanceUntil(isShowing<CCCatchPetPKLayer>);
                }});
  registry.add({.name = "WaitingCatchPetLayer", .open = byHelper([] { WaitingCatchPetLayer::show(kLongestSearch); })});
}
