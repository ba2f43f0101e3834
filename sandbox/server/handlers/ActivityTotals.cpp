// The activity panels that show a total of the player's: what was topped up, spent and completed, how often each top-up
// amount was bought, and the owed-diamond ladder. Each answers for the one activity of its type that runs now, and for no other.

#include <algorithm>
#include <map>

#include "data/Task.h"
#include "net/msg/active.pb.h"
#include "sandbox/server/game/ActivityPlan.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

enum PanelType : int { kTopUp = 51, kSpend = 52, kTasks = 53, kTopUpCounts = 54, kGiveBack = 55 };

/// The id of the running activity of the type, when the client named that one.
std::optional<int> runningId(const Turn& turn, int type, int uniqueId) {
  const auto running = runningActivity(turn.now, type);
  if (!running || running->id != uniqueId) return std::nullopt;
  return running->id;
}

pro_active::SGetPayNum topUpTotal(Turn& turn, const pro_active::CGetPayNum& request) {
  pro_active::SGetPayNum reply;
  reply.set_unique_id(request.unique_id());
  reply.set_pay_num(runningId(turn, kTopUp, request.unique_id()) ? turn.info().charge() : 0);
  return reply;
}

pro_active::SGetExpenseNum spendTotal(Turn& turn, const pro_active::CGetExpenseNum& request) {
  pro_active::SGetExpenseNum reply;
  reply.set_unique_id(request.unique_id());
  reply.set_expense_num(runningId(turn, kSpend, request.unique_id()) ? turn.player.diamonds_spent() : 0);
  return reply;
}

pro_active::SGetTaskFinshNum tasksTotal(Turn& turn) {
  pro_active::SGetTaskFinshNum reply;
  const auto running = runningActivity(turn.now, kTasks);
  reply.set_unique_id(running ? running->id : 0);
  const auto& tasks = turn.player.tasks();
  reply.set_finsh_num(
      running ? static_cast<int>(std::ranges::count_if(tasks, [](const auto& task) { return task.status() == kTaskTaken; })) : 0);
  return reply;
}

pro_active::SGetCostPay topUpCounts(Turn& turn) {
  pro_active::SGetCostPay reply;
  if (!runningActivity(turn.now, kTopUpCounts)) return reply;
  std::map<int, int> counts(turn.player.top_ups().begin(), turn.player.top_ups().end());
  for (const auto& [money, times] : counts) {
    pro_active::CostPayData& record = *reply.add_data();
    record.set_money(money);
    record.set_times(times);
  }
  return reply;
}

struct Step {
  int cost = 0;
  int minimum = 0;
  int maximum = 0;
};

int numberIn(const rapidjson::Value& step, const char* key) {
  const auto member = step.FindMember(key);
  if (member == step.MemberEnd() || !member->value.IsString()) return 0;
  return std::max(0, std::atoi(member->value.GetString()));
}

std::vector<Step> ladderOf(int id) {
  std::vector<Step> steps;
  const auto details = activityDetails(id);
  if (!details || !details->HasMember("feedBackType") || !(*details)["feedBackType"].IsArray()) return steps;
  for (const rapidjson::Value& step : (*details)["feedBackType"].GetArray()) {
    if (!step.IsObject()) continue;
    steps.push_back({numberIn(step, "moneyCost"), numberIn(step, "moneyMin"), numberIn(step, "moneyMax")});
  }
  return steps;
}

/// The player's place on the ladder of the run, which starts afresh with each run of the activity.
void joinRun(Player& player, const PlannedActivity& run) {
  if (player.give_back_run() == run.begin) return;
  player.set_give_back_run(run.begin);
  player.set_give_back_steps(0);
  player.set_give_back_diamonds(0);
}

pro_active::SGetCurRaiderOwePos giveBackPlace(Turn& turn) {
  pro_active::SGetCurRaiderOwePos reply;
  const auto running = runningActivity(turn.now, kGiveBack);
  reply.set_unique_id(running ? running->id : 0);
  if (running) joinRun(turn.player, *running);
  reply.set_pos(running ? turn.player.give_back_steps() : 0);
  reply.set_diamond_max(running ? turn.player.give_back_diamonds() : 0);
  return reply;
}

/// Takes the next step: the one that the client names must be it, and its cost is paid before the return is drawn.
pro_active::SRaiderOweDiamond giveBackStep(Turn& turn, const pro_active::CRaiderOweDiamond& request) {
  pro_active::SRaiderOweDiamond reply;
  reply.set_result(0);
  const auto running = runningActivity(turn.now, kGiveBack);
  reply.set_unique_id(running ? running->id : 0);
  if (!running) return reply;
  joinRun(turn.player, *running);
  const std::vector<Step> steps = ladderOf(running->id);
  const int taken = turn.player.give_back_steps();
  if (request.pos() != taken + 1 || taken >= static_cast<int>(steps.size())) return reply;
  const Step& step = steps[static_cast<size_t>(taken)];
  if (!spend(turn.player, MONEY_DIAMOND, step.cost)) return reply;
  // At least one more than was paid, as the panel promises, and at most the step's most.
  const int least = step.cost + 1;
  const int most = std::max(least, step.maximum);
  const int diamonds = least + turn.roll(most - least + 1);
  credit(turn.player, MONEY_DIAMOND, diamonds);
  turn.player.set_give_back_steps(taken + 1);
  turn.player.set_give_back_diamonds(
      static_cast<int>(std::min<std::int64_t>(std::int64_t{turn.player.give_back_diamonds()} + diamonds, INT32_MAX)));
  reply.set_result(1);
  reply.set_diamond(diamonds);
  reply.set_player_diamond(balance(turn.player, MONEY_DIAMOND));
  return reply;
}

}  // namespace

void addActivityTotalRoutes(Routes& routes) {
  routes.on(game_cmd::CGetPayNum, topUpTotal);
  routes.on(game_cmd::CGetExpenseNum, spendTotal);
  routes.on(game_cmd::CGetTaskFinshNum, tasksTotal);
  routes.on(game_cmd::CGetCostPay, topUpCounts);
  routes.on(game_cmd::CGetCurRaiderOwePos, giveBackPlace);
  routes.on(game_cmd::CRaiderOweDiamond, giveBackStep);
}

}  // namespace sandbox
