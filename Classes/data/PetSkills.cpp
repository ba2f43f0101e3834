/*
 * Writes skill ids into a pet's five slots, at the start and when one skill replaces another.
 */
#include "data/PetSkills.h"

#include "data/PetConfig.h"

void PetSkills::setSkills(const PetConfig& config) {
  final_skill.id = config.final_skill;
  normal_skill.id = config.normal_skill;
  skills[0].id = config.skill1;
  skills[1].id = config.skill2;
  skills[2].id = config.skill3;
}

void PetSkills::changeSkill(int oldId, int newId) {
  for (SkillItem* slot : {&final_skill, &normal_skill, &skills[0], &skills[1], &skills[2]}) {
    // There is no early exit, so every slot that holds `oldId` changes, empty ones too when
    // `oldId` is 0.
    if (slot->id == oldId) slot->id = newId;
  }
}
