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

/// The figures that every wire record of a fighter carries: the arena's, the tower's and the report of a refused stage.
template <class Wire>
void writeFighterFigures(const PetData& pet, Wire& wire) {
  wire.set_level(pet.level);
  wire.set_hp(pet.hp);
  wire.set_atk(pet.atk);
  wire.set_def(pet.def);
  wire.set_fire_enhance(pet.fire_enhance);
  wire.set_water_enhance(pet.water_enhance);
  wire.set_grass_enhance(pet.grass_enhance);
  wire.set_wind_enhance(pet.wind_enhance);
  wire.set_elect_enhance(pet.elect_enhance);
  wire.set_ground_enhance(pet.ground_enhance);
  wire.set_cure_enhance(pet.cure_enhance);
  wire.set_anger(static_cast<int>(pet.anger));
  wire.set_residual_anger(pet.residual_anger);
  wire.set_heal_blood(pet.heal_blood);
  wire.set_heal_anger(pet.heal_anger);
  wire.set_speed(pet.speed);
  wire.set_cirt(pet.cirt);
  wire.set_cirtical_damage(pet.cirtical_damage);
  wire.set_total_avoidence(pet.total_avoidence);
  wire.set_element_attributes(pet.element_attributes);
  wire.set_element_strength(pet.element_strength);
  wire.set_normal_skill(pet.normal_skill.skill_id);
  wire.set_s_skill(pet.s_skill.skill_id);
}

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
