/*
 * Builds the rows of the battle tables by asking a `ColumnReader` for each column by name, so the
 * names here must match those of the tables.
 */
#include "battle/TableRows.h"

Formation Formation::fromColumns(const ColumnReader& column) {
  // The initialisers must keep the order in which the struct declares its members, or the code
  // does not compile. The casts are needed because braces forbid narrowing from `int` to `float`.
  return {
      .camp = column("camp"),
      .form_id = column("form_id"),
      .pos_x = static_cast<float>(column("pos_x")),
      .pos_y = static_cast<float>(column("pos_y")),
  };
}

BuffData BuffData::fromColumns(const ColumnReader& column) {
  return {
      .buff_id = column("buff_id"),
      .buff_time = column("buff_time"),
      .is_negative = column("is_negative"),
      .effect_1 = column("effect_1"),
      .effect_1_param_1 = column("effect_1_param_1"),
      .effect_1_param_2 = column("effect_1_param_2"),
      .effect_2 = column("effect_2"),
      .effect_2_param_1 = column("effect_2_param_1"),
      .effect_2_param_2 = column("effect_2_param_2"),
  };
}

// `buffRow` is no column and stays null here; until it is set, a row with a `buff_id` has no buff
// data to point to.
SkillData SkillData::fromColumns(const ColumnReader& column) {
  return {
      .skill_id = column("skill_id"),
      .skill_level = column("skill_level"),
      .skill_type = column("skill_type"),
      .skill_sora = column("skill_sora"),
      .skill_range = column("skill_range"),
      .bomb_range_x = column("bomb_range_x"),
      .bomb_range_y = column("bomb_range_y"),
      .max_target = column("max_target"),
      .skill_speed = column("skill_speed"),
      .cool_cd = column("cool_cd"),
      .skill_property = column("skill_property"),
      .hurt_factor = column("hurt_factor"),
      .attach_hurt = column("attach_hurt"),
      .buff_id = column("buff_id"),
      .release_num = column("release_num"),
      .release_interval = column("release_interval"),
      .chant_time = column("chant_time"),
      .post_rock = column("post_rock"),
      .redo = column("redo"),
      .stunt_id = column("stunt_id"),
      .param = column("param"),
      .buff_target = column("buff_target"),
      .buff_dex = column("buff_dex"),
      .skill_showProperty = column("skill_showProperty"),
  };
}

// `mega_condition` is taken as it stands, without a check against `kActive` and `kTriggered`.
MegaData MegaData::fromColumns(const ColumnReader& column) {
  return {
      .pet_id = column("pet_id"),
      .mega_pet_id = column("mega_pet_id"),
      .mega_condition = column("mega_condition"),
  };
}
