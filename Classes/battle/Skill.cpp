/*
 * Times each use of a skill in frames and carries out its releases. `Start` clears what the
 * previous use left, `RunSkill` compares the elapsed frames with the lengths that the constructor
 * worked out, and `End` takes back the immunity that `Start` may have given. A release first finds
 * an end point; then it either hits at once through `AtkAction` or `CureAction`, or hands an
 * entity with a snapshot of the caster to `BattleLogic`.
 */
#include "battle/Skill.h"

#include "battle/BattleLogic.h"
#include "battle/Hit.h"
#include "battle/PetWarriors.h"
#include "battle/RandomUtil.h"

using namespace battle;

namespace {

constexpr float kWoundedRatio = 0.75f;
constexpr float kBadlyWoundedRatio = 0.4f;
constexpr float kAngerForUse = 100;

/// The screen looks for the target of these types in the caster's own camp.
bool aimsFromCaster(int type) {
  return type == SkillType::Ahead || type == SkillType::Boomerang || type == SkillType::WholeField ||
         type == SkillType::HealAround || type == SkillType::HealAll;
}

}  // namespace

// Keeps pointers only, so the owner and the table row must outlive the skill. `m_cdStart` reads
// `m_cdFrames`, which must therefore stay declared before it. Starting at minus the cooldown makes
// the skill available from frame 1: with 60 frames, -60 + 60 < 1 holds.
Skill::Skill(PetWarriors& owner, const SkillData& data, Kind kind)
    : m_owner(&owner),
      m_data(&data),
      m_kind(kind),
      m_chantFrames(atLeastOneFrame(data.chant_time)),
      m_releaseFrames(toFrames(data.release_num * data.release_interval)),
      m_intervalFrames(atLeastOneFrame(data.release_interval)),
      m_postRockFrames(atLeastOneFrame(data.post_rock)),
      m_cdFrames(atLeastOneFrame(data.cool_cd)),
      m_cdStart(-m_cdFrames) {}

bool Skill::SkillFilter() {
  const int trigger = m_data->redo;
  if (trigger == Trigger::Wounded) return m_owner->hpRatio() < kWoundedRatio;
  if (trigger == Trigger::Opening) return true;
  if (hasMegaTrigger()) return elementTriggerHolds();
  if (trigger == Trigger::BadlyWounded) return m_owner->hpRatio() < kBadlyWoundedRatio;
  // From `FirstPartner` up, the trigger is itself the UUID of the partner that must be among the
  // allies.
  if (trigger >= Trigger::FirstPartner) {
    return std::ranges::any_of(m_owner->allies(), [trigger](const PetWarriors* ally) { return ally->GetUUID() == trigger; });
  }
  return hasTargetInRange();
}

bool Skill::filterDraws() const { return m_data->redo == Trigger::CoinToss; }

bool Skill::hasMegaTrigger() const { return m_data->redo >= Trigger::RestrainsEnemy && m_data->redo <= Trigger::CoinToss; }

bool Skill::elementTriggerHolds() {
  for (const PetWarriors* enemy : m_owner->enemies()) {
    if (DamageCalc::CanTriggeredMega(m_owner->GetElementAttr(), enemy->GetElementAttr(), m_data->redo)) return true;
    if (m_data->redo == Trigger::CoinToss) {
      // Only the first enemy is asked for a coin toss. After a lost one the cooldown counts from
      // frame 0: with 90 frames, `CheckCD` fails up to frame 90 and passes again from 91.
      StartCD(0);
      break;
    }
  }
  return false;
}

bool Skill::hasTargetInRange() const {
  const int type = m_data->skill_type;
  if (type == SkillType::WholeField || type == SkillType::Boomerang) return true;
  // The end point of an `Ahead` skill lies at full range and its rectangle reaches further: range
  // 200 and half width 50 reach an enemy 250 away. Rows are not compared.
  const float reach = toFloat(type == SkillType::Ahead ? GetRange() + m_data->bomb_range_x : GetRange());
  const float x = m_owner->GetPos().x;
  for (const PetWarriors* other : type >= SkillType::FirstForAllies ? m_owner->allies() : m_owner->enemies()) {
    if (!other->IsDeath() && gap(other->GetPos().x, x) <= reach) return true;
  }
  return false;
}

/// Whether this is the skill that works the caster's kind of mega form.
bool Skill::changesForm() const {
  const PetMega& mega = m_owner->GetPetMega();
  return mega.CanMegaEvolve() && (mega.GetAccord() ? m_kind == Super : hasMegaTrigger());
}

