#pragma once

#include "battle/IEvent.h"
#include "battle/TableRows.h"

class PetWarriors;

/// The attacker as it was at one moment. Entities and buffs keep a copy, and so work on when it has changed or died.
struct CalcSrc {
  int atk = 0;
  int level = 0;
  int element = 0;      ///< The skill's.
  int propEnhance = 0;  ///< Element strength.
  int crit = 0;
  int critDamage = 0;
  int elementEnhance = 0;
  int damageAdd = 0;
  int elementDamageAdd = 0;  ///< The element's enhance and the weather together.
  float hurtFactor = 0;
  int soleId = 0;
  int camp = 0;
  int damageUp = 0;
  MegaFightData megaFightData;
};

/// What one hit comes to, before shields.
struct AtkDamage {
  int damage = 0;
  bool isCrit = false;
};

/// The formulas for damage and healing, and the circles of the elements. None of them changes HP.
class DamageCalc {
public:
  enum Relation { Restrains = 0, Unrelated = 1, Restrained = 2 };

  /// Draws for the spread, then for a critical hit, then once for each damage-down buff of the target.
  static AtkDamage CalcAtk(const CalcSrc& src, const PetWarriors& target, const SkillData& skill);
  static int CalcCure(const CalcSrc& src, const PetWarriors& target, const SkillData& skill);

  static Relation IsPropertyRestraint(int attackerElement, int targetElement);
  /// The execute trait: twice the damage on a wounded target, 1.99 times on an unhurt one.
  static void Stunt(float& damage, const PetWarriors& target, const SkillData& skill);
  /// Whether an element or chance trigger holds against one enemy. The chance trigger takes a draw.
  static bool CanTriggeredMega(int ownElement, int peerElement, int condition);
};
