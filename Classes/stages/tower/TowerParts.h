#pragma once

#include <string_view>

#include "data/GlodalTower.h"

// What the tower's three windows share.

class PetIconPK;
namespace engine {
class Node;
class Widget;
}  // namespace engine

/// The climb screen stands this far to the left, and its layouts as far to the right within it.
inline constexpr float kTowerShift = 120;
inline constexpr int kTowerSlots = 5;

inline tagTowerData& towerRun() { return *CGlodalTower::GetInstance()->GetTowerData(); }
inline std::vector<TowerPetC>& towerPets() { return CGlodalTower::GetInstance()->GetGlobalMyPet(); }

/// `addLayout` for the climb screen and its children.
engine::Widget* addTowerLayout(engine::Node* window, std::string_view file);
PetIconPK* fighterIcon(const PetData& fighter);
