#pragma once

#include <algorithm>
#include <vector>

#include "battle/PetData.h"
#include "data/Singleton.h"

/// A fighter with the hit points and anger that it carries from one battle into the next.
using TowerPetC = SelfPetData;

/// The state of one run up the tower.
struct tagTowerData {
  int nRefreshNum = 0;  ///< Resets used today.
  int nCurFloor = 0;
  int nHisFloor = 0;   ///< The best floor of earlier runs.
  int nRewardNum = 0;  ///< The items, gold and feathers that the run has earned. Revives are paid from this gold.
  int nGold = 0;
  int nFeather = 0;
  int nReviveNum = 0;
  int nReviveIndex = 0;         ///< The pet whose revive the player is confirming.
  bool bRewardPending = false;  ///< The run is open until its rewards are collected.
  bool bFloorCleared = false;
};

/// The player's tower run and its pets, from the first tower reply until the return to the login scene.
/// Whether it exists tells the screens if that reply has come, so they ask `isNull` before `GetInstance`.
class CGlodalTower {
public:
  static CGlodalTower* GetInstance() { return Singleton<CGlodalTower>::get(); }
  static bool isNull() { return !Singleton<CGlodalTower>::exists(); }
  static void purge() { Singleton<CGlodalTower>::purge(); }

  std::vector<TowerPetC>& GetGlobalMyPet() { return m_pets; }
  tagTowerData* GetTowerData() { return &m_run; }
  bool isAlldeath() const {
    return std::ranges::none_of(m_pets, [](const TowerPetC& pet) { return pet.cur_hp > 0; });
  }

private:
  std::vector<TowerPetC> m_pets;
  tagTowerData m_run;
};

/// Makes the team, unwounded, the pets of the run, as a run starts with the team that the player has seated.
void takeTeamIntoTower();
