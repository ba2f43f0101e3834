#pragma once

#include "data/ConfigTable.h"
#include "data/Singleton.h"

/// What a pet needs for its next advance step: a row of st_pet_advance.
struct PetAdvanceConfig {
  int pet_form = 0;
  int pet_element = 0;
  int advance = 0;  ///< The step that the pet is at.
  int pet_level = 0;
  int gold_coin_use = 0;
  int prop_id1 = 0;  ///< Item 0 costs nothing.
  int prop_number1 = 0;
  int prop_id2 = 0;
  int prop_number2 = 0;
};

/// The costs of advancing. Loaded on entering the game, emptied on the return to the login scene.
class PetAdvanceManager {
public:
  static PetAdvanceManager* getInstence() { return Singleton<PetAdvanceManager>::get(); }

  void loadJsonFile();
  void clearMap() { m_rows.clear(); }

  static int getKey(int form, int element, int advance) { return form * 10000 + element * 100 + advance; }
  const PetAdvanceConfig* getPetAdvanceConfig(int form, int element, int advance) const {
    return m_rows.get(getKey(form, element, advance));
  }
  bool canBeAdvance(int form, int element, int advance) const { return m_rows.contains(getKey(form, element, advance)); }

private:
  ConfigTable<PetAdvanceConfig> m_rows;
};
