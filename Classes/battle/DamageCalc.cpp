/*
 * Works out damage and healing from the giver's snapshot, the target and the skill. `CalcAtk` is a
 * chain of percentages whose order counts: the flat part is added before the level, avoidance and
 * element factors, and the float rounding of each step feeds the next. It also takes random draws,
 * the spread before the crit, so moving a step can change the battle that a seed gives. `CalcCure`
 * shares the flat part but draws nothing.
 */
#include "battle/DamageCalc.h"

#include "battle/PetWarriors.h"
#include "battle/RandomUtil.h"

using namespace battle;

namespace {

float scaled(float value, float percent) { return (percent / 100.0f) * value; }

float raised(float value, float percent) { return (percent / 100.0f) * value + value; }

/// Multiplies first, which rounds differently from `scaled`.
float share(float value, float percent) { return (value * percent) / 100.0f; }

/// The element that `element` restrains, or 0.
int preyOf(int element) {
  // Two closed rings: fire, grass, water; and electric, wind, ground.
  switch (element) {
    case kFire: return kGrass;
    case kGrass: return kWater;
    case kWater: return kFire;
    case kElectric: return kWind;
    case kGround: return kElectric;
    case kWind: return kGround;
    default: return 0;
  }
}

float attackOverDefence(const CalcSrc& src, const PetWarriors& target, const SkillData& skill) {
  constexpr float kLeastShare = 0.25f;
  const float attack = toFloat(src.atk);
  const float rest = skill.stunt_id == Trait::IgnoreDefence ? attack : attack - toFloat(target.GetDef());
  // Attack 100 against defence 90 leaves 25, not 10.
  return std::max(rest, attack * kLeastShare);
}

float flatPart(const PetWarriors& target, const SkillData& skill) {
  float flat = 0.0f;
  if (skill.stunt_id == Trait::OfMaxHp) flat = share(toFloat(target.GetBastHp()), toFloat(skill.param));
  if (skill.stunt_id == Trait::OfCurrentHp) flat = share(toFloat(target.GetHp()), toFloat(skill.param));
  // A share of HP that comes to zero also falls back to the fixed amount. A full HP of 2000 with
  // `param` 5 gives 100.
  return flat == 0.0f ? toFloat(skill.attach_hurt) : flat;
}

float levelPercent(const CalcSrc& src, const PetWarriors& target) {
  constexpr float kPerLevel = 0.5f;
  constexpr float kLeast = 70.0f;
  const int lead = src.level - target.GetLevel();
  // 10 levels behind gives 95 percent, and from 60 levels on it stays at 70. A lead brings no
  // bonus.
  return lead >= 0 ? 100.0f : std::max(100.0f - toFloat(-lead) * kPerLevel, kLeast);
}

float avoidancePercent(const PetWarriors& target) {
  constexpr float kLeast = 5.0f;
  // Avoidance weakens a hit but never cancels it, and a negative value brings no bonus.
  return std::clamp(100.0f - toFloat(target.GetTotalAvoidence()), kLeast, 100.0f);
}

float elementPercent(const CalcSrc& src, const PetWarriors& target, const SkillData& skill) {
  constexpr int kAdvantage = 120;
  constexpr int kDisadvantage = 60;
  // Comes first, so it overrules even `ForceAdvantage`.
  if (target.GetPetFight().HasNature()) return 100.0f;
  const auto relation = DamageCalc::IsPropertyRestraint(src.element, target.GetElementAttr());
  // An enhancement of 10 gives 130 percent. `ForceAdvantage` is tested before the disadvantage and
  // so hides it.
  if (relation == DamageCalc::Restrains || skill.stunt_id == Trait::ForceAdvantage) return toFloat(src.propEnhance + kAdvantage);
  // A strength of 20 gives 60 - 10 = 50 percent.
  if (relation == DamageCalc::Restrained) return toFloat(kDisadvantage - target.GetElementStrength() / 2);
  return 100.0f;
}

/// One draw: -10 to +9.
float drawSpreadPercent() {
  constexpr std::uint32_t kWidth = 20;
  constexpr float kLowest = 10.0f;
  const std::uint32_t draw = RandomUtil::GetInstance()->nextDouble();
  return static_cast<float>(draw % kWidth) - kLowest;
}

// An ordinary skill asks only for shields against its own element; `ForceAdvantage` asks for
// element 0 with the shields against all elements included.
int elementShieldPercent(const PetWarriors& target, const SkillData& skill) {
  const PetFight& fight = target.GetPetFight();
  return skill.stunt_id == Trait::ForceAdvantage ? fight.ElementShield(0, true)
                                                 : fight.ElementShield(skill.skill_property, false);
}

/// The percentage of a damage-up or damage-down buff replaces the damage: 150 is one and a half times.
float replacedByBuff(float damage, int percent, const PetWarriors& target, DamageNote note) {
  if (percent <= 0) return damage;
  target.report(FP_DAMAGE_NOTE, {note});
  return share(damage, toFloat(percent));
}

}  // namespace

