/*
 * Sets up a stage monster's pet, then adds its computed attributes to the bonuses already
 * gathered.
 */
#include "data/MonsterItem.h"

void MonsterItem::setBasicInfo(int configId, int advance, int level, int strive) {
  pet.config_id = configId;
  pet.advance = advance;
  pet.level = level;
  pet.strive = strive;
  pet.updateSkillInfo(nullptr);
}

void MonsterItem::computeFinalAttr() {
  pet.updateAttributes();
  attrs.addAttr(pet.attrs);
}
