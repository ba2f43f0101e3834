/*
 * Holds the rules for single tasks: reading a row, counting an event towards it, and deciding when
 * it is listed and how it sorts. `TaskManager` owns the records and feeds them through
 * `advanceTask`, which works only on its arguments. `isShow` is the exception, as it looks up its
 * row in `TaskManager` and the hour in `TimeSyn`.
 */
#include "data/Task.h"

#include <utility>

#include "data/GlodalTollgate.h"
#include "data/JsonRow.h"
#include "data/TaskManager.h"
#include "data/TimeSyn.h"
#include "net/msg/mission.pb.h"

namespace {

constexpr int kFirstLunchHour = 12;
constexpr int kLastLunchHour = 13;
constexpr int kFirstSupperHour = 18;
constexpr int kLastSupperHour = 19;
constexpr int kTopFloor = 80;

/// A meal is listed from the end of the one before, so that the player sees it coming.
bool isNextMeal(int condition, int hour) {
  // Lunch is listed from midnight to 13:59 and supper from 14:00 to 19:59; from 20:00 neither is.
  if (condition == kTaskLunch) return hour <= kLastLunchHour;
  return condition == kTaskSupper && hour > kLastLunchHour && hour <= kLastSupperHour;
}

bool isStageWin(TaskChangeType kind) {
  return kind == Enum_Task_NormalFB || kind == Enum_Task_EliteFB || kind == Enum_Task_RaiderFB;
}

}  // namespace

bool TaskInfo::isShow() const {
  if (status != kTaskInProgress && status != kTaskComplete) return false;
  // An id without a row gets a blank one, whose `is_hide` of 0 means that it is shown when
  // complete.
  const TaskConfig& row = *TaskManager::getInstence()->getTaskConfig(mission_id);
  switch (row.is_hide) {
    case kShownWhenComplete: return status == kTaskComplete;
    case kShownWhenOpen: return true;
    // The hour decides here, not the status: a lunch that is complete but not taken leaves the
    // list at 14:00.
    case kShownAtMealTime: return isNextMeal(row.fin_cond, TimeSyn::getInstence()->localHour());
    default: return false;
  }
}

// Designated initializers must follow the order in which `TaskConfig` declares its fields, so a
// new column goes in the same place in both.
TaskConfig readTaskConfig(const JsonRow& row) {
  return {
      .config_id = row.integer("config_id"),
      .name = row.text("name"),
      .desc = row.text("desc"),
      .mission_type = row.integer("mission_type"),
      .min_level = row.integer("min_level"),
      .pre_mission = row.integer("pre_mission"),
      .fin_cond = row.integer("fin_cond"),
      .param = row.integer("param"),
      .is_hide = row.integer("is_hide"),
      .exp = row.integer("exp"),
      .item_type1 = row.integer("item_type1"),
      .item_id1 = row.integer("item_id1"),
      .item_number1 = row.integer("item_number1"),
      .item_type2 = row.integer("item_type2"),
      .item_id2 = row.integer("item_id2"),
      .item_number2 = row.integer("item_number2"),
  };
}

// Replaces the whole record, so progress that the client counted itself gives way to the server's
// figure.
void parseTaskInfo(TaskInfo& task, const pro_mission::MissionInfo& info) {
  task = {info.mission_id(), info.status(), info.finish()};
}

bool advanceTask(const TaskConfig& row, int& progress, const TaskEvent& event) {
  // Stores the new total even when it falls short. With param 5 and progress 3, an amount of 1
  // stores 4 and returns false; an amount of 2 stores 5 and returns true.
  const auto reaches = [&](int total) { return (progress = total) >= row.param; };
  // The kind is compared first, so an event of another kind leaves the progress untouched.
  const auto counts = [&](TaskChangeType kind) { return event.kind == kind && reaches(progress + event.amount); };
  switch (row.fin_cond) {
    case kTaskNormalStages: return counts(Enum_Task_NormalFB);
    case kTaskEliteStages: return counts(Enum_Task_EliteFB);
    case kTaskOneStage: return isStageWin(event.kind) && event.target == row.param;
    case kTaskEnhancements: return counts(Enum_Task_EquipEnhance);
    // A VIP task asks for exactly its level, while the player level task below accepts any level
    // from `param` up.
    case kTaskVipLevel: return event.kind == Enum_Task_VipLevel && event.amount == row.param;
    case kTaskGoldExchanges: return counts(Enum_Task_GoldExchange);
    case kTaskLunch: return event.kind == Enum_Task_Lunch;
    case kTaskSupper: return event.kind == Enum_Task_Supper;
    case kTaskDailyDungeons: return counts(Enum_Task_RaiderFB);
    case kTaskPetDraws: return counts(Enum_Task_PetDraw);
    case kTaskCrystalBoxes: return counts(Enum_Task_PropUse);
    case kTaskPlayerLevel: return event.kind == Enum_Task_Level && event.amount >= row.param;
    case kTaskArenaFights: return counts(Enum_Task_ArenaFight);
    // The floor is tested before counting, so a report without a cleared floor adds nothing to the
    // progress.
    case kTaskTowerFights: return event.target >= 1 && counts(Enum_Task_Tower);
    case kTaskTowerFloor80: return event.kind == Enum_Task_Tower && event.target >= kTopFloor;
    case kTaskTowerFloor79: return event.kind == Enum_Task_Tower && event.target >= kTopFloor - 1;
    // Adds one for each report, whatever its amount.
    case kTaskGymWins: return event.kind == Enum_Task_Stage50k && reaches(progress + 1);
    // Handbook events carry totals, so they replace the progress; adding them would count the same
    // pets again with every report.
    case kTaskHandbookPets: return event.kind == Enum_Task_Handbook && reaches(event.amount);
    case kTaskHandbookStars: return event.kind == Enum_Task_Handbook && reaches(event.target);
    case kTaskContribution: return counts(Enum_Task_GuildSignIn);
    default: return false;
  }
}

std::optional<TaskChangeType> taskKindOfStage(FBType type) {
  switch (type) {
    case kFBNormal: return Enum_Task_NormalFB;
    case kFBElite: return Enum_Task_EliteFB;
    case kFBDaily: return Enum_Task_RaiderFB;
    default: return std::nullopt;
  }
}

bool isCountedGymStage(int stageId) {
  constexpr int kFirstCountedStage = 50001;
  constexpr int kLastCountedStage = 50054;
  return stageId >= kFirstCountedStage && stageId <= kLastCountedStage;
}

// Both ends are inclusive: lunch runs from 12:00 to 13:59 and supper from 18:00 to 19:59. Any
// other condition gives false, which lets `nextState` ask for every open task.
bool isMealHour(int condition, int hour) {
  if (condition == kTaskLunch) return hour >= kFirstLunchHour && hour <= kLastLunchHour;
  return condition == kTaskSupper && hour >= kFirstSupperHour && hour <= kLastSupperHour;
}

bool sortFun(const TaskInfo* a, const TaskInfo* b) {
  // False sorts before true, so the negated test puts complete tasks first. The pair also gives
  // the strict ordering that sorting requires.
  const auto rank = [](const TaskInfo& task) { return std::pair(task.status != kTaskComplete, task.mission_id); };
  return rank(*a) < rank(*b);
}
