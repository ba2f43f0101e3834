// The lucky wheels of the running lucky-wheel activity: the draws made today on each, and a draw. The server draws the prize by
// the wheel's weights and adds it, pushed; the client deducts the price by itself once the draw comes back granted, so the price
// is taken only after the prize's totals have been pushed, and the reply carries nothing of it.

#include <numeric>

#include "data/ActivityRules.h"
#include "data/GlobalUserInfo.h"
#include "net/msg/active.pb.h"
#include "sandbox/server/game/ActivityPlan.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/LuckyWheelPlan.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

constexpr int kGranted = 1;
constexpr int kRefused = 0;
constexpr int kCurrencies = 3;
constexpr int kCurrencyItems[kCurrencies] = {MONEY_GOLD, MONEY_PET_COIN, MONEY_DIAMOND};

/// The lucky-wheel activity that runs now, or 0.
int runningWheelActivity(const Turn& turn) {
  for (const PlannedActivity& planned : activitiesAround(turn.now)) {
    if (planned.type == kLuckyWheelActivity && planned.begin <= turn.now && turn.now < planned.end) return planned.id;
  }
  return 0;
}

/// Today's draws of that activity, counted afresh on a new day or for another activity.
google::protobuf::Map<std::int32_t, std::int32_t>& drawsOf(Turn& turn, int activityId) {
  Player& player = turn.player;
  const std::int64_t today = localDay(static_cast<std::time_t>(turn.now));
  if (player.wheel_activity() != activityId || player.wheel_day() != today) {
    player.mutable_wheel_draws()->clear();
    player.set_wheel_activity(activityId);
    player.set_wheel_day(today);
  }
  return *player.mutable_wheel_draws();
}

int drawsOn(Turn& turn, int activityId, int currency) {
  const auto& draws = drawsOf(turn, activityId);
  const auto found = draws.find(currency);
  return found == draws.end() ? 0 : found->second;
}

pro_active::SGetLuckyWheelNum drawCounts(Turn& turn) {
  pro_active::SGetLuckyWheelNum reply;
  const int activityId = runningWheelActivity(turn);
  reply.set_result(activityId ? kGranted : kRefused);
  reply.set_unique_id(activityId);
  if (!activityId) return reply;
  reply.set_money_num(drawsOn(turn, activityId, 0));
  reply.set_quil_num(drawsOn(turn, activityId, 1));
  reply.set_diamond_num(drawsOn(turn, activityId, 2));
  return reply;
}

pro_active::SLuckyWheelDraw draw(Turn& turn, const pro_active::CLuckyWheelDraw& request) {
  pro_active::SLuckyWheelDraw reply;
  const int currency = request.type();
  const int activityId = runningWheelActivity(turn);
  reply.set_result(kRefused);
  reply.set_type(currency);
  reply.set_unique_id(activityId);
  if (!activityId || currency < 0 || currency >= kCurrencies) return reply;
  const std::optional<LuckyWheelRule> rule = luckyWheel(activityId, currency);
  if (!rule || rule->timesEveryDay <= 0 || rule->rewards.empty()) return reply;
  const int used = drawsOn(turn, activityId, currency);
  const int currencyItem = kCurrencyItems[currency];
  if (used >= rule->timesEveryDay || balance(turn.player, currencyItem) < rule->cost) return reply;
  if (turn.player.pets_size() >= turn.player.pet_capacity() || turn.player.equips_size() >= turn.player.equip_capacity())
    return reply;

  // Consumes randomness: one roll over the weights.
  const int total = std::accumulate(rule->weights.begin(), rule->weights.end(), 0);
  int slot = 0;
  if (total > 0) {
    for (int left = turn.roll(total); left >= rule->weights[slot]; ++slot) left -= rule->weights[slot];
  } else {
    slot = turn.roll(static_cast<int>(rule->rewards.size()));
  }
  const pro_common::RewardInfo& won = rule->rewards[slot];
  grant(turn, won);
  (void)spend(turn.player, currencyItem, rule->cost);
  drawsOf(turn, activityId)[currency] = used + 1;

  reply.set_result(kGranted);
  pro_active::PetData& shown = *reply.mutable_pet_data();
  shown.set_item_id(won.item_id());
  shown.set_num(won.number());
  shown.set_type(won.reward_type());
  return reply;
}

}  // namespace

void addLuckyWheelRoutes(Routes& routes) {
  routes.on(game_cmd::CGetLuckyWheelNum, drawCounts);
  routes.on(game_cmd::CLuckyWheelDraw, draw);
}

}  // namespace sandbox
