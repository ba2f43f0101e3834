/*
 * Converts PetData records to and from the network messages of the arena and the tower, and works
 * out a team's fight power. Two templates do the copying, so one field list serves both message
 * types; the tower overloads add the current HP and anger. Reading sets neither sole_id nor
 * model_id; for a tower camp, towerFighters fills in both.
 */
#include "data/FighterRecords.h"

#include "data/PetManager.h"
#include "net/msg/tower.pb.h"

namespace {

/// The arena's and the tower's records are unrelated types with the same fields.
template <class Wire>
PetData readFighter(const Wire& wire) {
  PetData pet;
  pet.level = wire.level();
  pet.hp = wire.hp();
  pet.atk = wire.atk();
  pet.def = wire.def();
  pet.fire_enhance = wire.fire_enhance();
  pet.water_enhance = wire.water_enhance();
  pet.grass_enhance = wire.grass_enhance();
  pet.wind_enhance = wire.wind_enhance();
  pet.elect_enhance = wire.elect_enhance();
  pet.ground_enhance = wire.ground_enhance();
  pet.cure_enhance = wire.cure_enhance();
  pet.anger = static_cast<float>(wire.anger());
  pet.residual_anger = wire.residual_anger();
  pet.heal_blood = wire.heal_blood();
  pet.heal_anger = wire.heal_anger();
  pet.speed = wire.speed();
  pet.cirt = wire.cirt();
  pet.cirtical_damage = wire.cirtical_damage();
  pet.total_avoidence = wire.total_avoidence();
  pet.element_attributes = wire.element_attributes();
  pet.element_strength = wire.element_strength();
  pet.uu_id = wire.uu_id();
  pet.star = wire.star();
  pet.advance = wire.advance();
  pet.strive = wire.strive();
  pet.add_dmg = wire.add_dmg();
  pet.normal_skill = {wire.normal_skill(), wire.normal_skill_level()};
  pet.s_skill = {wire.s_skill(), wire.s_skill_level()};
  for (const pro_pvp::SkillData& skill : wire.skill_data()) pet.skill_data.push_back({skill.skill_id(), skill.skill_level()});
  for (const pro_pvp::Speciality& trait : wire.speciality()) {
    pet.speciality.push_back({trait.type(), trait.condition(), trait.skill_id(), trait.skill_level()});
  }
  return pet;
}

template <class Wire>
void writeFighter(const PetData& pet, Wire& wire) {
  // Members that are not set below, such as hp and level, rest with this call.
  writeFighterFigures(pet, wire);
  wire.set_uu_id(pet.uu_id);
  wire.set_star(pet.star);
  wire.set_advance(pet.advance);
  wire.set_strive(pet.strive);
  wire.set_add_dmg(pet.add_dmg);
  wire.set_normal_skill_level(pet.normal_skill.skill_level);
  wire.set_s_skill_level(pet.s_skill.skill_level);
  // Entries are appended, so the message should be a new one: writing twice into the same message
  // would double its skills and specialities.
  for (const PetSkillInfo& skill : pet.skill_data) {
    pro_pvp::SkillData& entry = *wire.add_skill_data();
    entry.set_skill_id(skill.skill_id);
    entry.set_skill_level(skill.skill_level);
  }
  for (const Speciality& trait : pet.speciality) {
    pro_pvp::Speciality& entry = *wire.add_speciality();
    entry.set_type(trait.type);
    entry.set_condition(trait.condition);
    entry.set_skill_id(trait.skill_id);
    entry.set_skill_level(trait.skill_level);
  }
}

}  // namespace

void writePetData(const PetData& pet, pro_pvp::PetData& wire) { writeFighter(pet, wire); }

void writePetData(const TowerPetC& pet, pro_tower::PetData& wire) {
  // The pet passes here as its PetData part, which lacks the two tower fields; they are set
  // afterwards.
  writeFighter(pet, wire);
  wire.set_cur_hp(pet.cur_hp);
  wire.set_cur_anger(pet.cur_anger);
}

PetData FillPetData(const pro_pvp::PetData& wire) { return readFighter(wire); }

TowerPetC FillPetData(const pro_tower::PetData& wire) { return {readFighter(wire), wire.cur_hp(), wire.cur_anger()}; }

tagPVPUserInfo readDefendInfo(const pro_pvp::DefendInfo& info) {
  std::vector<PetData> team = readFighters(info.pet_data());
  // Members are initialised in the order written, so fightPowerOf reads the team before std::move
  // hands it over to pets. The power is worked out from the pets and not taken from the message.
  return {
      .player_id = info.player_id(),
      .level = info.level(),
      .icon = info.icon(),
      .rank = info.rank(),
      .fight_power = fightPowerOf(team),
      .name = info.name(),
      .pets = std::move(team),
  };
}

// An empty team gives 0. Anger loses its fraction in the cast, so 30.9 counts as 30.
int fightPowerOf(const std::vector<PetData>& team) {
  int power = 0;
  for (const PetData& pet : team) {
    power += PetManager::getFightPower(pet.hp, pet.atk, pet.speed, pet.def, static_cast<int>(pet.anger), pet.residual_anger,
                                       pet.advance);
  }
  return power;
}
