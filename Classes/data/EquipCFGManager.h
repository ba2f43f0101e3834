#pragma once

#include "data/ConfigTable.h"
#include "data/Equip.h"
#include "data/EquipRules.h"
#include "data/Singleton.h"

/// The equipment tables and the arithmetic of a piece's attributes. Loaded on entering the game, emptied on the return to the
/// login scene; the level-up table is held only while the forge is open.
class EquipCFGManager {
public:
  static EquipCFGManager* getInstence() { return Singleton<EquipCFGManager>::get(); }

  void loadConfigJsons();
  void clearMaps();

  const EquipConfig* getEquipConfig(int configId) const { return equip_configs.get(configId); }
  const EquipChipConfig* getEquipChipConfig(int configId) const { return chip_configs.get(configId); }
  /// In gold.
  int getEnhanceCost(int enhanceLevel) const { return *enhance_costs.get(enhanceLevel); }

  /// Rebuilds the piece's `attrs`, the two main attributes first.
  void getAttr(Equip* equip) const { rebuildAttrs(*equip, false); }
  /// The same on a wearer, who gets the enchant bonuses of a piece of its own element.
  void getAttr(Equip* equip, PetShuXing element) const { rebuildAttrs(*equip, equip->getConfig()->element == element); }
  static Attribute addOneAttr(int type, int base, int grow, int level) { return {type, grownValue(base, grow, level)}; }

  /// The enchant star, 0 to 3.
  int getSophiStar(const Equip& equip) const;
  /// The cap of an enchant value, from its base in the row.
  static int getMaxSophiValue(int base, int enhanceLevel) {
    return grownValue(std::int64_t{base} * 10, std::int64_t{base} * 2, enhanceLevel);
  }

  /// Does nothing while the table is loaded.
  void loadEquipLevelUpData();
  void clearLvUpMap() { levelup_configs.clear(); }
  const EquipLevelUpConfig* getEquipLvUpConfig(int configId) const { return levelup_configs.get(configId); }
  bool canLvUp(int configId) const { return levelup_configs.contains(configId); }

private:
  void rebuildAttrs(Equip& equip, bool withEnchantBonuses) const;

  ConfigTable<EquipConfig> equip_configs;
  ConfigTable<EquipChipConfig> chip_configs;
  ConfigTable<int> enhance_costs;
  ConfigTable<EquipLevelUpConfig> levelup_configs;
};
