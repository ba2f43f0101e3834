#pragma once

#include <vector>

#include "data/GlodalTower.h"
#include "data/StageTables.h"

// The battle's input records, from every source that a battle draws on. The battle screen and a server that fights the battle
// again both build them here. Only the pet tables are consulted, never the player's stores. Each camp is numbered from 0.

class TeamManager;
struct MonsterItem;

/// The seated pets in slot order, with their attributes and skills brought up to date. All skills fight at level 1.
std::vector<PetData> teamFighters(TeamManager& team);

/// The monsters of one wave, in the order of `PKStageInfo::filledSlots`.
std::vector<PetData> monsterFighters(const PKStageInfo& stage, int wave);

/// The wild pet of a catch battle, as strong as the player's level makes it. Seeds `lrand48` from the clock and draws twice.
PetData wildFighter(int petId, int strive, int playerLevel);

/// Records that came ready from the server: only their sole ids change.
std::vector<PetData> numberedFighters(std::vector<PetData> records);

/// A camp that brings its wounds into the battle.
struct WoundedCamp {
  std::vector<PetData> fighters;
  std::vector<TowerPet> wounds;  ///< One for each fighter, for `BattleLogic::SetCurHPAnger`.
};
/// Those of the records that have hit points left.
WoundedCamp towerFighters(const std::vector<TowerPetC>& records);

/// Fill a new `MonsterItem` as a stage's monster, or as a wild pet.
void SetMonsterItem(MonsterItem& item, const PKMonsterRow& row);
void SetMonsterItemEx(MonsterItem& item, int petId, int strive, int playerLevel);

/// Writes each record to the log, a field to a line, for comparing with a server that has refused the battle.
void logFighters(const std::vector<PetData>& fighters);
