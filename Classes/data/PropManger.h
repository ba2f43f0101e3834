#pragma once

#include <string>
#include <vector>

#include "data/ConfigTable.h"
#include "data/Singleton.h"

/// One kind of item: a row of st_prop.
struct PropConfig {
  int config_id = 0;
  std::string name;
  std::string desc;
  int icon_id = 0;
  int quality = 0;
  int price = 0;  ///< What it sells for.
  int can_use = 0;
  int effect = 0;  ///< What using it does, with its two parameters.
  int param1 = 0;
  int param2 = 0;
  int can_rob = 0;
  std::vector<int> chips;
};

/// A row of st_prop_chip.
struct PropChipConfig {
  int chip_id = 0;
  std::string name;
  int prop_id = 0;  ///< The item that the chips make.
  int pos = 0;
  int can_rob = 0;
  int rob_rate = 0;
};

/// The item tables. Loaded on entering the game, emptied on the return to the login scene.
class PropManger {
public:
  static PropManger* getInstence() { return Singleton<PropManger>::get(); }

  void loadJsonFiles();
  void clearMaps();

  const PropConfig* getPropConfig(int propId) const { return m_props.get(propId); }
  const PropChipConfig* getPropChipConfig(int chipId) const { return m_chips.get(chipId); }

  /// The item of the last `CUseProp`, which its reply does not name; -1 before the first.
  int usedPropId() const { return m_usedPropId; }
  void setUsedPropId(int propId) { m_usedPropId = propId; }

private:
  int m_usedPropId = -1;
  ConfigTable<PropConfig> m_props;
  ConfigTable<PropChipConfig> m_chips;
};
