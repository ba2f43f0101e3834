#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/ConfigTable.h"
#include "data/Singleton.h"

/// As a stage argument: the stage that the player has opened or is fighting.
inline constexpr int kCurrentStage = 0;
/// Normal and elite stages are numbered from one above these, which themselves stand for "none yet".
inline constexpr int kNormalStageBase = 10000;
inline constexpr int kEliteStageBase = 20000;
inline constexpr int kNormalStagesPerChapter = 16;
inline constexpr int kEliteStagesPerChapter = 6;

/// One stage (tollgate): its row of st_tollgate and the player's progress on it.
struct tagTollgateInfo {
  int play_times = 0;
  int max_star = 0;    ///< 0 until the stage is passed.
  int nBuyNumber = 0;  ///< Attempts bought.
  int chapter_id = 0;
  int type = 0;
  int use_energy = 0;
  int is_critical = 0;
  int pet_exp = 0;
  int pet_soul = 0;
  int gold_coin = 0;
  int icon_id = 0;
  std::string name;
  std::string desc;
};

/// Selects a field of `tagTollgateInfo`.
enum EnumTollgate : int {
  Enum_play_times = 1,
  Enum_max_star,
  Enum_chapter_id,
  Enum_type,
  Enum_use_energy,
  Enum_nBuyNumber,
  Enum_pet_exp,
  Enum_pet_soul,
  Enum_gold_coin,
  Enum_icon_id,
};

/// The kind of dungeon (FB, fuben) that a stage belongs to. Scripts know the numbered names.
enum FBType : int {
  Enum_FB_type_0,
  Enum_FB_type_1,
  Enum_FB_type_2,
  Enum_FB_type_3,
  Enum_FB_type_4,
  Enum_FB_type_5,
  Enum_FB_type_6,
  Enum_FB_type_7,
  Enum_FB_type_8,
  Enum_FB_type_9,
  Enum_FB_type_10,

  kFBNormal = Enum_FB_type_1,
  kFBElite = Enum_FB_type_2,
  kFBDaily = Enum_FB_type_3,
  kFBGym = Enum_FB_type_4,
  kFBTower = Enum_FB_type_6,
  kFBLegendary = Enum_FB_type_8,
};

/// One monster of a stage's last wave.
struct tagMonsterInfo {
  int pet_id = 0;
  int advance_level = 0;
  int strive = 0;
  int level = 0;
};

/// The stage tables and the player's progress through them. It loads the tables on first use and lives until the return to the
/// login scene. A stage that the table lacks gets a blank record.
class CGlodalTollgate {
public:
  static CGlodalTollgate* GetInstance() { return Singleton<CGlodalTollgate>::get(); }
  static bool isNull() { return !Singleton<CGlodalTollgate>::exists(); }
  static void purge() { Singleton<CGlodalTollgate>::purge(); }
  CGlodalTollgate();

  int GetTollgateId() const { return m_currentStage; }
  void SetTollgateId(int stage) { m_currentStage = stage; }
  /// The stage that the chapter map opens at.
  int GetGotoTollgateId() const { return m_gotoStage; }
  void SetGotoTollgateId(int stage) { m_gotoStage = stage; }
  /// The server's weekday.
  int GetWeek() const { return m_weekday; }
  void SetWeek(int day) { m_weekday = day; }
  /// A number that scripts keep here.
  int GetSweep() const { return m_sweep; }
  void SetSweep(int value) { m_sweep = value; }

  void SetTollgate(int stage, int playTimes, int maxStar);
  int GetData(EnumTollgate selector, int stage = kCurrentStage) { return GetDataEx(selector, stage); }
  void SetData(EnumTollgate selector, int value, int stage = kCurrentStage) { SetDataEx(selector, value, stage); }
  int GetDataEx(EnumTollgate selector, int stage);
  /// Storing the stars runs `UpdateShow` first.
  void SetDataEx(EnumTollgate selector, int value, int stage);
  const std::string& GetTollgateName(int stage = kCurrentStage) { return record(stage).name; }
  const std::string& GetTollgateDesc(int stage = kCurrentStage) { return record(stage).desc; }
  FBType GetFBType(int stage = kCurrentStage);
  bool isElite(int stage = kCurrentStage) { return GetFBType(stage) == kFBElite; }
  bool isCritical(int stage = kCurrentStage) { return record(stage).is_critical == 1; }
  std::vector<tagMonsterInfo> getMonsterInfo(int stage) const { return *m_monsters.get(resolve(stage)); }

  /// Whether the player has passed this normal or elite stage.
  bool isCanChallenge(int stage);
  /// Whether the current stage has an attempt left, and more than `count` sweeps are. These two tell the player when not.
  bool isCanPK();
  bool isCanSweep(int count = 0);
  /// The furthest stage that the player may enter.
  int GetCanUseTollgate();
  int GetCanUseTollgateElite();

  /// Whether the chapter's star reward is taken.
  bool GetRewardState(bool elite, int chapter) const { return *m_rewardTaken[elite].get(chapter); }
  void SetRewardState(bool elite, int chapter, bool taken) { m_rewardTaken[elite].set(chapter, taken); }
  /// Whether the chapter is passed, so that its map leads on to the next.
  bool GetChapterShow(int chapter, bool elite) const { return *m_chapterPassed[elite].get(chapter); }
  void SetChapterShow(int chapter, bool shown, bool elite) { m_chapterPassed[elite].set(chapter, shown); }
  /// Marks the chapter as passed if this is the first win of its last stage.
  void UpdateShow(int stage);

  /// The player level that a stage of st_limit_gate needs.
  int GetMaxLV(int stage = kCurrentStage) const { return *m_entryLevels.get(resolve(stage)); }
  /// The daily attempts that a row of st_limit_gate allows.
  int GetMaxTimes(int row) const { return m_limitGates[row].integer("max_times"); }

  /// Stages by slot from 0, attempts used and attempts allowed. VK is the first daily dungeon, QM the second,
  /// DG a gym (daoguan) by its index from 1, and QXRN the legendary-creature dungeon.
  int getTollgateVKD_id(int slot) const;
  int getTollgateQMD_id(int slot) const;
  int GetVKTimes() const { return attemptsOn(m_firstDailyStages); }
  int GetQMTimes() const { return attemptsOn(m_secondDailyStages); }
  int GetDGTimes(int gym) const;
  int GetQXRNTimes() const;
  int GetVKMaxTimes() const;
  int GetQMMaxTimes() const;
  int GetDGMaxTimes(int gym) const;
  int GetQXRNMaxTimes() const;

private:
  void loadStages(const DataTable& stages);
  void loadLimitGates();
  void loadMonsters(const DataTable& stages);

  int resolve(int stage) const { return stage == kCurrentStage ? m_currentStage : stage; }
  tagTollgateInfo& record(int stage) { return m_stages[resolve(stage)]; }
  int attemptsOn(const std::vector<int>& stages) const;

  std::map<int, tagTollgateInfo> m_stages;
  ConfigTable<std::vector<tagMonsterInfo>> m_monsters;
  DataTable m_chapters;
  DataTable m_limitGates;
  ConfigTable<int> m_entryLevels;
  std::vector<int> m_firstDailyStages;
  std::vector<int> m_secondDailyStages;
  /// Normal, then elite.
  ConfigTable<bool> m_rewardTaken[2];
  ConfigTable<bool> m_chapterPassed[2];

  int m_currentStage = 0;
  int m_gotoStage = 0;
  int m_weekday = 0;
  int m_sweep = 0;
};
