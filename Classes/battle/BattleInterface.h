#pragma once

#include <map>
#include <utility>
#include <vector>

#include "battle/TableRows.h"

/// The four battle tables, for the simulation and the battle screen. `BattleInfoTable` fills them at login.
/// A row stays where it is until its table is loaded again or purged.
class BattleInterface {
public:
  static BattleInterface* GetInstance();
  static void purge();

  /// Each of these replaces one table. Of two rows with the same key the later one counts.
  void _LoadFormation(const std::vector<Formation>& rows);
  void _LoadBuffTable(const std::vector<BuffData>& rows);
  void _LoadSkillTable(const std::vector<SkillData>& rows);
  void _LoadMegaDataTable(const std::vector<MegaData>& rows);

  /// The look-ups give null for a row that is missing.
  const Formation* GetFormation(int camp, int slot) const;
  /// Always the level-1 row: the server fights with that one, whatever the level.
  const SkillData* GetSkillData(int skillId, int level = 1) const;
  const BuffData* GetBuffData(int buffId) const;
  const MegaData* GetMegaData(int petId) const;

private:
  void linkSkillsToBuffs();

  std::map<std::pair<int, int>, Formation> m_formations;
  std::map<int, SkillData> m_skills;
  std::map<int, BuffData> m_buffs;
  std::map<int, MegaData> m_megas;
};
