#pragma once

#include <array>

struct PetConfig;

/// One skill slot; id 0 is an empty one.
struct SkillItem {
  int id = 0;
  int level = 1;
};

/// The five skill slots of a pet.
struct PetSkills {
  SkillItem final_skill;  ///< The super skill.
  SkillItem normal_skill;
  std::array<SkillItem, 3> skills;

  /// Takes the skills that a pet of this kind starts with. The slots keep their levels.
  void setSkills(const PetConfig& config);
  void changeSkill(int oldId, int newId);
};
