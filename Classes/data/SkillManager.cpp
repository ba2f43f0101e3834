/*
 * Reads the skill table into memory, one `SkillConfig` to a row, and keys it by `skill_id` for the
 * lookup in the header. Loading replaces whatever was held before.
 */
#include "data/SkillManager.h"

namespace {

// Designated initialisers have to follow the order in which `SkillConfig` declares its fields, so
// a new column goes to the same place in both lists.
SkillConfig readSkill(const JsonRow& row) {
  return {
      .skill_id = row.integer("skill_id"),
      .skill_name = row.text("skill_name"),
      .desc = row.text("desc"),
      .skill_icon = row.integer("skill_icon"),
      .skill_showProperty = row.integer("skill_showProperty"),
      .skill_level = row.integer("skill_level"),
      .skill_type = row.integer("skill_type"),
      .skill_property = row.integer("skill_property"),
      .skill_sora = row.integer("skill_sora"),
      .skill_range = row.integer("skill_range"),
      .skill_speed = row.integer("skill_speed"),
      .max_target = row.integer("max_target"),
      .bomb_range_x = row.integer("bomb_range_x"),
      .bomb_range_y = row.integer("bomb_range_y"),
      .release_num = row.integer("release_num"),
      .release_interval = row.integer("release_interval"),
      .redo = row.integer("redo"),
      .chant_time = row.integer("chant_time"),
      .post_rock = row.integer("post_rock"),
      .cool_cd = row.integer("cool_cd"),
      .hurt_factor = row.integer("hurt_factor"),
      .attach_hurt = row.integer("attach_hurt"),
      .param = row.integer("param"),
      .buff_id = row.integer("buff_id"),
      .buff_target = row.integer("buff_target"),
      .buff_dex = row.integer("buff_dex"),
      .stunt_id = row.integer("stunt_id"),
  };
}

}  // namespace

void SkillManager::loadJsonFile() {
  // Clearing first keeps a skill that is no longer in the file from outliving a reload.
  clearMaps();
  m_rows.add(DataTable("AllData/st_skill.json"), "skill_id", readSkill);
}
