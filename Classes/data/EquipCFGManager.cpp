/*
 * Holds the equipment tables and turns a piece's levels into a list of attributes. loadConfigJsons
 * must run before the lookups can find rows; until then they give blank records. The level-up
 * table has its own load and clear, and clearMaps leaves it alone.
 */
#include "data/EquipCFGManager.h"

#include <algorithm>
#include <array>

#include "data/EquipRules.h"

namespace {

struct EnchantStar {
  int stones = 0;
  Attribute bonus;
};

std::array<EnchantStar, 3> enchantStars(const EquipConfig& row) {
  return {{
      {row.need_stone_number1, {row.sophi_attr_type1, row.sophi_attr_value1}},
      {row.need_stone_number2, {row.sophi_attr_type2, row.sophi_attr_value2}},
      {row.need_stone_number3, {row.sophi_attr_type3, row.sophi_attr_value3}},
  }};
}

}  // namespace

void EquipCFGManager::loadConfigJsons() {
  // Without this, a reload would keep ids that the new files no longer have. Pointers to table
  // rows handed out earlier dangle from here on.
  clearMaps();
  equip_configs.add(DataTable("AllData/st_equip.json"), "config_id", readEquipConfig);
  chip_configs.add(DataTable("AllData/st_equip_chip.json"), "config_id", readEquipChipConfig);
  enhance_costs.add(DataTable("AllData/st_equip_enhance.json"), "enhance_level",
                    [](const JsonRow& row) { return row.integer("gold_coin_cost"); });
}

void EquipCFGManager::clearMaps() {
  equip_configs.clear();
  chip_configs.clear();
  enhance_costs.clear();
}

void EquipCFGManager::rebuildAttrs(Equip& equip, bool withEnchantBonuses) const {
  const EquipConfig& row = *getEquipConfig(equip.nConfigId);
  equip.attrs = {
      addOneAttr(row.attr_type1, row.attr_value1, row.enhance_grow1, equip.nEnhanceLevel),
      addOneAttr(row.attr_type2, row.attr_value2, row.enhance_grow2, equip.nEnhanceLevel),
      {ATTR_HP, equip.nSophiHp},
      {ATTR_ATTACK, equip.nSophiAttack},
      {ATTR_DEFENSE, equip.nSophiDefance},
  };
  // A threshold of 0 gives no bonus, although a piece with no stones at all would reach it.
  for (const EnchantStar& star : enchantStars(row)) {
    if (withEnchantBonuses && star.stones != 0 && equip.nSophi >= star.stones) equip.attrs.push_back(star.bonus);
  }
  // A piece never refines past the top level; a server that says otherwise is not followed into billions of steps.
  const int refineLevel = std::min(equip.nRefineLevel, kPurifyMaxLevel);
  // Step 0 counts too: level 2 adds base, base + grow and base + 2 * grow, as three separate
  // entries for each attribute.
  for (int step = 0; step <= refineLevel; ++step) {
    equip.attrs.push_back(addOneAttr(ATTR_HP, row.refine_hp, row.refine_hp_grow, step));
    equip.attrs.push_back(addOneAttr(ATTR_ATTACK, row.refine_attack, row.refine_attack_grow, step));
    equip.attrs.push_back(addOneAttr(ATTR_DEFENSE, row.refine_defense, row.refine_defense_grow, step));
  }
}

int EquipCFGManager::getSophiStar(const Equip& equip) const {
  const auto stars = enchantStars(*getEquipConfig(equip.nConfigId));
  // Searches from the top star down: with thresholds 10, 20 and 30, a piece at 25 fails the third
  // and stops at 2.
  int star = static_cast<int>(stars.size());
  while (star > 0 && equip.nSophi < stars[star - 1].stones) --star;
  return star;
}

void EquipCFGManager::loadEquipLevelUpData() {
  // A table that came out empty is read again on the next call.
  if (levelup_configs.size() > 0) return;
  levelup_configs.add(DataTable("AllData/st_equip_levelup.json"), "config_id", readEquipLevelUpConfig);
}
