/*
 * Takes a super skill from the moment it is fired until the field moves again. One that the player
 * fires enters through `fireSuperSkill`, one that the simulation reports through `castSuperSkill`,
 * and both end in `playCutIn`. That raises `m_superSkillCount` and sets a timer; when the last
 * cut-in's timer runs out, `OnBigSkillOver` drops the pause. While the pause is up, the battle
 * screen runs no logic frame.
 */
#include "battle/BattleInterface.h"
#include "battle_view/BattleShow.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPetLayer.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

bool canFireSuperSkill(const CCPetLayer& view) {
  return !view.m_dead && view.m_power >= battle::kFullAnger && !view.isInSuperSkillPose() && view.m_superSkillReady;
}

/// At normal speed.
float chantSeconds(int skillId) {
  constexpr float kMillisecondsPerSecond = 1000;
  const SkillData* skill = BattleInterface::GetInstance()->GetSkillData(skillId);
  return skill ? static_cast<float>(skill->chant_time) / kMillisecondsPerSecond : 0;
}

}  // namespace

void BattleShow::addReadyEffect(int soleId, Vec2 point) { m_readyEffects.add(m_battle, soleId, point); }

// The flag is stored for both camps before the camp is looked at, and a report that changes
// nothing leaves the ready effect as it is.
void BattleShow::OnSetCanUesSkill(Fighter fighter, bool usable) {
  if (std::exchange(fighter.view.m_superSkillReady, usable) == usable || fighter.camp != battle::kOurCamp) return;
  usable ? m_readyEffects.light(fighter.soleId) : m_readyEffects.fade(fighter.soleId);
}

void BattleShow::fireSuperSkill(int soleId) {
  CCPetLayer* view = m_battle.GetPetLayer(soleId, battle::kOurCamp);
  if (!view || !canFireSuperSkill(*view) || m_battle.m_result != kBattleRunning) return;
  m_battle.m_logic.ReleaseSSkill(soleId);
  // The simulation reports only the super skills that it fires by itself.
  const Fighter caster{*view, soleId, battle::kOurCamp};
  // With the pause already up the field is frozen, so the cut-in joins the others directly,
  // without the sound that `castSuperSkill` adds.
  m_battle.m_superSkillPause ? playCutIn(caster, view->m_superSkillId) : castSuperSkill(caster, view->m_superSkillId);
}

void BattleShow::OnAllBigSkill() {
  for (int soleId = 0; soleId < std::ssize(m_battle.m_ourPets); ++soleId) fireSuperSkill(soleId);
}

void BattleShow::castSuperSkill(Fighter caster, int skillId) {
  const bool betweenPlayers = m_battle.m_startType == PKSTART_ARENA || m_battle.m_startType == PKSTART_REPLAY;
  const bool holdsTheBattle = caster.camp == battle::kOurCamp || betweenPlayers;
  if (holdsTheBattle && !std::exchange(m_battle.m_superSkillPause, true)) OnStopAllArmature(true, true);
  playCutIn(caster, skillId);
  m_tables.skill(skillId).PlayEffect(PKEFFECT_PRE);
}

void BattleShow::playCutIn(Fighter caster, int skillId) {
  CCPetLayer& view = caster.view;
  ++m_superSkillCount;
  view.sortByHeight();
  OnSetPower(caster.soleId, caster.camp, view.m_residualPower - view.m_power);
  if (caster.camp == battle::kOurCamp) m_readyEffects.fade(caster.soleId);
  view.PlayBigRecruit(m_tables.points(view.m_modelId).start, m_tables.skill(skillId).castingEffect(), m_battle.m_speedScale);

  // At twice `kFramesPerSecond`, a chant of 2000 ms lasts 1 s. The timer runs on the battle layer
  // and holds the caster weakly, so the count falls even if the view has gone.
  const float seconds = chantSeconds(skillId) / (m_battle.m_tickRate / battle::kFramesPerSecond);
  m_battle.runAction(act::sequence({act::delay(seconds), act::call([this, held = WeakPtr(&view)] { OnBigSkillOver(held); })}));
}

void BattleShow::OnBigSkillOver(CCPetLayer* caster) {
  if (--m_superSkillCount > 0) {
    // Without a pause the others fight on, and so does an enemy whose cut-in has ended.
    if (caster && m_battle.m_superSkillPause) caster->PauseAllActions(false);
    return;
  }
  if (!m_battle.m_catchPlaying) OnStopAllArmature(false, true);
  m_battle.m_superSkillPause = false;
}
