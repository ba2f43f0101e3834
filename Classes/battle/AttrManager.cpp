/*
 * Keeps each attribute as a running sum and derives from it the value that the battle reads.
 * AddAttr limits and stores the sum, then refreshes the cached readings that depend on it, which
 * GetAttr returns. Ids outside the table live in a map and are worked out at each reading.
 */
#include "battle/AttrManager.h"

#include "battle/Arithmetic.h"

using namespace battle;

namespace {

/// HP, attack and defence are each raised by the percentage whose id is this much higher.
constexpr int kToPercentage = kHpPercent - kHp;

bool hasPercentage(int id) { return id >= kHp && id <= kDefence; }

// These limits touch the reading only, so a bonus can be taken back exactly: avoidance 60 plus 30
// is stored as 90 and read as 70, and minus 30 gives 60 again.
int limitRead(int id, int value) {
  constexpr int kLargestBonus = 10000;
  switch (id) {
    case kAttack:
    case kDefence: return std::max(value, 0);
    case kCritRate:
    case kElementStrength: return std::clamp(value, 0, 100);
    case kAvoidance: return std::clamp(value, 0, 70);
    case kSpeed: return std::max(value, 3000);
    case kCureEnhance: return std::min(value, kLargestBonus);
    case kResidualAnger: return std::clamp(value, 0, 700);
    case kCritDamage:
    case kDamageBonus:
    case kFireEnhance:
    case kWaterEnhance:
    case kGrassEnhance:
    case kWindEnhance:
    case kElectricEnhance:
    case kGroundEnhance:
    case kHpPercent: return std::clamp(value, 0, kLargestBonus);
    case kAttackPercent:
    case kDefencePercent: return std::clamp(value, -100, kLargestBonus);
    default: return value;
  }
}

}  // namespace

AttrManager::AttrManager(const PetData& pet) {
  // The maximum must be stored before HP, which is capped by it; the other way round HP would be
  // capped at 0.
  AddAttr(kMaxHp, pet.hp);
  AddAttr(kHp, pet.hp);
  AddAttr(kAttack, pet.atk);
  AddAttr(kDefence, pet.def);
  AddAttr(kCritRate, pet.cirt);
  AddAttr(kCritDamage, pet.cirtical_damage);
  AddAttr(kAvoidance, pet.total_avoidence);
  AddAttr(kDamageBonus, pet.add_dmg);
  AddAttr(kSpeed, pet.speed);
  AddAttr(kElementStrength, pet.element_strength);
  AddAttr(kFireEnhance, pet.fire_enhance);
  AddAttr(kWaterEnhance, pet.water_enhance);
  AddAttr(kGrassEnhance, pet.grass_enhance);
  AddAttr(kWindEnhance, pet.wind_enhance);
  AddAttr(kElectricEnhance, pet.elect_enhance);
  AddAttr(kGroundEnhance, pet.ground_enhance);
  AddAttr(kCureEnhance, pet.cure_enhance);
  AddAttr(kAnger, toInt(pet.anger));
  AddAttr(kResidualAnger, pet.residual_anger);
  for (int percentage : {kHpPercent, kAttackPercent, kDefencePercent}) AddAttr(percentage, 0);
}

int AttrManager::AddAttr(int id, int amount) {
  const int slot = slotOf(id);
  int& value = slot >= 0 ? m_stored[slot] : m_others[id];
  value = limitStore(id, value + amount);
  if (slot >= 0) m_readings[slot] = read(id);
  // A changed percentage also changes the reading of its base attribute. Its own reading is
  // refreshed first, because read uses it: attack 200 with 50 percent reads 200 + 50 * 200 / 100 =
  // 300.
  if (hasPercentage(id - kToPercentage)) m_readings[slotOf(id - kToPercentage)] = read(id - kToPercentage);
  return value;
}

int AttrManager::stored(int id) const {
  if (const int slot = slotOf(id); slot >= 0) return m_stored[slot];
  const auto found = m_others.find(id);
  return found == m_others.end() ? 0 : found->second;
}

int AttrManager::read(int id) const {
  float value = toFloat(stored(id));
  if (hasPercentage(id)) value = value + (toFloat(GetAttr(id + kToPercentage)) * value) / 100.0f;
  return limitRead(id, toInt(value));
}

int AttrManager::limitStore(int id, int value) const {
  switch (id) {
    // HP has a cap but no floor, so it can be stored below 0.
    case kHp: return std::min(value, GetAttr(kMaxHp));
    case kAnger: return std::clamp(value, 0, kFullAnger);
    case kResidualAnger: return std::max(value, 0);
    default: return value;
  }
}
