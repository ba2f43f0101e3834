#pragma once

#include "battle/Arithmetic.h"
#include "battle/DamageCalc.h"

/// The steps that a hit is made of. Skills, entities and buffs each put them together in an order of their own.
/// `caster` is null where an entity has outlived it.
namespace battle {

/// Whether `point` lies in the skill's rectangle around `centre`.
inline bool inBlast(Point point, Point centre, const SkillData& skill) {
  return within(point.x, centre.x, skill.bomb_range_x) && within(point.y, centre.y, skill.bomb_range_y);
}

/// False when the target dodges or is invincible. Takes a draw unless the target is stunned.
bool getsThrough(const PetWarriors& target, const SkillData& skill);

/// Works out one hit, with the draws of `DamageCalc::CalcAtk`, and enters it in the meter.
AtkDamage meterDamage(const CalcSrc& src, const PetWarriors& target, const SkillData& skill);
/// The same, and the target takes it. Returns the damage before shields.
int dealDamage(const CalcSrc& src, PetWarriors& target, const SkillData& skill);
/// Returns the amount, whether or not the target could use it.
int heal(const CalcSrc& src, PetWarriors& target, const SkillData& skill);

/// Offers the skill's buff, if it has one, to the caster or the target. That takes a draw.
void offerBuff(PetWarriors* caster, PetWarriors& target, const SkillData& skill, CalcSrc& src);

/// What the trait does to a target that was hit for `amount`. A thrown target flies away from `blastX`.
void applyTrait(PetWarriors* caster, PetWarriors& target, const SkillData& skill, int amount, float blastX);
/// Interrupts the target and delays its first extra skills, unless it is dead or immune.
void makeForget(PetWarriors& target, const SkillData& skill);

void giveKillAnger(PetWarriors* caster, const PetWarriors& target);
void giveHitAnger(PetWarriors& target);

void reportHit(const PetWarriors& target, const SkillData& skill);

}  // namespace battle
