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

/// The answer to a fight's figures: writes where the server's idea of the team differs from the client's to a local file,
/// for the developers (AttributeReport.cpp).
void OnPetAttrCallback(const char* data, int len);
