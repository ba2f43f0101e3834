/*
 * Copies a server's equipment record into an Equip, looks up its table row and orders pieces for
 * lists.
 */
#include "data/Equip.h"

#include <tuple>

#include "data/EquipCFGManager.h"
#include "net/msg/equip.pb.h"

const EquipConfig* Equip::getConfig() const { return EquipCFGManager::getInstence()->getEquipConfig(nConfigId); }

void parseEquipInfo(Equip& equip, const pro_equip::EquipInfo& info) {
  equip.nEquipId = info.equip_id();
  equip.nEnhanceLevel = info.enhance_level();
  equip.nConfigId = info.config_id();
  equip.nSophi = info.sophi();
  equip.nSophiHp = info.sophi_hp();
  equip.nSophiAttack = info.sophi_attack();
  equip.nSophiDefance = info.sophi_defense();
  equip.nRefineLevel = info.refine_level();
  equip.nGrid = info.grid();
}

// Fields compare from left to right: strength 5 at enhance 0 beats strength 4 at enhance 90. The
// piece id settles ties last.
bool compareByEquipStrength(const Equip* a, const Equip* b) {
  const auto rank = [](const Equip& equip) {
    return std::tuple(equip.getConfig()->strength, equip.nEnhanceLevel, equip.nSophi, equip.nConfigId, equip.nEquipId);
  };
  return rank(*a) > rank(*b);
}