AtkDamage DamageCalc::CalcAtk(const CalcSrc& src, const PetWarriors& target, const SkillData& skill) {
  const PetFight& defender = target.GetPetFight();

  // Attack 100, defence 40, a factor of 150 and a flat 10 give 60 * 1.5 + 10 = 100 before the
  // percentages that follow.
  float damage = scaled(attackOverDefence(src, target, skill), src.hurtFactor);
  damage = damage + flatPart(target, skill);
  damage = scaled(damage, levelPercent(src, target));
  damage = scaled(damage, avoidancePercent(target));
  damage = scaled(damage, elementPercent(src, target, skill));
  // A `hurt` of 30 against a `derate` of 10 adds 20 percent; a `derate` above `hurt` lowers the
  // damage.
  damage = share(damage, toFloat(src.megaFightData.hurt - target.GetPetMega().GetMegaFightData().derate)) + damage;
  damage = raised(damage, drawSpreadPercent());
  damage = raised(damage, toFloat(src.damageAdd));
  damage = raised(damage, toFloat(src.elementDamageAdd));
  Stunt(damage, target, skill);

  const bool isCrit = drawChance(skill.stunt_id == Trait::CritChance ? src.crit + skill.param : src.crit);
  // `critDamage` is the extra on top of the full hit: 50 makes it one and a half times.
  if (isCrit) damage = scaled(damage, toFloat(src.critDamage + 100));
  if (skill.stunt_id == Trait::DoubleOnMarked && defender.Has30016Buff()) damage = damage + damage;

  // Shields of more than 100 percent in total make the damage negative, which the return turns
  // into 1.
  damage = share(damage, 100.0f - toFloat(elementShieldPercent(target, skill)));
  damage = replacedByBuff(damage, src.damageUp, target, kDamageRaised);
  damage = replacedByBuff(damage, defender.DamageDown(), target, kDamageReduced);
  return {damage <= 0.0f ? 1 : toInt(damage), isCrit};
}

int DamageCalc::CalcCure(const CalcSrc& src, const PetWarriors& target, const SkillData& skill) {
  constexpr int kLowestCureUp = -98;
  constexpr float kLeastShare = 0.01f;

  float heal = scaled(toFloat(src.atk), src.hurtFactor);
  heal = heal + flatPart(target, skill);
  heal = raised(heal, toFloat(src.damageAdd));
  const int cureUp = target.GetCureUp();
  // Of 500 healing, a `cureUp` of -98 leaves 10, and anything lower leaves 5, so a large reduction
  // cannot turn healing negative.
  return toInt(cureUp < kLowestCureUp ? heal * kLeastShare : heal + share(heal, toFloat(cureUp)));
}

DamageCalc::Relation DamageCalc::IsPropertyRestraint(int attackerElement, int targetElement) {
  // `preyOf` gives 0 for an element it does not know, so without this check an element of 0 could
  // pass for its prey.
  if (attackerElement == 0 || targetElement == 0) return Unrelated;
  if (preyOf(attackerElement) == targetElement) return Restrains;
  return preyOf(targetElement) == attackerElement ? Restrained : Unrelated;
}

void DamageCalc::Stunt(float& damage, const PetWarriors& target, const SkillData& skill) {
  if (skill.stunt_id != Trait::Execute) return;
  const int full = target.GetBastHp() * 100;
  const int unhurt = full == 0 ? 0 : (target.GetHp() * 100) / full;
  damage = share(damage, 200.0f - toFloat(unhurt));
}

bool DamageCalc::CanTriggeredMega(int ownElement, int peerElement, int condition) {
  switch (condition) {
    case Trigger::RestrainsEnemy: return IsPropertyRestraint(ownElement, peerElement) == Restrains;
    case Trigger::RestrainedByEnemy: return IsPropertyRestraint(ownElement, peerElement) == Restrained;
    // Unlike in the two cases above, two elements of 0 count as a match here.
    case Trigger::SameElement: return ownElement == peerElement;
    // The one condition that takes a draw.
    case Trigger::CoinToss: return drawCoin();
    default: return false;
  }
}
