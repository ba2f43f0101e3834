/*
 * Loads the advance costs into a table keyed by form, element and step together.
 */
#include "data/PetAdvanceManager.h"

namespace {

PetAdvanceConfig readAdvance(const JsonRow& row) {
  return {
      .pet_form = row.integer("pet_form"),
      .pet_element = row.integer("pet_element"),
      .advance = row.integer("advance"),
      .pet_level = row.integer("pet_level"),
      .gold_coin_use = row.integer("gold_coin_use"),
      .prop_id1 = row.integer("prop_id1"),
      .prop_number1 = row.integer("prop_number1"),
      .prop_id2 = row.integer("prop_id2"),
      .prop_number2 = row.integer("prop_number2"),
  };
}

}  // namespace

void PetAdvanceManager::loadJsonFile() {
  clearMap();
  for (const JsonRow& row : DataTable("AllData/st_pet_advance.json")) {
    const PetAdvanceConfig cost = readAdvance(row);
    // Form 2, element 3, step 5 gives key 20305. Keys stay distinct only while element and step
    // are both below 100.
    m_rows.set(getKey(cost.pet_form, cost.pet_element, cost.advance), cost);
  }
}
