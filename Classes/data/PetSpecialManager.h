#pragma once

#include <string>

#include "data/Attribute.h"
#include "data/ConfigTable.h"
#include "data/Singleton.h"

enum SpecialType : int {
  kSpecialAttribute = 1,  ///< `param2` of the `AttrType` or `AttrRateType` `param1`.
  kSpecialTimedBuff,      ///< Skill `param2` fires at the time `param1`.
  kSpecialInitialAnger,   ///< `param1` more anger at the start.
  kSpecialSkillChange,    ///< Skill `param1` becomes `param2`.
  kSpecialLowHpBuff,      ///< Skill `param2` fires at `param1` percent of the hit points.
  kSpecialStarGrowth,     ///< Stars count once more towards growth.
  kSpecialAura,           ///< `param2` of attribute `param1` for the whole team.
};

/// What an advance step or a set of refined equipment grants: a row of st_pet_special.
struct PetSpecialConfig {
  int config_id = 0;
  std::string name;
  std::string desc;
  int special_type = 0;  ///< A `SpecialType`.
  int param1 = 0;
  int param2 = 0;
};

/// The table of specials. Loaded on entering the game, emptied on the return to the login scene.
class PetSpecialManager {
public:
  static PetSpecialManager* getInstence() { return Singleton<PetSpecialManager>::get(); }

  void loadJsonFile();
  void clearMap() { m_rows.clear(); }

  const PetSpecialConfig* getPetSpecialConfig(int specialId) const { return m_rows.get(specialId); }
  /// The attribute of a `kSpecialAttribute`. An unknown `param1` gives one that adds nothing.
  static Attribute getAttr(int param1, int param2);

private:
  ConfigTable<PetSpecialConfig> m_rows;
};
