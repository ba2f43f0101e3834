#include "data/TrainerManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "data/DataTable.h"

TrainerManager::TrainerManager() {
  for (const JsonRow& row : DataTable("AllData/st_trainer_enhance.json")) {
    m_rows[row.integer("level")] = {
        .level = row.integer("level"),
        .gold_coin = row.integer("gold_coin"),
        .potential = row.integer("potential"),
        .attr_type1 = row.integer("attr_type1"),
        .attr_value1 = row.integer("attr_value1"),
        .attr_type2 = row.integer("attr_type2"),
        .attr_value2 = row.integer("attr_value2"),
    };
  }
}

void TrainerManager::setCurTrainLv(int level) {
  m_level = level;
  reComputeAtt();
}

// Every level beyond the table adds its last row once more. Those are counted rather than walked, so that a level of billions
// from a lying server neither stalls the game nor overflows: each sum stops at the limits of an int.
void TrainerManager::reComputeAtt() {
  std::array<std::int64_t, kAttrTypeCount + 1> sums{};
  const auto addRow = [&](int level, std::int64_t times) {
    const st_trainer_enhance& row = *getTrainerEnhanceConfig(level);
    for (const auto& [type, value] : {std::pair{row.attr_type1, row.attr_value1}, {row.attr_type2, row.attr_value2}}) {
      if (type >= ATTR_HP && type <= kAttrTypeCount) sums[type] += std::clamp<std::int64_t>(value * times, INT_MIN, INT_MAX);
    }
  };
  const int inTable = std::min(m_level, static_cast<int>(m_rows.size()));
  for (int reached = 1; reached <= inTable; ++reached) addRow(reached, 1);
  const int rowCount = static_cast<int>(m_rows.size());
  if (m_level > rowCount) addRow(rowCount, m_level - rowCount);

  m_bonuses.reset();
  for (int type = ATTR_HP; type <= kAttrTypeCount; ++type) {
    m_bonuses.addAttr(Attribute{type, static_cast<int>(std::clamp<std::int64_t>(sums[type], INT_MIN, INT_MAX))});
  }
}

st_trainer_enhance* TrainerManager::getTrainerEnhanceConfig(int level) {
  const int rowCount = static_cast<int>(m_rows.size());
  return &m_rows[level < 0 || level > rowCount ? rowCount : level];
}

void TrainerManager::addBonuses(int level) {
  const st_trainer_enhance& row = *getTrainerEnhanceConfig(level);
  m_bonuses.addAttr(Attribute{row.attr_type1, row.attr_value1});
  m_bonuses.addAttr(Attribute{row.attr_type2, row.attr_value2});
}
