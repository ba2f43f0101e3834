#pragma once

#include <array>
#include <vector>

enum AttrType : int {
  ATTR_HP = 1,
  ATTR_ATTACK,
  ATTR_DEFENSE,
  ATTR_CRIT_RATE,
  ATTR_CRIT_DMG,
  ATTR_REDUCE,
  ATTR_ADD_DMG,
  ATTR_SPEED,  ///< Held in hundredths of what the player sees.
  ATTR_ELMT_VAL,
  ATTR_FIRE_ADD,
  ATTR_WATER_ADD,
  ATTR_GRASS_ADD,
  ATTR_WIND_ADD,
  ATTR_ELECT_ADD,
  ATTR_GROUND_ADD,
  ATTR_CURE,
  ATTR_ANGER_INIT,
  ATTR_ANGER_REDUCE,
  ATTR_HP_RECOVER,
  ATTR_ANGER_RECOVER,
};
inline constexpr int kAttrTypeCount = ATTR_ANGER_RECOVER;
inline constexpr int kSpeedScale = 100;

/// Where a table names an attribute, these three stand for a percentage of hit points, attack and defence.
enum AttrRateType : int { kAttrHpRate = 101, kAttrAttackRate, kAttrDefenseRate };

/// The element (shuxing) of a pet or of a piece of equipment.
enum PetShuXing : int { kPetFire = 2, kPetWater, kPetGrass, kPetWind, kPetElectric, kPetGround, kPetPsychic };

/// One contribution to a fighter's statistics: a flat value, and a percentage on top of all flat values of its type.
struct Attribute {
  int type = 0;
  int value = 0;
  int rate = 0;

  void setData(int newType, int newValue, int newRate) { *this = {newType, newValue, newRate}; }
  /// Adds the other's value and rate, whatever its type.
  void add(const Attribute& other);
  bool operator==(const Attribute&) const = default;
};

/// A fighter's statistics, summed by type. Rates apply only on reading, so they multiply what every source contributed.
class PetAttribute {
public:
  PetAttribute() { reset(); }

  void reset();
  /// An attribute of no known type changes nothing.
  void addAttr(const Attribute& attribute);
  void addAttr(const std::vector<Attribute>& attributes);
  void add(const PetAttribute& other);
  /// The effective amount of an `AttrType`.
  int getAttr(int type) const;

private:
  std::array<Attribute, kAttrTypeCount> m_slots;
};
