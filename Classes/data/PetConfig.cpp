/*
 * Converts rows of the pet, chip and limit-break tables into plain records, without keeping any of
 * them. Most columns are copied as they stand. The exceptions are a pet's specials, which are
 * gathered from several numbered columns into a map, and the limit break's growth, which is
 * scaled.
 */
#include "data/PetConfig.h"

#include "data/Config.h"

namespace {

/// The table gives a limit break's growth in tenths.
constexpr double kGrowUnit = 0.1;

// The constant decides how many steps are read for every pet. Each step from 1 up to it gets an
// entry, so a step without a special is stored with the value the row gives rather than left out.
std::map<int, int> readSpecials(const JsonRow& row) {
  const int steps = Config::getInstence()->getConstDataInt("max_specially");
  std::map<int, int> specials;
  for (int step = 1; step <= steps; ++step) specials[step] = row.integer("sp_attr", step);
  return specials;
}

}  // namespace

// A step outside the map reads as 0, the same as a step without a special, so `growth::canAdvance`
// can ask for the step after a pet's last one without a bounds check.
int PetConfig::special(int step) const {
  const auto found = sp_attr.find(step);
  return found == sp_attr.end() ? 0 : found->second;
}

// The element is cast straight from its number, so the table's numbering has to match
// `PetShuXing`.
PetConfig readPetConfig(const JsonRow& row) {
  return {
      .config_id = row.integer("config_id"),
      .name = row.text("name"),
      .desc = row.text("desc"),
      .icon_id = row.integer("icon_id"),
      .is_open = row.integer("is_open"),
      .evolve_group_id = row.integer("evolve_group_id"),
      .form = row.integer("form"),
      .func = row.integer("func"),
      .element = static_cast<PetShuXing>(row.integer("element")),
      .element_value = row.integer("element_value"),
      .init_hp = row.integer("init_hp"),
      .hp_grow = row.integer("hp_grow"),
      .init_attack = row.integer("init_attack"),
      .attack_grow = row.integer("attack_grow"),
      .init_speed = row.integer("init_speed"),
      .speed_grow = row.integer("speed_grow"),
      .crit_rate = row.integer("crit_rate"),
      .crit_damage = row.integer("crit_damage"),
      .reduce = row.integer("reduce"),
      .normal_skill = row.integer("normal_skill"),
      .skill1 = row.integer("skill1"),
      .skill2 = row.integer("skill2"),
      .skill3 = row.integer("skill3"),
      .final_skill = row.integer("final_skill"),
      .sp_attr = readSpecials(row),
      .pet_group1 = row.integer("pet_group1"),
      .pet_group2 = row.integer("pet_group2"),
      .pet_group3 = row.integer("pet_group3"),
      .pet_group4 = row.integer("pet_group4"),
      .pet_group5 = row.integer("pet_group5"),
      .pet_group6 = row.integer("pet_group6"),
      .pet_group7 = row.integer("pet_group7"),
  };
}

PetChipConfig readPetChipConfig(const JsonRow& row) {
  return {
      .config_id = row.integer("config_id"),
      .target_id = row.integer("target_id"),
      .number = row.integer("number"),
  };
}

// Growth is scaled here, once: a table value of 5 becomes 0.5, and users of `add_grow` must not
// scale it again.
tagPetBreak readPetBreak(const JsonRow& row) {
  return {
      .strive = row.integer("strive"),
      .prop_id1 = row.integer("prop_id1"),
      .prop_number1 = row.integer("prop_number1"),
      .prop_type1 = row.integer("prop_type1"),
      .prop_id2 = row.integer("prop_id2"),
      .prop_number2 = row.integer("prop_number2"),
      .prop_type2 = row.integer("prop_type2"),
      .add_grow = static_cast<float>(row.real("add_grow") * kGrowUnit),
  };
}
