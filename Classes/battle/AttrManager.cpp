#include "battle/AttrManager.h"

using namespace battle;

AttrManager::AttrManager(const PetData& pet) {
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
}

int AttrManager::AddAttr(int id, int amount) {
  int& value = isPlain(id) ? m_plain[id] : isPercent(id) ? m_percents[id - kHpPercent] : m_others[id];
  return value = limitStore(id, value + amount);
}

int AttrManager::limitStore(int id, int value) const {
  switch (id) {
    case kHp: return std::min(value, GetAttr(kMaxHp));
    case kAnger: return std::clamp(value, 0, kFullAnger);
    case kResidualAnger: return std::max(value, 0);
    default: return value;
  }
}
