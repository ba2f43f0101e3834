/*
 * Carries out the single steps of a hit on one target: the dodge test, damage, healing, buff,
 * trait effects, anger and the event for the screen. `DamageCalc` works out damage and healing
 * from the `CalcSrc` snapshot, the rift meter credits them to the sole id and camp in that
 * snapshot, and the target's `PetFight` then applies them. Some steps take random draws, so their
 * order is part of the result.
 */
#include "battle/Hit.h"

#include "battle/BattleLogic.h"
#include "battle/PetWarriors.h"
#include "battle/RandomUtil.h"

namespace battle {
namespace {

constexpr float kAngerForKill = 200;
constexpr float kAngerForBeingHit = 20;
constexpr int kBuffForCaster = 1;

bool canBeDodged(const SkillData& skill) {
  return skill.stunt_id != Trait::SureHit && skill.stunt_id != Trait::Execute && skill.stunt_id != Trait::ScaleWithOwnHp;
}

bool canBeControlled(const PetWarriors& target) { return !target.IsDeath() && !target.GetPetFight().IsImmnue(); }

void stealLife(PetWarriors& caster, int amount) {
  caster.GetPetFight().AddHp(amount, kLifeStealHeal);
  caster.GetBattleLogic().GetRiftMeter().addcure(caster.GetSoleID(), caster.GetCamp(), amount);
}

/// Away from the caster; to the left when it is gone or less than a unit away.
void repel(const PetWarriors* caster, PetWarriors& target, int distance) {
  const bool casterIsLeft = caster && toInt(caster->GetPos().x - target.GetPos().x) < 0;
  target.GetAIControl().Break();
  target.GetPetFight().Repel(casterIsLeft ? distance : -distance);
}

}  // namespace

bool getsThrough(const PetWarriors& target, const SkillData& skill) {
  const PetFight& fight = target.GetPetFight();
  // The dodge is drawn before the skill is asked whether it can be dodged, so a sure hit uses up a
  // draw as well. Swapping the two tests would shift the later draws and change how a battle
  // fought again turns out.
  if (fight.CanUseSkill() && drawChance(fight.Avoid()) && canBeDodged(skill)) {
    target.report(FP_MISS);
    return false;
  }
  return !fight.IsGod();
}

AtkDamage meterDamage(const CalcSrc& src, const PetWarriors& target, const SkillData& skill) {
  const AtkDamage hit = DamageCalc::CalcAtk(src, target, skill);
  target.GetBattleLogic().GetRiftMeter().addharm(src.soleId, src.camp, hit.damage);
  return hit;
}

int dealDamage(const CalcSrc& src, PetWarriors& target, const SkillData& skill) {
  const AtkDamage hit = meterDamage(src, target, skill);
  target.GetPetFight().SubHp(hit.damage, hit.isCrit, &skill);
  return hit.damage;
}

int heal(const CalcSrc& src, PetWarriors& target, const SkillData& skill) {
  const int amount = DamageCalc::CalcCure(src, target, skill);
  target.GetBattleLogic().GetRiftMeter().addcure(src.soleId, src.camp, amount);
  target.GetPetFight().AddHp(amount, kOrdinaryHeal);
  return amount;
}

void offerBuff(PetWarriors* caster, PetWarriors& target, const SkillData& skill, CalcSrc& src) {
  if (!skill.buffRow) return;
  // A buff meant for the caster goes to the target when the caster is null or dead.
  PetWarriors& receiver = skill.buff_target == kBuffForCaster && caster && !caster->IsDeath() ? *caster : target;
  if (!receiver.IsDeath()) receiver.GetPetFight().AddBuf(*skill.buffRow, skill, src);
}

void applyTrait(PetWarriors* caster, PetWarriors& target, const SkillData& skill, int amount, float blastX) {
  PetFight& fight = target.GetPetFight();
  switch (skill.stunt_id) {
    case Trait::LifeSteal:
      // Multiplied before the integer division: 250 damage at 15 percent gives 3750 / 100 = 37 HP.
      if (caster) stealLife(*caster, amount * skill.param / 100);
      break;
    case Trait::Interrupt:
      if (canBeControlled(target)) target.GetAIControl().Break();
      break;
    case Trait::Repel:
      if (canBeControlled(target)) repel(caster, target, skill.param);
      break;
    case Trait::Cleanse:
      if (!target.IsDeath()) fight.ClearDebuff();
      break;
    case Trait::GiveAnger: fight.AddAnger(toFloat(skill.param), kOrdinaryAnger); break;
    case Trait::DrainAnger: fight.SubAnger(toFloat(skill.param)); break;
    case Trait::Blow:
      // At the very centre of the blast the difference is 0, which `PetFight::Blow` takes as a
      // throw to the right.
      if (canBeControlled(target)) fight.Blow(toInt(target.GetPos().x - blastX), skill.param);
      break;
    case Trait::Forget: makeForget(target, skill); break;
  }
}

void makeForget(PetWarriors& target, const SkillData& skill) {
  if (!canBeControlled(target)) return;
  target.GetAIControl().Break();
  target.GetPetFight().ForGetSkill(skill.param);
}

// Asks whether the target is dead now, so it has to come after the damage; a second call for the
// same dead target would pay again.
void giveKillAnger(PetWarriors* caster, const PetWarriors& target) {
  if (caster && target.IsDeath()) caster->GetPetFight().AddAnger(kAngerForKill, kKillAnger);
}

void giveHitAnger(PetWarriors& target) { target.GetPetFight().AddAnger(kAngerForBeingHit, kOrdinaryAnger); }

void reportHit(const PetWarriors& target, const SkillData& skill) {
  target.report(FP_SKILL_HIT, {skill.skill_id, target.GetPos().x, target.GetPos().y});
}

}  // namespace battle
