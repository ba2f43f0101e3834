/*
 * Joins the stage, chapter, gate and monster tables by stage number, and works out from them which
 * stages are open and how many attempts are used. The constructor loads the tables; progress is
 * then written through `SetTollgate` and `SetDataEx`. Lookups by stage go through `resolve`, so
 * stage 0 follows whatever `SetTollgateId` last stored. How far the player has got is read from
 * the profile, not from the stars kept here.
 */
#include "data/GlodalTollgate.h"

#include <algorithm>

#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/MapLookup.h"
#include "data/Upcalls.h"
#include "engine/core/Log.h"

namespace {

/// The `type` column of st_tollgate, and "gate_type" of st_limit_gate.
enum StageType : int {
  kNormal = 1,
  kElite = 2,
  kFirstDaily = 3,
  kTowerFloor = 4,
  kFirstGym = 5,
  kLastGym = 10,
  kSecondDaily = 13,
  kLegendary = 14,
};

/// st_limit_gate is read by position: the gyms follow the second daily dungeon.
constexpr int kFirstDailyRow = 0;
constexpr int kSecondDailyRow = 1;
constexpr int kLegendaryRow = 8;
constexpr int kGateSlots = 8;
constexpr int kLegendarySlots = 4;

constexpr int kMonsterSlots = 5;
constexpr int kCriticalStageAttempts = 3;
/// The stage whose first win some channels want to hear of.
constexpr int kReportedStage = 10020;

using StageField = int tagTollgateInfo::*;

// Maps a selector to a member pointer, so that one reader and one writer serve the numeric fields
// listed here. Any other value gives null, which `GetDataEx` turns into 0 and `SetDataEx` ignores.
StageField fieldOf(EnumTollgate selector) {
  switch (selector) {
    case Enum_play_times: return &tagTollgateInfo::play_times;
    case Enum_max_star: return &tagTollgateInfo::max_star;
    case Enum_chapter_id: return &tagTollgateInfo::chapter_id;
    case Enum_type: return &tagTollgateInfo::type;
    case Enum_use_energy: return &tagTollgateInfo::use_energy;
    case Enum_nBuyNumber: return &tagTollgateInfo::nBuyNumber;
    case Enum_pet_exp: return &tagTollgateInfo::pet_exp;
    case Enum_pet_soul: return &tagTollgateInfo::pet_soul;
    case Enum_gold_coin: return &tagTollgateInfo::gold_coin;
    case Enum_icon_id: return &tagTollgateInfo::icon_id;
  }
  return nullptr;
}

tagTollgateInfo readStage(const JsonRow& row) {
  return {
      .chapter_id = row.integer("chapter_id"),
      .type = row.integer("type"),
      .use_energy = row.integer("use_energy"),
      .is_critical = row.integer("is_critical"),
      .pet_exp = row.integer("pet_exp"),
      .pet_soul = row.integer("pet_soul"),
      .gold_coin = row.integer("gold_coin"),
      .icon_id = row.integer("icon_id"),
      .name = row.text("name"),
      .desc = row.text("desc"),
  };
}

tagMonsterInfo readMonster(const JsonRow& row) {
  return {row.integer("pet_id"), row.integer("advance_level"), row.integer("strive"), row.integer("level")};
}

std::vector<int> stagesOf(const JsonRow& gate, int slots = kGateSlots) {
  std::vector<int> stages;
  for (int slot = 1; slot <= slots; ++slot) stages.push_back(gate.integer("tollgate_id", slot));
  return stages;
}

int stageAt(const std::vector<int>& stages, int slot) { return slot >= 0 && slot < std::ssize(stages) ? stages[slot] : 0; }

int lastChapter() { return Config::getInstence()->getConstDataInt("chapter_max"); }
// With `chapter_max` at 10 this is 10000 + 16 * 10 = 10160, and the elite counterpart is 20000 + 6
// * 10 = 20060.
int lastNormalStage() { return kNormalStageBase + kNormalStagesPerChapter * lastChapter(); }
int lastEliteStage() { return kEliteStageBase + kEliteStagesPerChapter * lastChapter(); }
int nextNormalStage() { return std::min(profile().nGuanKaId + 1, lastNormalStage()); }

bool refuse(std::string_view messageKey) {
  showStoreMessage(messageKey);
  return false;
}

}  // namespace

// `loadStages` checks chapters against `m_chapters`, so that table must be read first. The stage
// table serves two loaders and is dropped afterwards.
CGlodalTollgate::CGlodalTollgate() : m_chapters("AllData/st_chapter.json"), m_limitGates("AllData/st_limit_gate.json") {
  const DataTable stages("AllData/st_tollgate.json", "AllData/st_tollgate.jso  False!");
  loadStages(stages);
  loadLimitGates();
  loadMonsters(stages);
}