bool Skill::isUnbreakable() const { return m_data->stunt_id == Trait::Dash || changesForm(); }

bool Skill::ignoresPalsy() const {
  return m_data->stunt_id == Trait::Cleanse || m_data->stunt_id == Trait::Dash || m_owner->GetPetFight().IsImmnue() ||
         (m_kind == Super && m_owner->GetPetMega().CanMegaEvolve()) || hasMegaTrigger();
}

void Skill::Start() {
  m_releaseCount = 0;
  m_angerAdded = false;
  m_hitTargets.clear();
  m_owner->GetPetFight().AddReleaseNum();
  if (isUnbreakable()) m_owner->GetPetFight().SetImmnue(true);
}

// Must be called for every frame of the use, because a release needs an exact match: if its frame
// is skipped, the count stays put and later frames never match. With a chant of 10, three releases
// 5 apart and a recovery of 8, the releases come at 10, 15 and 20, and the use is finished at 10 +
// 15 + 8 = 33.
Skill::Progress Skill::RunSkill(int elapsed) {
  if (elapsed >= m_chantFrames + m_releaseFrames + m_postRockFrames) {
    m_releaseCount = 0;
    return Finished;
  }
  if (elapsed < m_chantFrames) return Chanting;
  if (elapsed != m_chantFrames + m_releaseCount * m_intervalFrames || m_releaseCount >= m_data->release_num) return Waiting;

  // The coin is drawn only for a caster that is palsied and cannot ignore it. A lost draw leaves
  // `m_releaseCount` as it is.
  if (m_owner->GetPetFight().IsPalsy() && !ignoresPalsy() && !drawCoin()) {
    m_owner->GetAIControl().Break();
    m_owner->SetState(PetWarriors::StoppedByPalsy);
    return Waiting;
  }
  ReleaseSkill();
  ReleaseSkillAddAnger();
  ++m_releaseCount;
  return Released;
}

void Skill::Break() {
  m_releaseCount = 0;
  if (m_data->skill_sora == ReleaseForm::Bound) m_owner->GetBattleLogic().ClearEntity(m_entityId);
}

void Skill::End() {
  m_releaseCount = 0;
  m_hitTargets.clear();
  // Otherwise `aimByColumn` would start the next use from the old column.
  m_endPoint = kNowhere;
  // This must precede the change of form below, because `isUnbreakable` asks about the form
  // through `changesForm`.
  if (isUnbreakable()) m_owner->GetPetFight().SetImmnue(false);
  if (m_data->stunt_id == Trait::Dash) m_owner->reportPosition(FP_RELEASE_END);

  if (!changesForm()) return;
  PetMega& mega = m_owner->GetPetMega();
  // From the ordinary form the skill evolves the pet. From another form only one with accord leads
  // back, so a triggered form outlasts the use.
  if (mega.GetMegaType() == PetMega::Ordinary) {
    mega.PetMegaEvolve();
  } else if (mega.GetAccord()) {
    mega.PetMegaDegeneration();
  }
}

void Skill::ReleaseSkill() {
  const Point from = m_owner->GetPos();
  // The dash comes before aiming, so ranges are measured from the new place, and it stands even
  // when no target is found.
  if (m_data->stunt_id == Trait::Dash) {
    const float dash = toFloat(m_data->param);
    m_owner->SetPetPos(m_owner->GetDir() == kFacingRight ? from.x + dash : from.x - dash, from.y);
  }
  if (!findEndPoint()) return;

  BattleLogic& logic = m_owner->GetBattleLogic();
  m_entityId = logic.GetDySkillId();
  if (m_data->skill_sora != ReleaseForm::Bound) reportLaunch();
  switch (m_data->skill_sora) {
    case ReleaseForm::Direct: hitDirectly(); break;
    case ReleaseForm::Striking:
    case ReleaseForm::Exploding:
    case ReleaseForm::Bound:
      logic.AddSkillEntity({*m_data, m_owner->GetPos(), m_endPoint, m_entityId, m_owner->GetId(), GetCalcSrc()});
      break;
  }
  // Paid after the hit or launch, so that both are worked out from the HP before the sacrifice.
  ReleaseEvent();
}

