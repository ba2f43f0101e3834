#include "data/TrainerManager.h"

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

void TrainerManager::reComputeAtt() {
  m_bonuses.reset();
  for (int reached = 0; reached < m_level; ++reached) addBonuses(reached + 1);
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
