/*
 * Holds the battle tables as maps by key and hands out pointers to their rows. Loading a table
 * empties it first, and loading skills or buffs also renews the link from each skill to its buff
 * row.
 */
#include "battle/BattleInterface.h"

namespace {

template <class Key, class Row>
const Row* findRow(const std::map<Key, Row>& table, const Key& key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

}  // namespace

BattleInterface* BattleInterface::GetInstance() {
  static BattleInterface tables;
  return &tables;
}

void BattleInterface::purge() { *GetInstance() = {}; }

void BattleInterface::_LoadFormation(const std::vector<Formation>& rows) {
  m_formations.clear();
  for (const Formation& row : rows) m_formations[{row.camp, row.form_id}] = row;
}

void BattleInterface::_LoadBuffTable(const std::vector<BuffData>& rows) {
  m_buffs.clear();
  for (const BuffData& row : rows) m_buffs[row.buff_id] = row;
  // The old buff rows are gone, so the pointers in the skills must be set anew. The skill loader
  // links as well, so the two tables may come in either order.
  linkSkillsToBuffs();
}

void BattleInterface::_LoadSkillTable(const std::vector<SkillData>& rows) {
  m_skills.clear();
  for (const SkillData& row : rows) {
    // Rows of other levels are dropped, so they cannot overwrite the level-1 row under the same
    // id.
    if (row.skill_level == 1) m_skills[row.skill_id] = row;
  }
  linkSkillsToBuffs();
}

void BattleInterface::_LoadMegaDataTable(const std::vector<MegaData>& rows) {
  m_megas.clear();
  for (const MegaData& row : rows) m_megas[row.pet_id] = row;
}

const Formation* BattleInterface::GetFormation(int camp, int slot) const { return findRow(m_formations, {camp, slot}); }

const SkillData* BattleInterface::GetSkillData(int skillId, int /*level*/) const { return findRow(m_skills, skillId); }

const BuffData* BattleInterface::GetBuffData(int buffId) const { return findRow(m_buffs, buffId); }

const MegaData* BattleInterface::GetMegaData(int petId) const { return findRow(m_megas, petId); }

void BattleInterface::linkSkillsToBuffs() {
  for (auto& [id, skill] : m_skills) skill.buffRow = GetBuffData(skill.buff_id);
}