void CGlodalTollgate::loadStages(const DataTable& stages) {
  for (const JsonRow& row : stages) {
    const int id = row.integer("config_id");
    const tagTollgateInfo stage = readStage(row);
    // Only a stage of the normal chapter maps names a row of st_chapter.
    const bool needsChapter = m_chapters.isLoaded() && id > kNormalStageBase && id < kEliteStageBase && stage.type == kNormal;
    if (needsChapter && (stage.chapter_id < 1 || stage.chapter_id > m_chapters.size())) {
      engine::log("Skipped stage %d: there is no chapter %d", id, stage.chapter_id);
    } else {
      m_stages[id] = stage;
    }
  }
}

// Files entry levels by stage and gathers the stages of both daily dungeons in slot order, which
// `getTollgateVKD_id` and `getTollgateQMD_id` rely on.
void CGlodalTollgate::loadLimitGates() {
  for (const JsonRow& gate : m_limitGates) {
    const int type = gate.integer("gate_type");
    for (int slot = 1; slot <= kGateSlots; ++slot) {
      const int stage = gate.integer("tollgate_id", slot);
      m_entryLevels.set(stage, gate.integer("min_level", slot));
      if (type == kFirstDaily) m_firstDailyStages.push_back(stage);
      if (type == kSecondDaily) m_secondDailyStages.push_back(stage);
    }
  }
}

// Follows a stage's `monster_group3` to a group, the group's five slots to monster ids, and each
// id to its rows in st_monster. An id may have several rows, and they all join the group.
void CGlodalTollgate::loadMonsters(const DataTable& stages) {
  std::map<int, std::vector<tagMonsterInfo>> monstersById;
  for (const JsonRow& row : DataTable("AllData/st_monster.json"))
    monstersById[row.integer("config_id")].push_back(readMonster(row));

  std::map<int, std::vector<tagMonsterInfo>> groups;
  for (const JsonRow& row : DataTable("AllData/st_monster_group.json")) {
    std::vector<tagMonsterInfo> group;
    for (int slot = 1; slot <= kMonsterSlots; ++slot) {
      if (const int id = row.integer("monster_id", slot)) std::ranges::copy(monstersById[id], std::back_inserter(group));
    }
    // If a group id occurs twice, the first row wins.
    groups.try_emplace(row.integer("config_id"), std::move(group));
  }

  for (const JsonRow& row : stages) {
    if (const auto* group = findRecord(groups, row.integer("monster_group3"))) m_monsters.set(row.integer("config_id"), *group);
  }
}

// Writes the stars without `UpdateShow`, so progress restored this way marks no chapter as passed.
void CGlodalTollgate::SetTollgate(int stage, int playTimes, int maxStar) {
  record(stage).play_times = playTimes;
  record(stage).max_star = maxStar;
}

int CGlodalTollgate::GetDataEx(EnumTollgate selector, int stage) {
  stage = resolve(stage);
  const StageField field = fieldOf(selector);
  // The two base numbers mean that nothing is passed yet, so they read as 0 and get no record
  // here.
  return field && stage != kNormalStageBase && stage != kEliteStageBase ? record(stage).*field : 0;
}

void CGlodalTollgate::SetDataEx(EnumTollgate selector, int value, int stage) {
  // `UpdateShow` recognises a first win by the stored stars still being 0, so it has to run before
  // the new value lands.
  if (selector == Enum_max_star) UpdateShow(stage);
  if (const StageField field = fieldOf(selector)) record(stage).*field = value;
}

FBType CGlodalTollgate::GetFBType(int stage) {
  const int type = record(stage).type;
  switch (type) {
    case kNormal: return kFBNormal;
    case kElite: return kFBElite;
    case kFirstDaily:
    case kSecondDaily: return kFBDaily;
    case kTowerFloor: return kFBTower;
    case kLegendary: return kFBLegendary;
    // The dungeons of events and scripts are known by number only.
    case 11: return Enum_FB_type_5;
    case 12: return Enum_FB_type_7;
    case 20: return Enum_FB_type_9;
    case 21: return Enum_FB_type_10;
    default: return type >= kFirstGym && type <= kLastGym ? kFBGym : Enum_FB_type_0;
  }
}

