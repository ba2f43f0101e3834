/*
 * Gathers all that a battle needs of a stage by following ids through three tables: the stage row
 * names its groups, the groups name their monsters, and the monsters bring their numbers. Each
 * public query fills the group ids first, then `readGroups` and `readMonsters` complete the same
 * `PKStageInfo` in that order.
 */
#include "data/StageTables.h"

#include <algorithm>

namespace {

// Views of string literals, so those that `tables()` hands out stay valid for the whole run.
constexpr std::string_view kStages = "AllData/st_tollgate.json";
constexpr std::string_view kGroups = "AllData/st_monster_group.json";
constexpr std::string_view kMonsters = "AllData/st_monster.json";

PKMonsterRow readMonsterRow(const JsonRow& row) {
  return {
      .petId = row.integer("pet_id"),
      .level = row.integer("level"),
      .advanceLevel = row.integer("advance_level"),
      .strive = row.integer("strive"),
      .atkAddPercent = row.integer("atk_add_percent"),
      .hpAddPercent = row.integer("hp_add_percent"),
      .defenseAdd = row.integer("defense_add"),
      .speedAdd = row.integer("speed_add"),
      .reduceAdd = row.integer("reduce_add"),
      .elemAdd = row.integer("elem_add"),
      .angerAdd = row.integer("anger_add"),
      .angerReduceAdd = row.integer("anger_reduce_add"),
      .rewardId = row.integer("rewad_id"),
      .rewardRate = row.integer("reward_rate"),
      .specialRewardId = row.integer("special_reward_id"),
      .specialParam1 = row.integer("special_param1"),
      .specialParam2 = row.integer("special_param2"),
  };
}

}  // namespace

std::vector<int> PKStageInfo::filledSlots(int wave) const {
  std::vector<int> slots;
  if (wave < 0 || wave >= kStageWaves) return slots;
  for (int slot = 0; slot < kMonstersPerWave; ++slot) {
    // With monsters in slots 0, 2 and 4 the list is {0, 2, 4}, so the fighter in slot 4 has the
    // sole id 2.
    if (monsters[wave][slot].monsterId != 0) slots.push_back(slot);
  }
  return slots;
}

StageTables::StageTables() : m_stages(kStages), m_groups(kGroups), m_monsters(kMonsters) {}

std::vector<std::string_view> StageTables::tables() { return {kStages, kGroups, kMonsters}; }

PKStageInfo StageTables::stage(int tollgateId) const {
  PKStageInfo info = stageRow(tollgateId);
  readGroups(info, kStageWaves);
  return info;
}

PKStageInfo StageTables::towerFloor(int tollgateId) const {
  PKStageInfo info = stageRow(tollgateId);
  // The later waves keep their group ids from the row, but their slots stay empty.
  readGroups(info, 1);
  return info;
}

PKStageInfo StageTables::groups(const std::vector<int>& groupIds) const {
  PKStageInfo info;
  // Groups beyond the third are ignored, which also keeps the copy inside the array.
  const int waves = std::min(static_cast<int>(groupIds.size()), kStageWaves);
  std::copy_n(groupIds.begin(), waves, info.monsterGroup.begin());
  readGroups(info, waves);
  return info;
}

PKStageInfo StageTables::stageRow(int tollgateId) const {
  const auto row = std::ranges::find(m_stages, tollgateId, [](const JsonRow& stage) { return stage.integer("config_id"); });
  if (row == m_stages.end()) return {};
  return {
      .tollgateId = tollgateId,
      .monsterGroup = {row->integer("monster_group1"), row->integer("monster_group2"), row->integer("monster_group3")},
      .goldCoin = row->integer("gold_coin"),
      .petSoul = row->integer("pet_soul"),
      .petExp = row->integer("pet_exp"),
      .useEnergy = row->integer("use_energy"),
  };
}

void StageTables::readGroups(PKStageInfo& info, int waves) const {
  int matches = 0;
  for (const JsonRow& row : m_groups) {
    const int groupId = row.integer("config_id");
    for (int wave = 0; wave < waves; ++wave) {
      // The search goes on after a match, because one group may serve several waves.
      if (info.monsterGroup[wave] != groupId) continue;
      ++matches;
      for (int slot = 0; slot < kMonstersPerWave; ++slot) {
        // The columns count from 1, the slots from 0.
        info.monsters[wave][slot] = {row.integer("monster_id", slot + 1), row.integer("is_boss", slot + 1) == 1};
      }
    }
    // Counts waves, not rows: with groups 7, 7 and 9, row 7 counts two and row 9 ends the scan.
    // With fewer waves the table is read to its end.
    if (waves == kStageWaves && matches >= kStageWaves) break;
  }
  readMonsters(info);
}

void StageTables::readMonsters(PKStageInfo& info) const {
  for (const JsonRow& row : m_monsters) {
    const int monsterId = row.integer("config_id");
    for (int wave = 0; wave < kStageWaves; ++wave) {
      for (int slot = 0; slot < kMonstersPerWave; ++slot) {
        // A monster that stands in several slots has its row copied to each, so no slot depends on
        // another.
        if (info.monsters[wave][slot].monsterId == monsterId) info.monsterRows[wave][slot] = readMonsterRow(row);
      }
    }
  }
}
