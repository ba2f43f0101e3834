/*
 * Turns rows of the equipment, chip and level-up tables into plain records, column by column.
 * EquipCFGManager hands these functions to ConfigTable::add, which calls them once a row and reads
 * the key column itself. They keep no state, and the records own their text.
 */
#include "data/EquipConfig.h"

#include "data/JsonRow.h"

// The initialisers must keep the order of the struct's members, or C++ rejects them. The column
// names are plain strings that the compiler cannot check against the table. Members left out, such
// as refine_attr_type, keep their default of 0.
EquipConfig readEquipConfig(const JsonRow& row) {
  return {
      .config_id = row.integer("config_id"),
      .name = row.text("name"),
      .desc = row.text("desc"),
      .icon_id = row.integer("icon_id"),
      .part = row.integer("part"),
      .quality = row.integer("quality"),
      .element = static_cast<PetShuXing>(row.integer("element")),
      .strength = row.integer("strength"),
      .base_price = row.integer("base_price"),
      .attr_type1 = row.integer("attr_type1"),
      .attr_value1 = row.integer("attr_value1"),
      .enhance_grow1 = row.integer("enhance_grow1"),
      .attr_type2 = row.integer("attr_type2"),
      .attr_value2 = row.integer("attr_value2"),
      .enhance_grow2 = row.integer("enhance_grow2"),
      .base_stone_number = row.integer("base_stone_number"),
      .sophi_hp = row.integer("sophi_hp"),
      .sophi_attack = row.integer("sophi_attack"),
      .sophi_defense = row.integer("sophi_defense"),
      .need_stone_number1 = row.integer("need_stone_number1"),
      .sophi_attr_type1 = row.integer("sophi_attr_type1"),
      .sophi_attr_value1 = row.integer("sophi_attr_value1"),
      .need_stone_number2 = row.integer("need_stone_number2"),
      .sophi_attr_type2 = row.integer("sophi_attr_type2"),
      .sophi_attr_value2 = row.integer("sophi_attr_value2"),
      .need_stone_number3 = row.integer("need_stone_number3"),
      .sophi_attr_type3 = row.integer("sophi_attr_type3"),
      .sophi_attr_value3 = row.integer("sophi_attr_value3"),
      .refine_hp = row.integer("refine_hp"),
      .refine_hp_grow = row.integer("refine_hp_grow"),
      .refine_attack = row.integer("refine_attack"),
      .refine_attack_grow = row.integer("refine_attack_grow"),
      .refine_defense = row.integer("refine_defense"),
      .refine_defense_grow = row.integer("refine_defense_grow"),
  };
}

// config_id is the chip's own key, while target_id is the one to pass to getEquipConfig for the
// finished piece.
EquipChipConfig readEquipChipConfig(const JsonRow& row) {
  return {
      .config_id = row.integer("config_id"),
      .name = row.text("name"),
      .desc = row.text("desc"),
      .target_id = row.integer("target_id"),
      .number = row.integer("number"),
  };
}

// The row is keyed by the piece before levelling. A kind without a row cannot level up, which is
// what canLvUp tests.
EquipLevelUpConfig readEquipLevelUpConfig(const JsonRow& row) {
  return {
      .config_id = row.integer("config_id"),
      .next_config_id = row.integer("next_config_id"),
      .gold_coin = row.integer("gold_coin"),
      .prop_id = row.integer("prop_id"),
      .prop_number = row.integer("prop_number"),
  };
}
