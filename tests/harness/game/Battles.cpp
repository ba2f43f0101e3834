/*
 * Watches and plays battles through touches on the stage. The loop in watchBattle taps stories
 * away, runs the caller's hook, and taps the arrow once a wave is won; playBattle is the same loop
 * with a hook that also taps each card that is ready. Taps run frames in which the battle can end,
 * so the running battle is asked for anew instead of being held.
 */
#include "tests/harness/game/Battles.h"

#include <gtest/gtest.h>

#include "battle_view/BattleHud.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPetLayer.h"
#include "battle_view/StoryOverlay.h"
#include "engine/core/Clock.h"
#include "tests/harness/Stage.h"
#include "tests/harness/game/Game.h"

namespace {

constexpr int kFirstCardTag = 101;
constexpr int kFramesBetweenLooks = 4;
constexpr double kLongestBattleSeconds = 600;

bool isBeingFought() { return runningBattle() && !runningBattle()->m_finished; }

}  // namespace

// Card 0 has tag 101, card 1 has 102. Press and release take two frames, without the settling wait
// of tap.
void tapCard(Stage& stage, int soleId) {
  stage.press(Stage::centerOf(runningBattle()->hud().root()->find(kFirstCardTag + soleId)));
  stage.release();
}

void tapStory(Stage& stage) {
  stage.press(engine::director().getVisibleSize().center());
  stage.release();
}

void watchBattle(Stage& stage, const std::function<void()>& meanwhile) {
  ASSERT_TRUE(runningBattle()) << "no battle is running";
  const double limit = engine::clock::now() + kLongestBattleSeconds;
  while (isBeingFought()) {
    ASSERT_LT(engine::clock::now(), limit) << "the battle is stuck in wave " << runningBattle()->m_wave;
    if (stage.isOpen<StoryOverlay>()) {
      tapStory(stage);
      continue;
    }
    if (meanwhile) meanwhile();
    // Asked again because the hook may have run frames that finished the battle or left none
    // running.
    if (isBeingFought() && runningBattle()->isWin() && stage.canTap("Image_arrow")) stage.tap("Image_arrow");
    stage.frame(kFramesBetweenLooks);
  }
}

void playBattle(Stage& stage, const std::function<void()>& meanwhile) {
  watchBattle(stage, [&] {
    if (meanwhile) meanwhile();
    // The test is repeated for each card, as the tap before may have ended the battle.
    for (int soleId = 0; isBeingFought() && soleId < std::ssize(runningBattle()->m_ourPets); ++soleId) {
      if (runningBattle()->m_ourPets[soleId]->m_superSkillReady) tapCard(stage, soleId);
    }
  });
}

void leaveBattleReport(Game& game) {
  ASSERT_TRUE(runningBattle()) << "no battle is running";
  // The report has a different exit button for a win than for a defeat.
  const char* exit = runningBattle()->isWin() ? "Button_TuiChu" : "Button_2";
  ASSERT_TRUE(game.advanceUntil([&] { return game.canTap(exit); })) << game.dialogText();
  game.advance(2);
  game.tap(exit);
}
