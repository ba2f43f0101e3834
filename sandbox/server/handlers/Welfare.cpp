// The welfare hall: the daily sign-in through its calendar, and the task list with its rewards. The server keeps every task's
// state itself and sends the whole list each time; the client's own advances are only a preview of it.

#include "Public/TimeText.h"
#include "data/RewardItem.h"
#include "data/SignInManager.h"
#include "data/Task.h"
#include "data/TaskManager.h"
#include "net/msg/mission.pb.h"
#include "net/msg/signin.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using namespace pro_signin;
using namespace pro_mission;

int nextSignInDay(const Player& player) { return player.has_sign_times() ? player.sign_times() : 1; }
bool hasSignedToday(const Turn& turn) { return turn.player.signed_day() == localDay(turn.now) && turn.player.has_signed_day(); }

bool hasRoomFor(const Player& player, int rewardType) {
  if (rewardType == reward_type_pet) return player.pets_size() < player.pet_capacity();
  if (rewardType == reward_type_equip) return player.equips_size() < player.equip_capacity();
  return true;
}

void grantEach(Turn& turn, const std::vector<RewardItem>& rewards) {
  for (const RewardItem& reward : rewards) {
    if (reward.config_id == 0) continue;
    pro_common::RewardInfo info;
    info.set_reward_type(reward.reward_type);
    info.set_item_id(reward.config_id);
    info.set_number(reward.num);
    grant(turn, info);
  }
}

SGetSignInfo signInInfo(Turn& turn) {
  SGetSignInfo reply;
  reply.set_sign_times(nextSignInDay(turn.player));
  reply.set_is_today_signed(hasSignedToday(turn));
  return reply;
}

/// The client shows the day's rewards from its own table, and the pushes bring their totals.
SGetSignReward signIn(Turn& turn) {
  const int day = nextSignInDay(turn.player);
  if (hasSignedToday(turn)) return answer<SGetSignReward>(err_msg::HAS_SIGNED_TODAY);
  SignInManager& calendar = *SignInManager::getInstence();
  calendar.loadConfig();
  if (day < 1 || day > kSignInDays) return answer<SGetSignReward>(err_msg::FAILUE);
  std::vector<RewardItem> rewards;
  SignInManager::getRewardData(calendar.getSignInCfg(day), rewards);
  for (const RewardItem& reward : rewards) {
    if (reward.config_id != 0 && !hasRoomFor(turn.player, reward.reward_type)) return answer<SGetSignReward>(err_msg::PACK_FULL);
  }
  grantEach(turn, rewards);
  turn.player.set_sign_times(day + 1);
  turn.player.set_signed_day(localDay(turn.now));
  return answer<SGetSignReward>(err_msg::SUCCESS);
}

/// Unlocks what the player's level and taken tasks open, and completes a meal while it is served.
void refreshTasks(Turn& turn) {
  advanceTasks(turn.player, Enum_Task_Level, turn.info().level());
  const int hour = localCalendar(turn.now).tm_hour;
  TaskManager& tasks = *TaskManager::getInstence();
  for (MissionInfo& task : *turn.player.mutable_tasks()) {
    const TaskConfig& row = *tasks.getTaskConfig(task.mission_id());
    if (task.status() == kTaskInProgress && isMealHour(row.fin_cond, hour)) task.set_status(kTaskComplete);
  }
}

SMissionList taskList(Turn& turn) {
  refreshTasks(turn);
  SMissionList reply;
  *reply.mutable_mission_infos() = turn.player.tasks();
  return reply;
}

/// The client adds the experience by itself, so the server mirrors it silently; only the items are pushed.
SGetMissionReward claimTask(Turn& turn, const CGetMissionReward& request) {
  refreshTasks(turn);
  MissionInfo* task = nullptr;
  for (MissionInfo& each : *turn.player.mutable_tasks()) {
    if (each.mission_id() == request.mission_id()) task = &each;
  }
  if (!task || task->status() != kTaskComplete) return answer<SGetMissionReward>(err_msg::FAILUE);
  const TaskConfig& row = *TaskManager::getInstence()->getTaskConfig(task->mission_id());
  const std::vector<RewardItem> rewards{{row.item_type1, row.item_id1, row.item_number1},
                                        {row.item_type2, row.item_id2, row.item_number2}};
  for (const RewardItem& reward : rewards) {
    if (reward.config_id != 0 && !hasRoomFor(turn.player, reward.reward_type))
      return answer<SGetMissionReward>(err_msg::PACK_FULL);
  }
  task->set_status(kTaskTaken);
  grantEach(turn, rewards);
  if (row.exp > 0) gainExp(turn, row.exp * turn.info().level());
  refreshTasks(turn);
  return answer<SGetMissionReward>(err_msg::SUCCESS);
}

}  // namespace

void addWelfareRoutes(Routes& routes) {
  // A new day's daily tasks start before anything of that day counts for them, not when their list is next asked for.
  routes.everyTurn([](Turn& turn) { beginTasksDay(turn.player, turn.now); });
  routes.on(game_cmd::CGetSignInfo, signInInfo);
  routes.on(game_cmd::CGetSignReward, signIn);
  routes.on(game_cmd::CMissionList, taskList);
  routes.on(game_cmd::CGetMissionReward, claimTask);
}

}  // namespace sandbox