void Skill::reportLaunch() const {
  const int ownCamp = m_owner->GetCamp();
  const int targetCamp = aimsFromCaster(m_data->skill_type) ? ownCamp : otherCamp(ownCamp);
  const Point from = m_owner->GetPos();
  const float speed = toFloat(m_data->skill_speed / kFramesPerSecond);
  m_owner->report(FP_ENTITY_LAUNCH,
                  {m_targetSoleId, targetCamp, m_entityId, GetSkillID(), from.x, from.y, m_endPoint.x, m_endPoint.y, speed});
}

/// The price of a sacrifice, which leaves the caster at least 1 HP.
void Skill::ReleaseEvent() {
  if (m_data->stunt_id != Trait::Sacrifice) return;
  const int hp = m_owner->GetHp();
  const int cost = hp * m_data->param / 100;
  // With 250 HP, a `param` of 30 costs 75. At 100 the cost would be all 250, so 249 are paid; a
  // caster with 1 HP then pays nothing.
  const bool affordable = hp - cost > 0;
  if (!affordable && hp <= 1) return;
  m_owner->GetPetFight().SubHp(affordable ? cost : hp - 1, false, m_data);
  m_owner->GetBattleLogic().GetRiftMeter().addharm(m_owner->GetSoleID(), m_owner->GetCamp(), affordable ? cost : cost - 1);
}

void Skill::ReleaseSkillAddAnger() {
  // `RunSkill` calls this at each release, and the flag limits the gain to once a use.
  if (m_angerAdded || m_kind == Super) return;
  if (m_kind == Extra && m_data->stunt_id != Trait::ForceAdvantage) {
    for (PetWarriors* ally : m_owner->allies()) {
      PetFight& fight = ally->GetPetFight();
      fight.AddAnger(toFloat(fight.Support(m_data->skill_property)) * kAngerForUse / 100.0f, kOrdinaryAnger);
    }
  }
  m_owner->GetPetFight().AddAnger(kAngerForUse, kOrdinaryAnger);
  m_angerAdded = true;
}

CalcSrc Skill::GetCalcSrc() const {
  const PetFight& fight = m_owner->GetPetFight();
  CalcSrc src = fight.snapshot(*m_data);
  if (src.element >= kFire && src.element <= kGround) {
    src.elementDamageAdd = m_owner->GetBattleLogic().GetWather().GetWatherUp(src.element) + src.elementEnhance;
  }
  src.hurtFactor = toFloat(m_data->hurt_factor);
  if (m_data->stunt_id == Trait::ScaleWithOwnHp) {
    // Without a maximum the share would be no number, or infinite, and the hit would deal nothing or everything.
    const float share = m_owner->GetMaxHp() == 0 ? 0.0f : m_owner->hpRatio();
    src.hurtFactor = src.hurtFactor * share;
  }
  src.soleId = m_owner->GetSoleID();
  src.camp = m_owner->GetCamp();
  src.damageUp = fight.DamageUp();
  src.megaFightData = m_owner->GetPetMega().GetMegaFightData();
  return src;
}

void Skill::AtkAction(PetWarriors& target) {
  // `hitAroundEndPoint` may pass a dead fighter that stands on the end point.
  if (target.IsDeath()) return;
  // The snapshot may take draws, and they are spent even when the attack does not get through, so
  // exchanging these two lines would change what later draws bring.
  CalcSrc src = GetCalcSrc();
  if (!getsThrough(target, *m_data)) return;
  applyDirectTrait(target, dealDamage(src, target, *m_data));
  offerBuff(m_owner, target, *m_data, src);
  giveKillAnger(m_owner, target);
  if (m_data->stunt_id != Trait::DrainAnger) giveHitAnger(target);
  reportHit(target, *m_data);
}

void Skill::CureAction(PetWarriors& ally) {
  CalcSrc src = GetCalcSrc();
  const int amount = heal(src, ally, *m_data);
  offerBuff(m_owner, ally, *m_data, src);
  applyDirectTrait(ally, amount);
  reportHit(ally, *m_data);
}

/// Two things happen only on a direct hit: the weather changes, and a thrown target also forgets.
void Skill::applyDirectTrait(PetWarriors& target, int amount) {
  applyTrait(m_owner, target, *m_data, amount, m_endPoint.x);
  if (m_data->stunt_id == Trait::Weather) changeWeather();
  if (m_data->stunt_id == Trait::Blow) makeForget(target, *m_data);
}

void Skill::changeWeather() {
  Wather& weather = m_owner->GetBattleLogic().GetWather();
  weather.ChangeWather(m_data->skill_property, m_owner->GetId(), m_owner->GetCamp(), m_owner->GetLevel(), m_data->param);
}
