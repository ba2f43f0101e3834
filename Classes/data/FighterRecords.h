#pragma once

#include <string>
#include <vector>

#include "data/GlodalTower.h"

namespace pro_pvp {
class DefendInfo;
class PetData;
}  // namespace pro_pvp
namespace pro_tower {
class PetData;
}

/// A player as an arena list or a tower floor shows them.
struct tagPVPUserInfo {
  int player_id = 0;  ///< 0 in the other players' ranking rows.
  int level = 0;
  int icon = 0;
  int rank = 0;
  int best_rank = 0;  ///< Only in the player's own entry.
  int diamond = 0;    ///< Paid once for reaching this rank as a new best.
  int awarding = 0;   ///< The reward of this rank.
  int fight_power = 0;
  std::string name;
  std::vector<PetData> pets;  ///< The defence team; empty in the player's own entry.
};

/// A fighter as the server describes it. The wire carries neither `model_id` nor `sole_id`.
PetData FillPetData(const pro_pvp::PetData& wire);
TowerPetC FillPetData(const pro_tower::PetData& wire);
/// The other way, into a blank record.
void writePetData(const PetData& pet, pro_pvp::PetData& wire);
void writePetData(const TowerPetC& pet, pro_tower::PetData& wire);

/// `FillPetData` for each fighter of a repeated field, in order.
template <class WireTeam>
auto readFighters(const WireTeam& team) {
  std::vector<decltype(FillPetData(*team.begin()))> fighters;
  for (const auto& wire : team) fighters.push_back(FillPetData(wire));
  return fighters;
}

/// An opponent with team and fight power. The arena adds what the rank is worth.
tagPVPUserInfo readDefendInfo(const pro_pvp::DefendInfo& info);

/// The sum over a team from the server. The player's own is `TeamManager::getTeamPower`.
int fightPowerOf(const std::vector<PetData>& team);