bool CGlodalTollgate::isCanChallenge(int stage) {
  stage = resolve(stage);
  switch (GetFBType(stage)) {
    case kFBNormal: return stage > kNormalStageBase && stage <= profile().nGuanKaId;
    case kFBElite: return stage > kEliteStageBase && stage <= profile().nGuanKaIdElite;
    default: return false;
  }
}

bool CGlodalTollgate::isCanPK() {
  // `play_times` counts attempts used, so a critical stage refuses the fourth and another stage
  // the second.
  const int attempts = isCritical() ? kCriticalStageAttempts : 1;
  return GetData(Enum_play_times) < attempts || refuse("Number_of_finished");
}

// `isCanPK` comes first, so a player short of both sees one message. The sweep test is strict:
// with `count` at 4, 5 sweeps pass and 4 do not.
bool CGlodalTollgate::isCanSweep(int count) { return isCanPK() && (profile().nSweep > count || refuse("sweep_not_enough")); }

int CGlodalTollgate::GetCanUseTollgate() {
  const int next = nextNormalStage();
  // Chapters count from 1 and table rows from 0. With stage 10016 passed the next is 10017; if its
  // chapter asks for level 15 and the player has 14, the answer stays 10016.
  const int neededLevel = m_chapters[GetData(Enum_chapter_id, next) - 1].integer("level");
  return profile().nLevel < neededLevel ? next - 1 : next;
}

// Elite progress trails normal progress. If stages fill chapters in order, 20006 passed makes
// 20007 of chapter 2 the next, and it opens when the next normal stage is in chapter 3, so after
// 10032.
int CGlodalTollgate::GetCanUseTollgateElite() {
  if (profile().nGuanKaId <= kNormalStageBase) return kEliteStageBase;
  const int next = std::min(profile().nGuanKaIdElite + 1, lastEliteStage());
  const int chapter = GetData(Enum_chapter_id, next);
  const int normalChapter = GetData(Enum_chapter_id, nextNormalStage());
  // An elite chapter opens once the normal stages have left it, which they never do in the last.
  const bool isOpen = chapter < normalChapter || (chapter == lastChapter() && normalChapter == lastChapter());
  return isOpen ? next : profile().nGuanKaIdElite;
}

void CGlodalTollgate::UpdateShow(int stage) {
  stage = resolve(stage);
  // Stars already stored mean an earlier win, so neither the report nor the mark is repeated.
  if (record(stage).max_star != 0) return;
  if (stage == kReportedStage) upcalls().passTollgate();

  const bool elite = isElite(stage);
  if (!elite && GetFBType(stage) != kFBNormal) return;
  const int chapter = record(stage).chapter_id;
  // The final stage may have no successor to compare with, so it is matched by number. Elsewhere a
  // different `chapter_id` in the next record shows the end: 10016 in chapter 1 before 10017 in
  // chapter 2 marks chapter 1.
  if (stage == (elite ? lastEliteStage() : lastNormalStage())) {
    SetChapterShow(lastChapter(), true, elite);
  } else if (chapter != record(stage + 1).chapter_id) {
    SetChapterShow(chapter, true, elite);
  }
}

int CGlodalTollgate::getTollgateVKD_id(int slot) const { return stageAt(m_firstDailyStages, slot); }
int CGlodalTollgate::getTollgateQMD_id(int slot) const { return stageAt(m_secondDailyStages, slot); }

// Gym 1 reads row 1 + 1 = 2 and gym 6 reads row 7, just before the legendary row.
int CGlodalTollgate::GetDGTimes(int gym) const { return attemptsOn(stagesOf(m_limitGates[kSecondDailyRow + gym])); }
int CGlodalTollgate::GetQXRNTimes() const { return attemptsOn(stagesOf(m_limitGates[kLegendaryRow], kLegendarySlots)); }

int CGlodalTollgate::GetVKMaxTimes() const { return GetMaxTimes(kFirstDailyRow); }
int CGlodalTollgate::GetQMMaxTimes() const { return GetMaxTimes(kSecondDailyRow); }
int CGlodalTollgate::GetDGMaxTimes(int gym) const { return GetMaxTimes(kSecondDailyRow + gym); }
int CGlodalTollgate::GetQXRNMaxTimes() const { return GetMaxTimes(kLegendaryRow); }

// Adds up `play_times`. A stage without a record counts as 0, and looking it up inserts none, as
// `record` would.
int CGlodalTollgate::attemptsOn(const std::vector<int>& stages) const {
  int attempts = 0;
  for (const int stage : stages) {
    if (const tagTollgateInfo* info = findRecord(m_stages, stage)) attempts += info->play_times;
  }
  return attempts;
}
