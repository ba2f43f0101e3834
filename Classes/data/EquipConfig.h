#pragma once

#include <string>

#include "data/Attribute.h"

class JsonRow;

/// Which of a team member's four slots a piece goes into: 1 to 4.
using EquipPart = int;

/// One kind of equipment: a row of st_equip, owned by `EquipCFGManager`. "Sophi" is enchanting.
struct EquipConfig {
  int config_id = 0;
  std::string name;
  std::string desc;
  int icon_id = 0;
  EquipPart part = 0;
  int quality = 0;
  PetShuXing element{};
  int strength = 0;  ///< The rank by which pieces are compared.
  int base_price = 0;
  int attr_type1 = 0;  ///< Two main attributes, each growing with the enhance level.
  int attr_value1 = 0;
  int enhance_grow1 = 0;
  int attr_type2 = 0;
  int attr_value2 = 0;
  int enhance_grow2 = 0;
  int base_stone_number = 0;
  int sophi_hp = 0;  ///< The bases of the three enchant caps.
  int sophi_attack = 0;
  int sophi_defense = 0;
  int need_stone_number1 = 0;  ///< Three enchant stars, each with a bonus for a wearer of the same element.
  int sophi_attr_type1 = 0;
  int sophi_attr_value1 = 0;
  int need_stone_number2 = 0;
  int sophi_attr_type2 = 0;
  int sophi_attr_value2 = 0;
  int need_stone_number3 = 0;
  int sophi_attr_type3 = 0;
  int sophi_attr_value3 = 0;
  int refine_hp = 0;  ///< What the first refine step adds, and how much more each further one does.
  int refine_hp_grow = 0;
  int refine_attack = 0;
  int refine_attack_grow = 0;
  int refine_defense = 0;
  int refine_defense_grow = 0;
  int refine_attr_type = 0;  ///< Scripts can read these three, but no column fills them.
  int refine_attr_value = 0;
  int refine_grow = 0;
};

/// A row of st_equip_chip.
struct EquipChipConfig {
  int config_id = 0;
  std::string name;
  std::string desc;
  int target_id = 0;  ///< The equipment that the chips make.
  int number = 0;     ///< Chips needed.
};

/// What a piece becomes when it levels up, and the cost: a row of st_equip_levelup.
struct EquipLevelUpConfig {
  int config_id = 0;
  int next_config_id = 0;
  int gold_coin = 0;
  int prop_id = 0;
  int prop_number = 0;
};

EquipConfig readEquipConfig(const JsonRow& row);
EquipChipConfig readEquipChipConfig(const JsonRow& row);
EquipLevelUpConfig readEquipLevelUpConfig(const JsonRow& row);
