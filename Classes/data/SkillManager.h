#pragma once

#include <string>

#include "data/ConfigTable.h"
#include "data/Singleton.h"

/// A row of st_skill. The battle reads the table for itself.
struct SkillConfig {
  int skill_id = 0;
  std::string skill_name;
  std::string desc;
  int skill_icon = 0;
  int skill_showProperty = 0;
  int skill_level = 0;
  int skill_type = 0;
  int skill_property = 0;
  int skill_sora = 0;
  int skill_range = 0;  ///< The team screen orders pets by it.
  int skill_speed = 0;
  int max_target = 0;
  int bomb_range_x = 0;
  int bomb_range_y = 0;
  int release_num = 0;
  int release_interval = 0;
  int redo = 0;
  int chant_time = 0;
  int post_rock = 0;
  int cool_cd = 0;
  int hurt_factor = 0;
  int attach_hurt = 0;
  int param = 0;
  int buff_id = 0;
  int buff_target = 0;
  int buff_dex = 0;
  int stunt_id = 0;
};

/// The skill table, for the screens. Loaded on entering the game, emptied on the return to the login scene.
class SkillManager {
public:
  static SkillManager* getInstence() { return Singleton<SkillManager>::get(); }

  void loadJsonFile();
  void clearMaps() { m_rows.clear(); }

  const SkillConfig* getSkillConfig(int skillId) const { return m_rows.get(skillId); }

private:
  ConfigTable<SkillConfig> m_rows;
};
