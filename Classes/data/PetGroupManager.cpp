/*
 * Loads the pet combinations into a table keyed by their own id, which is what a pet's
 * `pet_group1` to `pet_group7` refer to.
 */
#include "data/PetGroupManager.h"

namespace {

PetGroupConfig readGroup(const JsonRow& row) {
  return {
      .config_id = row.integer("config_id"),
      .name = row.text("name"),
      .desc = row.text("desc"),
      .pet_id1 = row.integer("pet_id1"),
      .pet_id2 = row.integer("pet_id2"),
      .pet_id3 = row.integer("pet_id3"),
      .pet_id4 = row.integer("pet_id4"),
      .pet_id5 = row.integer("pet_id5"),
      .form_limit = row.integer("form_limit"),
      .star_limit = row.integer("star_limit"),
      .hp_percent = row.integer("hp_percent"),
      .attack_percent = row.integer("attack_percent"),
      .reduce = row.integer("reduce"),
      .element_value = row.integer("element_value"),
  };
}

}  // namespace

void PetGroupManager::loadJsonFile() {
  // Emptied first, so that rows from an earlier load do not remain beside the new ones.
  clearMap();
  m_rows.add(DataTable("AllData/st_pet_group.json"), "config_id", readGroup);
}
