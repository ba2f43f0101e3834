/*
 * Follows tasks from locked through in progress and complete to taken. The TaskRules tests call
 * advanceTask directly with one table row, one progress value and one event. The Tasks tests write
 * a mission table, let TaskManager load it, and change states through events, level-ups, the local
 * hour or a server reply. They then read single states or the lists meant for the screen.
 */
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/TaskManager.h"
#include "data/Upcalls.h"
#include "net/msg/mission.pb.h"
#include "tests/data/DataTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class Tasks : public DataTest {
protected:
  static TaskManager& tasks() { return *TaskManager::getInstence(); }
  // The id has to be in the loaded table or in the server's reply, as the result is used without a
  // check.
  static int state(int taskId) { return tasks().findTaskInfo(taskId)->status; }

  void load(const std::string& rows) const {
    writeTable("st_mission", rows);
    tasks().loadJsonFiles();
  }
  // Takes the listing method as a parameter, so the normal and the daily list are read the same
  // way.
  static std::vector<int> listed(void (TaskManager::*list)(std::vector<TaskInfo*>&)) {
    std::vector<TaskInfo*> shown;
    (tasks().*list)(shown);
    std::vector<int> ids;
    for (const TaskInfo* task : shown) ids.push_back(task->mission_id);
    return ids;
  }
};

TEST(TaskRules, EachConditionListensToItsOwnEventsOnly) {
  const std::map<int, std::vector<int>> kindsOfCondition = {
      {1, {0}},  {2, {1}},   {3, {0, 1, 7}}, {4, {2}},   {5, {3}},   {6, {4}},   {7, {5}},   {8, {6}},   {9, {7}},   {10, {8}},
      {11, {9}}, {12, {10}}, {13, {11}},     {14, {12}}, {15, {12}}, {16, {12}}, {18, {14}}, {19, {13}}, {20, {13}}, {21, {15}},
  };
  // The range also covers numbers that the map lacks, such as 0 and 17. No event may complete
  // those.
  for (int condition = 0; condition <= 29; ++condition) {
    TaskConfig row;
    row.fin_cond = condition;
    row.param = 80;
    std::vector<int> completedBy;
    for (int kind = 0; kind <= 16; ++kind) {
      // One short of the goal: a condition that counts gets there with this event, and one that
      // compares a level or floor finds its 80 in the event. A failure therefore means that the
      // condition listened to the wrong kind.
      int progress = 79;
      if (advanceTask(row, progress, {TaskChangeType(kind), 80, 80})) completedBy.push_back(kind);
    }
    EXPECT_EQ(completedBy, kindsOfCondition.contains(condition) ? kindsOfCondition.at(condition) : std::vector<int>())
        << condition;
  }
}

TEST(TaskRules, Thresholds) {
  // Each case starts at progress 1 with a goal of 3. Stage wins add the event's amount, so 1 + 5
  // gives 6 and is not cut at the goal. A player level of 4 meets the goal of 3, but a VIP level
  // of 4 does not. Tower fights need a last value above 0 to count, and gym wins add 1 even when
  // the event says 9.
  const struct {
    TaskCondition condition;
    TaskEvent event;
    bool completes;
    int progress;
  } cases[] = {
      {kTaskNormalStages, {Enum_Task_NormalFB, 1}, false, 2},  {kTaskNormalStages, {Enum_Task_NormalFB, 5}, true, 6},
      {kTaskOneStage, {Enum_Task_NormalFB, 3, 4}, false, 1},   {kTaskVipLevel, {Enum_Task_VipLevel, 4}, false, 1},
      {kTaskPlayerLevel, {Enum_Task_Level, 4}, true, 1},       {kTaskPlayerLevel, {Enum_Task_Level, 2}, false, 1},
      {kTaskTowerFights, {Enum_Task_Tower, 1, 0}, false, 1},   {kTaskTowerFights, {Enum_Task_Tower, 1, 1}, false, 2},
      {kTaskTowerFloor80, {Enum_Task_Tower, 1, 79}, false, 1}, {kTaskTowerFloor79, {Enum_Task_Tower, 1, 79}, true, 1},
      {kTaskTowerFloor79, {Enum_Task_Tower, 1, 78}, false, 1}, {kTaskGymWins, {Enum_Task_Stage50k, 9}, false, 2},
  };
  for (const auto& test : cases) {
    TaskConfig row;
    row.fin_cond = test.condition;
    row.param = 3;
    int progress = 1;
    EXPECT_EQ(advanceTask(row, progress, test.event), test.completes) << "case " << &test - cases;
    EXPECT_EQ(progress, test.progress) << "case " << &test - cases;
  }
}

TEST_F(Tasks, OnlyOpenTasksCountAndCompletionIsAnnouncedOnce) {
  load("[{'config_id': 1, 'fin_cond': 1, 'param': 6}, {'config_id': 2, 'fin_cond': 1, 'param': 6, 'min_level': 9}]");
  tasks().freshTaskState();
  // The first event brings 5 of 6 and the second completes the task at 10. The third finds it no
  // longer open, so progress stays at 10 and no second event is sent.
  for (int sweep = 0; sweep < 3; ++sweep) tasks().taskProcessChange(Enum_Task_NormalFB, 5, 10001);
  EXPECT_THAT(*tasks().findTaskInfo(1), FieldsAre(1, kTaskComplete, 10));
  EXPECT_THAT(*tasks().findTaskInfo(2), FieldsAre(2, kTaskLocked, 0));
  EXPECT_THAT(m_events, ElementsAre(EVENT_NEW_CONTENT));
}

