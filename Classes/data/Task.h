#pragma once

#include <optional>
#include <string>

class JsonRow;
namespace pro_mission {
class MissionInfo;
}

enum FBType : int;

/// What has happened in the game, as the features report it to the tasks.
enum TaskChangeType : int {
  Enum_Task_NormalFB,  ///< Amount: wins or sweeps. Target: the stage.
  Enum_Task_EliteFB,   ///< The same.
  Enum_Task_EquipEnhance,
  Enum_Task_VipLevel,  ///< Amount: the new level.
  Enum_Task_GoldExchange,
  Enum_Task_Lunch,
  Enum_Task_Supper,
  Enum_Task_RaiderFB,  ///< A daily dungeon, reported like any stage.
  Enum_Task_PetDraw,   ///< Amount: pets drawn.
  Enum_Task_PropUse,   ///< A crystal box was opened.
  Enum_Task_Level,     ///< Amount: the new level.
  Enum_Task_ArenaFight,
  Enum_Task_Tower,  ///< Target: the highest floor cleared.
  Enum_Task_Handbook,
  Enum_Task_Stage50k,     ///< A gym was won.
  Enum_Task_GuildSignIn,  ///< Amount: the contribution gained.
};

/// A task's `fin_cond`. Those not named here advance only through the server's list.
enum TaskCondition : int {
  kTaskFree = 0,
  kTaskNormalStages = 1,
  kTaskEliteStages = 2,
  kTaskOneStage = 3,
  kTaskEnhancements = 4,
  kTaskVipLevel = 5,
  kTaskGoldExchanges = 6,
  kTaskLunch = 7,
  kTaskSupper = 8,
  kTaskDailyDungeons = 9,
  kTaskPetDraws = 10,
  kTaskCrystalBoxes = 11,
  kTaskPlayerLevel = 12,
  kTaskArenaFights = 13,
  kTaskTowerFights = 14,
  kTaskTowerFloor80 = 15,
  kTaskTowerFloor79 = 16,
  kTaskGymWins = 18,
  kTaskHandbookPets = 19,
  kTaskHandbookStars = 20,
  kTaskContribution = 21,
};

enum TaskState : int { kTaskLocked = 1, kTaskInProgress, kTaskComplete, kTaskTaken };

/// A task's `is_hide`. With any other value it is never listed.
enum TaskVisibility : int { kShownWhenComplete, kShownWhenOpen, kShownAtMealTime };

/// One task: a row of st_mission, owned by `TaskManager`.
struct TaskConfig {
  int config_id = 0;
  std::string name;
  std::string desc;
  int mission_type = 0;  ///< 1 for a task that is done once; any other is daily.
  int min_level = 0;
  int pre_mission = 0;  ///< The task whose reward must be taken first, or 0.
  int fin_cond = 0;     ///< A `TaskCondition`.
  int param = 0;        ///< The count, stage or level to reach.
  int is_hide = 0;      ///< A `TaskVisibility`.
  int exp = 0;          ///< For each level that the player has.
  int item_type1 = 0;   ///< Two rewards; id 0 is none.
  int item_id1 = 0;
  int item_number1 = 0;
  int item_type2 = 0;
  int item_id2 = 0;
  int item_number2 = 0;

  bool isDaily() const { return mission_type != 1; }
};

/// Where the player stands with one task.
struct TaskInfo {
  int mission_id = 0;
  int status = 0;  ///< A `TaskState`.
  int finish = 0;  ///< The progress so far.

  /// Whether the welfare window lists it now.
  bool isShow() const;
};

/// One report. For `Enum_Task_Handbook` the amount is the number of pets ever owned and the target their stars.
struct TaskEvent {
  TaskChangeType kind;
  int amount = 0;
  int target = 0;
};

TaskConfig readTaskConfig(const JsonRow& row);
void parseTaskInfo(TaskInfo& task, const pro_mission::MissionInfo& info);

/// Counts the event into the progress of an open task, and says whether it completes the task. It consults no store.
bool advanceTask(const TaskConfig& row, int& progress, const TaskEvent& event);
/// What a won or swept stage of that kind counts for: chapters and elite chapters, and the daily dungeons. Other stages
/// count for none, or through a report of their own.
std::optional<TaskChangeType> taskKindOfStage(FBType type);
/// Whether a win of that stage counts as a gym win: only the first gyms' stages do, not every stage of the gym kind.
bool isCountedGymStage(int stageId);
/// Whether the meal that a `TaskCondition` stands for is served in that hour.
bool isMealHour(int condition, int hour);

/// The order of task lists: complete ones first, then by id.
bool sortFun(const TaskInfo* a, const TaskInfo* b);
