#pragma once

#include <string>
#include <vector>

#include "data/GlodalTower.h"

/// One recorded fight of the team battle, as the replay list shows it and replays it.
struct TBVideoInfo {
  int attack_player_id = 0;
  int attack_player_level = 0;
  std::string attack_player_name;
  int defend_player_id = 0;
  int defend_player_level = 0;
  std::string defend_player_name;
  int attack_camp = 0;  ///< 1 or 2.
  int defend_camp = 0;
  int seed = 0;
  int result = 0;  ///< `teambattle::FightResult`.
  std::vector<TowerPetC> attack_pet_data;
  std::vector<TowerPetC> defend_pet_data;
};
