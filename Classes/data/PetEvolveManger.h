#pragma once

#include "data/ConfigTable.h"
#include "data/Singleton.h"

/// What a pet needs to evolve: a row of st_pet_evolve.
struct PetEvolveConfig {
  int pet_config_id = 0;  ///< The pet before it evolves.
  int level = 0;
  int gold_coin = 0;
  int prop_id = 0;
  int prop_number = 0;
};

/// The costs of evolving. Loaded on entering the game, emptied on the return to the login scene.
class PetEvolveManger {
public:
  static PetEvolveManger* getInstence() { return Singleton<PetEvolveManger>::get(); }

  void loadJsonFile();
  void clearMap() { m_rows.clear(); }

  const PetEvolveConfig* getPecEvolveConfig(int petConfigId) const { return m_rows.get(petConfigId); }

private:
  ConfigTable<PetEvolveConfig> m_rows;
};
