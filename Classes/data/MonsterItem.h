#pragma once

#include "data/PetItem.h"

/// A stage monster: a pet with the stage's bonuses on top. Build it with `setBasicInfo`, any `addAttr`, then `computeFinalAttr`.
struct MonsterItem {
  PetAttribute attrs;
  PetItem pet;

  void setBasicInfo(int configId, int advance, int level, int strive);
  void addAttr(const Attribute& bonus) { attrs.addAttr(bonus); }
  /// Adds the pet's own attributes to the table, so it is called once.
  void computeFinalAttr();
  int getAttr(int type) const { return attrs.getAttr(type); }
};
