// The battle screen's doors to leaving, catching, stories and the result screen.

#include "battle_view/BattleOutcome.h"
#include "battle_view/CCGamePKLayer.h"
#include "engine/core/Log.h"
#include "hub/MainLayer.h"

// Ignores both arguments: no message is sent and no destination opened. The removal may destroy
// the battle, so what follows it touches no member.
void CCGamePKLayer::OnExitPK(bool, int) {
  engine::notBuiltYet("the way back to the calling screen");
  removeFromParent();
  restoreMainLayer();
}

// This and its neighbours leave the battle's state as it was, so calling them in any order changes
// nothing on the field.
void CCGamePKLayer::loadExtraArmatures() { engine::notBuiltYet("the victory banner and the catching ball"); }
void CCGamePKLayer::OnPlayCatchPet(float, float) { engine::notBuiltYet("catching"); }
void CCGamePKLayer::OnPlayCatchPetOver(bool) { engine::notBuiltYet("catching"); }
void CCGamePKLayer::addCatchOverlay() { engine::notBuiltYet("catching"); }
void CCGamePKLayer::updateCatchCooldown() {}

void CCGamePKLayer::addStoryOverlay() { engine::notBuiltYet("the stories"); }
// Always false, so a story never stops the battle's tick here.
bool CCGamePKLayer::storyHoldsTick() { return false; }

void openWinBoard(const CCGamePKLayer&, const BattleWinnings&) { engine::notBuiltYet("the result screen"); }
void openLossPanel(const CCGamePKLayer&) { engine::notBuiltYet("the result screen"); }
void openBossBoard(const CCGamePKLayer&, std::int64_t, int, bool) { engine::notBuiltYet("the result screen"); }
