/*
 * Keeps the task rows and the player's state for each in two maps with the same ids. Loading fills
 * both, the server's lists overwrite states, and `taskProcessChange` moves open tasks on between
 * lists. `freshTaskState` opens locked tasks and completes meals by the clock. Nothing here marks
 * a task as taken by itself; that comes in with the server's list or through the pointers handed
 * out.
 */
#include "data/TaskManager.h"

#include <algorithm>

#include "data/DataTable.h"
#include "data/GlobalPetMap.h"
#include "data/GlobalUserInfo.h"
#include "data/TimeSyn.h"
#include "data/Upcalls.h"
#include "net/msg/mission.pb.h"

namespace {

TaskEvent handbookTotals() {
  const CCGlobalPetMap* handbook = CCGlobalPetMap::GetInstance();
  return {Enum_Task_Handbook, handbook->getTotalActiveNum(), handbook->getTotalActiveStars()};
}

}  // namespace

void TaskManager::loadJsonFiles() {
  // Emptied first, so that a second load keeps no row or state from the first.
  clearMaps();
  for (const JsonRow& row : DataTable("AllData/st_mission.json")) {
    const int id = row.integer("config_id");
    m_rows[id] = readTaskConfig(row);
    m_states[id] = {id, kTaskLocked};
  }
}

void TaskManager::clearMaps() {
  m_rows.clear();
  m_states.clear();
}

void TaskManager::setTaskInfos(const google::protobuf::RepeatedPtrField<pro_mission::MissionInfo>& infos) {
  // Tasks that the list does not name keep their state, and an id that is new to the map gets an
  // entry.
  for (const pro_mission::MissionInfo& info : infos) parseTaskInfo(m_states[info.mission_id()], info);
}

void TaskManager::resetTaskInfos() {
  for (auto& [id, task] : m_states) task = {task.mission_id, kTaskLocked};
}

void TaskManager::taskProcessChange(TaskChangeType kind, int amount, int target) {
  // For the handbook the caller's two numbers are ignored and the current totals are read instead.
  const TaskEvent event = kind == Enum_Task_Handbook ? handbookTotals() : TaskEvent{kind, amount, target};
  // Tasks are unlocked before the event is counted, so one that this level opens can also be
  // completed by it. The profile must already hold the new level, because `nextState` reads it
  // from there.
  bool completed = kind == Enum_Task_Level && freshTaskState();
  const auto advanceAll = [&](const TaskEvent& each) {
    for (auto& [id, task] : m_states) {
      if (task.status != kTaskInProgress || !advanceTask(*getTaskConfig(id), task.finish, each)) continue;
      task.status = kTaskComplete;
      completed = true;
    }
  };
  advanceAll(event);
  // A handbook task that a new level opens counts the book as it stands, as one does at login.
  if (kind == Enum_Task_Level) advanceAll(handbookTotals());
  if (kind == Enum_Task_Level) upcalls().reportLevel(amount);
  // Sent once, however many tasks were completed.
  if (completed) upcalls().dispatchEvent(EVENT_NEW_CONTENT);
}

bool TaskManager::freshTaskState() {
  bool completed = false;
  for (auto& [id, task] : m_states) {
    // Complete and taken tasks are left alone. One pass is enough for chains, since a task opens
    // only after its predecessor is taken, and no task becomes taken here.
    if (task.status != kTaskLocked && task.status != kTaskInProgress) continue;
    task.status = nextState(task, *getTaskConfig(id));
    completed = completed || task.status == kTaskComplete;
  }
  return completed;
}

int TaskManager::nextState(const TaskInfo& task, const TaskConfig& row) {
  // Only meals can complete here. A locked meal first becomes open and is served by a later call,
  // even if its hour has already come.
  if (task.status == kTaskInProgress) {
    return isMealHour(row.fin_cond, TimeSyn::getInstence()->localHour()) ? kTaskComplete : kTaskInProgress;
  }
  if (profile().nLevel < row.min_level) return kTaskLocked;
  // Looking up an id without a state inserts a blank one while `freshTaskState` walks the same
  // map. Insertion into a `std::map` leaves iterators and references valid, and the blank status
  // is not taken, so the task stays locked.
  if (row.pre_mission != 0 && findTaskInfo(row.pre_mission)->status != kTaskTaken) return kTaskLocked;
  const bool alreadyMet = row.fin_cond == kTaskFree || (row.fin_cond == kTaskVipLevel && row.param == profile().nVIP);
  return alreadyMet ? kTaskComplete : kTaskInProgress;
}

bool TaskManager::hasComplete(bool daily) {
  return std::ranges::any_of(m_states, [&](const auto& entry) {
    return entry.second.status == kTaskComplete && getTaskConfig(entry.first)->isDaily() == daily;
  });
}

bool TaskManager::isMealOver(TaskCondition meal) {
  for (const auto& [id, task] : m_states) {
    // The task with the lowest id for that meal decides; later ones are not looked at.
    if (getTaskConfig(id)->fin_cond == meal) return task.status == kTaskTaken || task.status == kTaskLocked;
  }
  return false;
}

void TaskManager::listShown(std::vector<TaskInfo*>& tasks, bool daily) {
  for (auto& [id, task] : m_states) {
    // The pointers lead into `m_states` and hold until its entries are erased by `clearMaps` or
    // `clearInfoMap`.
    if (task.isShow() && getTaskConfig(id)->isDaily() == daily) tasks.push_back(&task);
  }
  std::ranges::sort(tasks, sortFun);
}
