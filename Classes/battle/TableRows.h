#pragma once

#include <functional>

/// Gives the integer in the named column of one table row. It keeps the file format out of the battle.
using ColumnReader = std::function<int(const char* column)>;

/// A row of st_formation: where the fighter of one slot starts.
struct Formation {
  int camp = 0;
  int form_id = 0;
  float pos_x = 0;
  float pos_y = 0;

  static Formation fromColumns(const ColumnReader& column);
};

/// A row of st_buff: a duration and two effect slots. The effect ids are `battle::Effect`.
struct BuffData {
  int buff_id = 0;
  int buff_time = 0;  ///< Milliseconds.
  int is_negative = 0;
  int effect_1 = 0;
  int effect_1_param_1 = 0;
  int effect_1_param_2 = 0;
  int effect_2 = 0;
  int effect_2_param_1 = 0;
  int effect_2_param_2 = 0;

  static BuffData fromColumns(const ColumnReader& column);
};

/// A row of st_skill. Distances are battlefield units, times are milliseconds.
struct SkillData {
  int skill_id = 0;
  int skill_level = 1;
  int skill_type = 0;  ///< `battle::SkillType`: whom it aims at.
  int skill_sora = 0;  ///< `battle::ReleaseForm`: how it gets there.
  int skill_range = 0;
  int bomb_range_x = 0;  ///< Half the width of the rectangle that is hit.
  int bomb_range_y = 0;  ///< Half its height.
  int max_target = 0;
  int skill_speed = 0;  ///< Units a second.
  int cool_cd = 0;
  int skill_property = 0;  ///< The element.
  int hurt_factor = 0;     ///< Percent of the attack.
  int attach_hurt = 0;     ///< Flat damage or healing.
  int buff_id = 0;
  int release_num = 0;
  int release_interval = 0;
  int chant_time = 0;
  int post_rock = 0;                  ///< The recovery after the last release.
  int redo = 0;                       ///< `battle::Trigger`: when it is ready.
  int stunt_id = 0;                   ///< `battle::Trait`.
  int param = 0;                      ///< The trait's parameter.
  const BuffData* buffRow = nullptr;  ///< The row of `buff_id`, set by `BattleInterface`.
  int buff_target = 0;                ///< 1: the buff goes to the caster.
  int buff_dex = 0;                   ///< Percent chance that the buff lands.
  int skill_showProperty = 0;

  static SkillData fromColumns(const ColumnReader& column);
};

/// A row of st_pet_mega: the mega form of a pet.
struct MegaData {
  static constexpr int kActive = 1;     ///< The super skill takes and leaves the form.
  static constexpr int kTriggered = 2;  ///< A skill with an element or chance trigger takes it for the wave.

  int pet_id = 0;
  int mega_pet_id = 0;
  int mega_condition = 0;

  static MegaData fromColumns(const ColumnReader& column);
};
