#pragma once

// What the bag's possessions sell for, and which of them the sell screen picks by itself. The client shows the running total
// before it asks, and the server pays by the same rules.

#include "data/EquipConfig.h"
#include "data/GlobalPropInfo.h"
#include "data/PetConfig.h"
#include "data/PetItem.h"
#include "data/PropManger.h"

/// The tab of the inventory and of the sell screen. The sell screen has no chips tab.
enum BagState : int { BAG_PET = 0, BAG_EQUIP = 1, BAG_PROP = 2, BAG_CHIP = 3 };

/// The camp-change item, which is tested against the player's guild and camp before it is used.
inline constexpr int kCampChangeItem = 32001;

/// Pets in their first form are the ones a keeper lets go without a second thought.
inline bool checkPetAutoSelect(const PetItem& pet) {
  const PetConfig* row = pet.getConfig();
  return row && row->form == 0;
}

/// Common (1) and uncommon (2) pieces go to the smelter first.
inline bool checkEquipAutoSelect(const EquipConfig& row) { return row.quality == 1 || row.quality == 2; }

/// The gold for decomposing one piece, before the materials it gives back.
inline int equipSalePrice(const EquipConfig& row) { return row.base_price; }

/// A stack sells whole.
inline long long propSalePrice(const PropConfig& row, int count) { return static_cast<long long>(row.price) * count; }
