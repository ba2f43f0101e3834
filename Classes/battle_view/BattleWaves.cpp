// The battle screen's heartbeat: the tick, and the road from one wave to the next.

#include "battle_view/BattleDrops.h"
#include "battle_view/BattleEntrance.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleShow.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPetLayer.h"
#include "battle_view/FighterViews.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "shell/Sound.h"

using namespace engine;

namespace {

constexpr float kSecondsBeforeFirstTick = 0.1f;
/// Where a view waits until the simulation's first step places it.
constexpr Vec2 kOffStage{-200, -200};
/// The walk to the next wave lasts until the last fighter is here.
constexpr float kExitX = 1400;
constexpr float kWalkingSpeed = 300;

void prepareToEnter(CCPetLayer& view, bool ours, float speed) {
  view.SetPetArmature(ours, speed);
  view.setAllSpeedScale(speed);
  view.setPosition(kOffStage);
  view.setAnchorPoint({0, 0});
}

}  // namespace

void CCGamePKLayer::OnStartPK() {
  m_hud->showBackground(m_bgId);
  if (m_wave == 0) m_hud->dealCards();
  for (CCPetLayer* view : m_ourPets) {
    view->m_superSkillReady = false;
    prepareToEnter(*view, true, m_speedScale);
    // Our views stay on the layer from wave to wave, so they are added once; the enemy's are new
    // in every wave.
    if (m_wave == 0) addChild(view);
  }
  for (CCPetLayer* view : m_enemyPets) {
    prepareToEnter(*view, false, m_speedScale);
    // The width is taken from the height's scale, so the result is mirrored whatever sign the x
    // scale had.
    view->setScaleX(-view->getScaleY());
    addChild(view);
  }
  scheduleOnce(&CCGamePKLayer::updataStart, kSecondsBeforeFirstTick);
}

void CCGamePKLayer::updataStart(float) {
  // A wave lasts seconds: the loader has the next one's backdrop uploaded by then, which its first frame would decode.
  if (m_wave + 1 < m_waveCount) prepareBattleBackground(m_bgId + 1, Readied::Uploaded);
  startTicking();
}

void CCGamePKLayer::startTicking() { schedule(&CCGamePKLayer::updateRun, 1 / m_tickRate); }

/// One logic frame at most: a slow device plays the same battle more slowly.
void CCGamePKLayer::updateRun(float seconds) {
  m_hud->showClock(m_logic.GetFrame());
  if (storyHoldsTick()) return;
  m_elapsed += seconds;
  m_tickCount += 1;
  engine::log("tick %.0f at %.3f s", static_cast<double>(m_tickCount), static_cast<double>(m_elapsed));
  // The clock and the tick count have already moved on, but the simulation stands still during a
  // cut-in or a catch.
  if (m_result != kBattleRunning || m_superSkillPause || m_catchPlaying) return;
  if (m_startType == PKSTART_CATCH) updateCatchCooldown();

  const BattleLogic::Result outcome = m_logic.Update();
  if (outcome == BattleLogic::Won) winWave();
  if (outcome == BattleLogic::Lost || outcome == BattleLogic::TimedOut) loseBattle();
  // Comes after the outcome is handled, so the events of the deciding frame are still shown.
  m_show->OnPK();
  // Does nothing until `winWave` has set `m_waitNextWave`; in auto mode the walk then starts in
  // the same tick.
  if (m_auto) OnMoveAllPet();
}

void CCGamePKLayer::winWave() {
  m_result = kBattleWon;
  unschedule(&CCGamePKLayer::updateRun);
  // The sum is widened before it is multiplied, and divided last to lose less to rounding. If
  // `kStageWaves` were 3, 900 coins would show as 300, 600 and 900.
  if (!m_mode && !isTowerBattle(m_startType)) m_hud->showGold(std::int64_t{m_stageInfo.goldCoin} * (m_wave + 1) / kStageWaves);

  if (m_wave >= m_waveCount - 1) {
    ZV_PlayBackMusic("Music/Music_battleVictory.mp3", true);
    m_finished = true;
    OnPlayWin();
    if (m_startType != PKSTART_DEFAULT) m_drops->OnMoveAllReward();
    return;
  }
  m_waitNextWave = true;
  if (m_auto) return;
  m_show->OnAllPetStand();
  m_hud->showArrow(true);
}

void CCGamePKLayer::loseBattle() {
  ZV_PlayEffectMusic("Music/Effect_battleFail.mp3");
  m_result = kBattleLost;
  m_finished = true;
  unschedule(&CCGamePKLayer::updateRun);
  OnPlayWin();
  m_drops->OnMoveAllReward();
}

void CCGamePKLayer::OnPlayWin() {
  for (CCPetLayer* view : isWin() ? m_ourPets : m_enemyPets) {
    // The fallen do not get up to cheer.
    if (!view->m_dead) view->PlayWin();
  }
}

void CCGamePKLayer::OnMoveAllPet() {
  // Taking the flag down here lets the walk start once per wave won, however often this is called.
  if (!std::exchange(m_waitNextWave, false)) return;
  m_logic.FightSpacing();
  m_show->OnPK();
  m_hud->showArrow(false);
  m_show->hideReadyEffects();

  float distance = 0;
  for (CCPetLayer* view : m_ourPets) {
    // The hindmost of the living sets the distance for all, so they keep their spacing and arrive
    // together. From x 200 it is 1200, which takes 4 s at normal speed and 2 s at double.
    if (!view->m_dead) distance = std::max(distance, kExitX - view->getPositionX());
    view->CleanAllState();
    view->m_placed = false;
  }
  for (CCPetLayer* view : m_ourPets) {
    if (view->m_dead) continue;
    view->SetEvolution(true, false);
    view->runAction(act::sequence(
        {act::moveBy(distance / kWalkingSpeed / m_speedScale, {distance, 0}), act::call(this, &CCGamePKLayer::OnMoveOver)}));
    view->PlayMove();
  }
  m_drops->OnMoveAllReward();
}

void CCGamePKLayer::OnMoveOver() {
  // Each living fighter's walk ends here, and the last one starts the wave. `m_aliveCount` must
  // match the number of walkers, or the next wave does not begin.
  if (++m_movedCount < m_aliveCount) return;
  m_movedCount = 0;
  ++m_wave;
  OnNextPlan();
}

void CCGamePKLayer::OnNextPlan() {
  m_result = kBattleRunning;
  m_tickCount = m_elapsed = 0;
  // Must come before `m_enemyPets` is replaced below, since it takes the old enemy views off the
  // layer.
  OnRemoveAllArmature();

  const std::vector<PetData>& enemies = m_pkPetData[m_wave + 1] = monsterFighters(m_stageInfo, m_wave);
  logFighters(enemies);
  // A wave that cannot be set up counts as a defeat. The enemy list is empty at this point, so no
  // enemy view cheers.
  if (!m_logic.InitNextBattlle(enemies)) return loseBattle();
  m_enemyPets = m_views->monsterCamp(enemies, m_stageInfo, m_wave);
  for (CCPetLayer* view : m_enemyPets) m_show->loadArmatures(*view);

  // Has to precede `OnStartPK`, which shows the background of this id, the one that `updataStart`
  // readied during the previous wave.
  ++m_bgId;
  OnStartPK();
  m_hud->showWave(m_wave + 1);
}

void CCGamePKLayer::OnRemoveAllArmature() {
  m_show->removeEffects();
  for (CCPetLayer* view : m_ourPets) view->CleanAllArmature();
  for (CCPetLayer* view : m_enemyPets) {
    view->CleanAllArmature();
    view->removeFromParent();
  }
  m_enemyPets.clear();
}
