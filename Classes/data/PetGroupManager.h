#pragma once

#include <string>

#include "data/ConfigTable.h"
#include "data/Singleton.h"

/// A combination of pets and the bonus that it gives when complete: a row of st_pet_group.
struct PetGroupConfig {
  int config_id = 0;
  std::string name;
  std::string desc;
  int pet_id1 = 0;  ///< The five places hold an `evolve_group_id`, or 0.
  int pet_id2 = 0;
  int pet_id3 = 0;
  int pet_id4 = 0;
  int pet_id5 = 0;
  int form_limit = 0;  ///< The least form and stars of each member.
  int star_limit = 0;
  int hp_percent = 0;
  int attack_percent = 0;
  int reduce = 0;
  int element_value = 0;
};

/// The table of combinations. Loaded on entering the game, emptied on the return to the login scene.
class PetGroupManager {
public:
  static PetGroupManager* getInstence() { return Singleton<PetGroupManager>::get(); }

  void loadJsonFile();
  void clearMap() { m_rows.clear(); }

  const PetGroupConfig* getPetGroupConfig(int combinationId) const { return m_rows.get(combinationId); }

private:
  ConfigTable<PetGroupConfig> m_rows;
};
