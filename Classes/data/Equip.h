#pragma once

#include <vector>

#include "data/EquipConfig.h"

namespace pro_equip {
class EquipInfo;
}

/// One piece of equipment. `CGlobalEquipInfo` owns the player's.
struct Equip {
  int nEquipId = 0;
  int nEnhanceLevel = 0;
  int nConfigId = 0;
  int nSophi = 0;    ///< The enchant stones spent on it.
  int nSophiHp = 0;  ///< What enchanting added.
  int nSophiAttack = 0;
  int nSophiDefance = 0;
  int nRefineLevel = 0;
  int nGrid = 0;                 ///< The team slot that wears it; -1 when it is free.
  std::vector<Attribute> attrs;  ///< As of the last `EquipCFGManager::getAttr`.

  const EquipConfig* getConfig() const;
};

/// The player's stock of one kind of equipment chip.
struct EquipChip {
  int nEquipChipId = 0;
  int nNumber = 0;
};

/// Fills the record from the server's; `attrs` stays as it was.
void parseEquipInfo(Equip& equip, const pro_equip::EquipInfo& info);

/// The order of equipment lists: strongest first.
bool compareByEquipStrength(const Equip* a, const Equip* b);
