#pragma once

#include <map>
#include <string>
#include <vector>

// The mega mission chains and the transform offers, which the mega screen shows and the server follows.

/// What a mission asks for, by `mission_type`.
enum MegaMissionType : int {
  kMegaWinStage = 1,   ///< Win the stage `mission_condition`; "go" opens its map.
  kMegaWinGym = 2,     ///< Win a gym's battle.
  kMegaCollect = 3,    ///< Hold `finish_num` of the item `mission_condition`.
  kMegaFightStage = 4  ///< Win the stage `mission_condition`; "go" starts its battle at once.
};

/// One row of st_mega_mission.
struct MegaMission {
  int next_mission_id = 0;  ///< 0 on a chain's last mission.
  int mission_type = 0;
  int mission_condition = 0;
  int finish_num = 0;
  int finsh_pet_id = 0;
  int mege_drop_1 = 0;
  int mega_drop_2 = 0;
  std::string mission_depict;
};

/// One species' chain, and the mega form that it leads to.
struct MegaMissionAll {
  std::map<int, MegaMission> missions;  ///< By mission id; the first is the chain's first.
  int finsh_pet_id = 0;
  std::string mega_mission_depict;

  const MegaMission* find(int missionId) const;
  int firstMissionId() const { return missions.empty() ? 0 : missions.begin()->first; }
};

/// Every chain of the table: a chain is one run of consecutive rows of a species.
struct MegaChains {
  std::map<int, MegaMissionAll> bySpecies;
  std::vector<int> species;  ///< In the order in which their runs begin.

  const MegaMissionAll* find(int petConfigId) const;
  const MegaMission* find(int petConfigId, int missionId) const;
};

MegaChains loadMegaChains();

/// One row of st_pet_transform: a pet of one species becomes another, for gold and items.
struct tagTransformInfo {
  int pet_config_id = 0;
  int prop_id = 0;
  int prop_number = 0;
  int gold_coin = 0;
  int target_config_id = 0;
};

std::vector<tagTransformInfo> loadTransformOffers();
