/*
 * Loads the table of specials by `config_id` and turns an attribute special's two parameters into
 * an `Attribute`.
 */
#include "data/PetSpecialManager.h"

namespace {

PetSpecialConfig readSpecial(const JsonRow& row) {
  return {
      .config_id = row.integer("config_id"),
      .name = row.text("name"),
      .desc = row.text("desc"),
      .special_type = row.integer("special_type"),
      .param1 = row.integer("param1"),
      .param2 = row.integer("param2"),
  };
}

}  // namespace

void PetSpecialManager::loadJsonFile() {
  // Emptied first, so that a second load starts from no rows.
  clearMap();
  m_rows.add(DataTable("AllData/st_pet_special.json"), "config_id", readSpecial);
}

Attribute PetSpecialManager::getAttr(int param1, int param2) {
  // The three rate types are picked out before the range test below; for them `param2` becomes a
  // rate on the plain attribute.
  switch (param1) {
    case kAttrHpRate: return {.type = ATTR_HP, .rate = param2};
    case kAttrAttackRate: return {.type = ATTR_ATTACK, .rate = param2};
    case kAttrDefenseRate: return {.type = ATTR_DEFENSE, .rate = param2};
    default: return param1 <= kAttrTypeCount ? Attribute{param1, param2} : Attribute{};
  }
}
