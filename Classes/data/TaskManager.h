#pragma once

#include <map>
#include <vector>

#include "data/Singleton.h"
#include "data/Task.h"

namespace google::protobuf {
template <class Element>
class RepeatedPtrField;
}

/// The tasks and where the player stands with them. The server's lists decide; between two of them the client counts along, so
/// that a finished task lights up at once. Loaded on entering the game, emptied on the return to the login scene.
class TaskManager {
public:
  static TaskManager* getInstence() { return Singleton<TaskManager>::get(); }

  /// Every task starts locked.
  void loadJsonFiles();
  void clearMaps();
  void clearInfoMap() { m_states.clear(); }
  void setTaskInfos(const google::protobuf::RepeatedPtrField<pro_mission::MissionInfo>& infos);
  /// Locks every task and forgets its progress.
  void resetTaskInfos();

  /// Never null: an unknown id gets a blank record.
  TaskConfig* getTaskConfig(int taskId) { return &m_rows[taskId]; }
  TaskInfo* findTaskInfo(int taskId) { return &m_states[taskId]; }

  /// Every feature reports here. `TaskChangeType` says what the two numbers mean.
  void taskProcessChange(TaskChangeType kind, int amount, int target);
  /// Unlocks what the player has earned and serves the meals. True when that completed a task.
  bool freshTaskState();

  /// Whether a reward is waiting: of any task, of one that is done once, of a daily one.
  bool hasCompleteTask() { return hasComTask() || hasComDayActive(); }
  bool hasComTask() { return hasComplete(false); }
  bool hasComDayActive() { return hasComplete(true); }
  /// Whether there is such a meal and nothing to be had from it: it is taken, or still locked.
  bool isGetLunch() { return isMealOver(kTaskLunch); }
  bool isGetSupper() { return isMealOver(kTaskSupper); }

  /// Append the tasks to list and sort the result.
  void getNormalTasks(std::vector<TaskInfo*>& tasks) { listShown(tasks, false); }
  void getDayTasks(std::vector<TaskInfo*>& tasks) { listShown(tasks, true); }

private:
  int nextState(const TaskInfo& task, const TaskConfig& row);
  bool hasComplete(bool daily);
  bool isMealOver(TaskCondition meal);
  void listShown(std::vector<TaskInfo*>& tasks, bool daily);

  std::map<int, TaskConfig> m_rows;
  std::map<int, TaskInfo> m_states;
};
