/*
 * Loads the evolution costs keyed by the pet before it evolves, clearing the old rows first so
 * that a reload starts from an empty table.
 */
#include "data/PetEvolveManger.h"

namespace {

PetEvolveConfig readEvolve(const JsonRow& row) {
  return {
      .pet_config_id = row.integer("pet_config_id"),
      .level = row.integer("level"),
      .gold_coin = row.integer("gold_coin"),
      .prop_id = row.integer("prop_id"),
      .prop_number = row.integer("prop_number"),
  };
}

}  // namespace

void PetEvolveManger::loadJsonFile() {
  clearMap();
  m_rows.add(DataTable("AllData/st_pet_evolve.json"), "pet_config_id", readEvolve);
}