TEST_F(Tasks, ALevelUpUnlocksAndCompletesInOneGo) {
  writeTable("st_const_data", "[{'config_key': 'player_max_level', 'config_value': '9'}]");
  writeTable("st_player_level_config", "[{'exp': 10}, {'exp': 10}, {'exp': 10}]");
  Config::getInstence()->loadJsonFile();
  load(R"([{'config_id': 1, 'min_level': 2, 'fin_cond': 12, 'param': 2}, {'config_id': 2, 'min_level': 3},
           {'config_id': 3, 'pre_mission': 1}, {'config_id': 4, 'pre_mission': 99},
           {'config_id': 5, 'fin_cond': 5, 'param': 4}, {'config_id': 6, 'fin_cond': 5, 'param': 3}])");
  int reported = 0;
  upcalls().reportLevel = [&](int level) { reported = level; };
  profile().nLevel = 1;
  profile().nVIP = 4;

  // Level 2 both unlocks task 1 and is its goal, so the unlocking has to happen before the new
  // level is counted. Task 4 stays locked because its predecessor, 99, does not exist.
  ASSERT_TRUE(profile().addExp(10, false));
  EXPECT_THAT((std::vector{state(1), state(2), state(3), state(4), state(5), state(6)}),
              ElementsAre(kTaskComplete, kTaskLocked, kTaskLocked, kTaskLocked, kTaskComplete, kTaskInProgress));
  EXPECT_EQ(reported, 2);
  EXPECT_THAT(m_events, ElementsAre(EVENT_NEW_CONTENT));

  // A complete predecessor is not enough: task 3 opens once task 1 is taken. The same refresh then
  // also completes it.
  tasks().findTaskInfo(1)->status = kTaskTaken;
  EXPECT_TRUE(tasks().freshTaskState());
  EXPECT_EQ(state(3), kTaskComplete);
}

TEST_F(Tasks, MealsAreListedAheadOfTheirHoursAndServedWithinThem) {
  // The meals' numbers are also their ids in the table below, so they can be compared with what
  // the list returns.
  constexpr int kLunch = 1, kSupper = 2, kNone = 0;
  // Has to run before the first load: it checks the answer while there are no tasks.
  EXPECT_FALSE(tasks().isGetLunch());
  const int hours[][3] = {{11, kLunch, kNone},  {12, kLunch, kLunch},   {13, kLunch, kLunch},   {14, kSupper, kNone},
                          {17, kSupper, kNone}, {18, kSupper, kSupper}, {19, kSupper, kSupper}, {20, kNone, kNone}};
  for (const auto& [hour, shown, served] : hours) {
    SCOPED_TRACE(hour);
    // At half past, so the row for 13 still falls within lunch and the row for 14 is already past
    // it.
    setLocalTime(5, 1, hour, 30);
    load("[{'config_id': 1, 'fin_cond': 7, 'is_hide': 2}, {'config_id': 2, 'fin_cond': 8, 'is_hide': 2}]");
    EXPECT_TRUE(tasks().isGetSupper());
    EXPECT_FALSE(tasks().freshTaskState()) << "unlocking a meal does not yet serve it";
    tasks().freshTaskState();
    EXPECT_FALSE(tasks().isGetSupper());
    EXPECT_EQ(listed(&TaskManager::getDayTasks), shown == kNone ? std::vector<int>() : std::vector{shown});
    // A meal outside its hours stays in progress even when it is not listed, as both do at 20.
    for (const int meal : {kLunch, kSupper}) EXPECT_EQ(state(meal), meal == served ? kTaskComplete : kTaskInProgress);
  }
}

TEST_F(Tasks, ListsTheServersStatesWithTheCompleteOnesFirst) {
  load(R"([{'config_id': 3, 'mission_type': 1}, {'config_id': 4, 'mission_type': 1},
           {'config_id': 5, 'mission_type': 1, 'is_hide': 1}, {'config_id': 6, 'mission_type': 1, 'is_hide': 1},
           {'config_id': 7, 'mission_type': 1, 'is_hide': 1}, {'config_id': 8, 'mission_type': 1, 'is_hide': 3},
           {'config_id': 9, 'mission_type': 1, 'is_hide': 1}])");
  pro_mission::SMissionList reply;
  const auto add = [&](int id, TaskState status) {
    pro_mission::MissionInfo& info = *reply.add_mission_infos();
    info.set_mission_id(id);
    info.set_status(status);
  };
  // The replies come out of order on purpose, because the list has to sort by state and then by
  // id.
  for (const int id : {7, 3, 8}) add(id, kTaskComplete);
  for (const int id : {9, 5, 4}) add(id, kTaskInProgress);
  add(6, kTaskTaken);
  tasks().setTaskInfos(reply.mission_infos());
  // Task 4 is missing because with is_hide 0 a task shows up once it is complete, as 3 does. With
  // is_hide 1 it is also listed in progress. Task 8, with is_hide 3, stays out though complete,
  // and so does 6, which is taken.
  EXPECT_THAT(listed(&TaskManager::getNormalTasks), ElementsAre(3, 7, 5, 9));
  EXPECT_TRUE(tasks().hasComTask());
  EXPECT_FALSE(tasks().hasComDayActive());

  // A task that the table lacks counts as a daily one.
  reply.Clear();
  add(99, kTaskComplete);
  tasks().resetTaskInfos();
  tasks().setTaskInfos(reply.mission_infos());
  EXPECT_THAT(listed(&TaskManager::getNormalTasks), IsEmpty());
  EXPECT_THAT(listed(&TaskManager::getDayTasks), ElementsAre(99));
  EXPECT_TRUE(tasks().hasCompleteTask());
}

}  // namespace
