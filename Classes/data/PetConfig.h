#pragma once

#include <array>
#include <map>
#include <string>

#include "data/Attribute.h"

class JsonRow;

/// One kind of pet: a row of st_pet, owned by `PetManager`.
struct PetConfig {
  int config_id = 0;
  std::string name;
  std::string desc;
  int icon_id = 0;
  int is_open = 0;
  int evolve_group_id = 0;  ///< The family that the pet evolves within. A team seats each once.
  int form = 0;             ///< 1 to 3 within the family, or 0 outside the chain.
  int func = 0;             ///< 1 when the pet has a mega form.
  PetShuXing element{};
  int element_value = 0;
  int init_hp = 0;
  int hp_grow = 0;
  int init_attack = 0;
  int attack_grow = 0;
  int init_speed = 0;
  int speed_grow = 0;
  int crit_rate = 0;
  int crit_damage = 0;
  int reduce = 0;
  int normal_skill = 0;
  int skill1 = 0;
  int skill2 = 0;
  int skill3 = 0;
  int final_skill = 0;
  std::map<int, int> sp_attr;  ///< The special that each advance step, from 1, grants.
  int pet_group1 = 0;          ///< The combinations that strengthen this pet, 0 for none.
  int pet_group2 = 0;
  int pet_group3 = 0;
  int pet_group4 = 0;
  int pet_group5 = 0;
  int pet_group6 = 0;
  int pet_group7 = 0;

  /// The special of an advance step; 0 for none.
  int special(int step) const;
  std::array<int, 7> combinations() const {
    return {pet_group1, pet_group2, pet_group3, pet_group4, pet_group5, pet_group6, pet_group7};
  }
};

/// A row of st_pet_chip.
struct PetChipConfig {
  int config_id = 0;
  int target_id = 0;  ///< The pet that the chips make.
  int number = 0;     ///< Chips needed.
};

/// What one limit-break level costs and gives: a row of st_pet_break.
struct tagPetBreak {
  int strive = 0;
  int prop_id1 = 0;
  int prop_number1 = 0;
  int prop_type1 = 0;
  int prop_id2 = 0;
  int prop_number2 = 0;
  int prop_type2 = 0;
  float add_grow = 0;  ///< Added to the factor on the growth of hit points and attack.
};

/// Needs the constant "max_specially", so `Config` loads first.
PetConfig readPetConfig(const JsonRow& row);
PetChipConfig readPetChipConfig(const JsonRow& row);
tagPetBreak readPetBreak(const JsonRow& row);
