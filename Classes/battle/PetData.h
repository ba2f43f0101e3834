#pragma once

#include <vector>

/// A reference to a row of the skill table; id 0 is no skill.
struct PetSkillInfo {
  int skill_id = 0;
  int skill_level = 1;
};

/// One trait of a pet: the buff of a skill row that the pet gives itself when the condition is met.
struct Speciality {
  static constexpr int kAtTime = 2;   ///< `condition` is milliseconds into the wave.
  static constexpr int kAtLowHp = 5;  ///< `condition` is a percentage of the maximum HP.

  int type = 0;
  int condition = 0;
  int skill_id = 0;
  int skill_level = 1;
};

/// Everything that a battle needs to know of one pet. It mirrors the pet record of the arena and tower messages.
struct PetData {
  int level = 0;
  int hp = 0;
  int atk = 0;
  int def = 0;
  int fire_enhance = 0;
  int water_enhance = 0;
  int grass_enhance = 0;
  int wind_enhance = 0;
  int elect_enhance = 0;
  int ground_enhance = 0;
  int cure_enhance = 0;
  float anger = 0;
  int residual_anger = 0;  ///< The anger that a super skill leaves.
  int heal_blood = 0;      ///< HP given back between two waves.
  int heal_anger = 0;      ///< Anger given between two waves.
  int speed = 0;
  int cirt = 0;
  int cirtical_damage = 0;
  int total_avoidence = 0;
  int element_attributes = 0;
  int element_strength = 0;
  int model_id = 0;
  int sole_id = 0;  ///< Names the fighter, within its camp, in the battle's events.
  int uu_id = 0;    ///< The pet's config id.
  int star = 0;
  int advance = 0;
  int strive = 0;
  int add_dmg = 0;
  PetSkillInfo normal_skill;
  std::vector<PetSkillInfo> skill_data;  ///< The extra skills.
  PetSkillInfo s_skill;                  ///< The super skill.
  std::vector<Speciality> speciality;
};

/// The HP and anger that the fighters of one config id carry into a tower battle.
struct TowerPet {
  int uu_id = 0;
  int cur_hp = 0;
  int cur_anger = 0;
};

/// A pet with the HP and anger that it carries into the battle. Without HP it takes no part.
struct SelfPetData : PetData {
  int cur_hp = 0;
  int cur_anger = 0;
};

/// The skills of a mega form, as the pet store hands them to the battle.
struct MegaSkillInfo {
  PetSkillInfo normal_skill;
  std::vector<PetSkillInfo> skill_data;
  PetSkillInfo s_skill;
};
