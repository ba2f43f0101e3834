/*
 * Replaces the run's pet list with fighters built from the team; floor and gold stay.
 */
#include "data/GlodalTower.h"

#include "data/FighterBuilding.h"
#include "data/TeamManager.h"
#include "data/TowerRules.h"

void takeTeamIntoTower() {
  CGlodalTower::GetInstance()->GetGlobalMyPet() = tower::unwounded(teamFighters(*TeamManager::getInstence()));
}
