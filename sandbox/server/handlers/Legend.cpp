// The legendary-creature event: the gift week's gifts, the task chains, and the lair's attempts. The client deducts the late
// fees and prices itself, so the server mirrors them silently; the goods are pushed.

#include "sandbox/server/handlers/Legend.h"

#include <algorithm>

#include "data/Config.h"
#include "data/GlodalTollgate.h"
#include "data/LegendEvent.h"
#include "data/RewardItem.h"
#include "net/msg/tollgate.pb.h"
#include "net/msg/zorvath.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/StageProgress.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using namespace pro_zorvath;

/// The event comes round every three weeks on the server's calendar.
constexpr int kEventLength = 21;
// The gift and task replies know just these two results, so every reason for a refusal looks the
// same to the client. Buying an attempt answers with err_msg codes instead.
constexpr int kSuccess = 0;
constexpr int kRefused = 1;

// A day stored on the player overrides the calendar. Otherwise the result runs from 1 to 21: local
// day 43 gives 43 % 21 + 1 = 2, and local day 62 gives 21, after which the count starts again at
// 1.
int eventDay(const Turn& turn) {
  if (turn.player.legend_day() > 0) return turn.player.legend_day();
  return static_cast<int>(localDay(turn.now) % kEventLength) + 1;
}

bool holds(const google::protobuf::RepeatedField<int>& days, int day) { return std::ranges::count(days, day) > 0; }

/// The progress of each kind of task, as the server counts it.
int progressOf(const Player& player, int taskType) {
  const login::PlayerInfo& info = player.info();
  switch (taskType) {
    // The list size serves as the count of days claimed, since takeGift enters a day at most once;
    // the same holds for the bought days below.
    case 1: return player.legend_claimed_size();
    case 2: return player.legend_bought_size();
    case 3: return info.level();
    case 4: return info.vip_level();
    case 5: return player.pets_size();
    case 6: return player.trainer_level();
    case 7: return info.buy_zorvath_times();
    default: return 0;
  }
}

/// The step under way of each chain that is not finished.
std::vector<int> currentSteps(const Player& player) {
  std::vector<int> steps;
  for (int type = 1; type <= kLegendTaskTypes; ++type) {
    // A chain has three states in this map: no entry means it has not moved yet, 0 means it is
    // finished, and anything else is the id of the step under way.
    const auto found = player.legend_steps().find(type);
    if (found != player.legend_steps().end()) {
      // A finished chain must skip the search below too, or it would start over at its first step.
      if (found->second != 0) steps.push_back(found->second);
      continue;
    }
    // For a chain without an entry, the first step of its type in the table's order is the current
    // one. Nothing is stored until claimTask moves the chain on.
    for (const auto& [id, step] : legendTaskSteps()) {
      if (step.nTaskType == type) {
        steps.push_back(id);
        break;
      }
    }
  }
  return steps;
}

bool isReady(const Player& player, const tagZorvathTaskDoc& step) {
  return progressOf(player, step.nTaskType) >= step.nConditionNumber;
}

SGetZorvathGifeData eventData(Turn& turn) {
  SGetZorvathGifeData reply;
  reply.set_curr_day(eventDay(turn));
  for (int day = 1; day <= kLegendGiftDays; ++day) {
    ZorvathGifeData& gift = *reply.add_gife_data();
    gift.set_day_index(day);
    gift.set_get_state(holds(turn.player.legend_claimed(), day) ? 1 : 0);
    gift.set_buy_state(holds(turn.player.legend_bought(), day) ? 1 : 0);
  }
  for (const int id : currentSteps(turn.player)) {
    const tagZorvathTaskDoc& step = *legendTaskStep(id);
    ZorvathTaskData& task = *reply.add_task_infos();
    task.set_task_id(id);
    task.set_finish(progressOf(turn.player, step.nTaskType));
    // 2 marks a step whose reward can be claimed, 1 one still short of its condition. A claimed
    // step gives way to the next of its chain.
    task.set_status(isReady(turn.player, step) ? 2 : 1);
  }
  return reply;
}

/// A day of the gift week up to today; a day that has passed costs the late fee on top.
const LegendGift* giftOnOffer(const Turn& turn, int day, int& lateFee) {
  const int today = legendGiftDay(eventDay(turn));
  // Outside the gift week nothing is on offer, not even late, and a day still to come is refused
  // as well. lateFee is written only once the day has passed this test.
  if (today < 1 || today > kLegendGiftDays || day < 1 || day > today) return nullptr;
  lateFee = day < today ? kLegendLateFee : 0;
  return legendGift(day);
}

void give(Turn& turn, int rewardType, int itemId, int number) {
  pro_common::RewardInfo reward;
  reward.set_reward_type(rewardType);
  reward.set_item_id(itemId);
  reward.set_number(number);
  grant(turn, reward);
}

/// A day's gift, free or bought, once each: a late day costs a fee in diamonds on top of the price.
bool takeGift(Turn& turn, int dayIndex, bool buying) {
  int lateFee = 0;
  const LegendGift* gift = giftOnOffer(turn, dayIndex, lateFee);
  // Claimed and bought days are kept apart, so taking a day's free gift does not use up its
  // purchase, nor the other way round.
  const auto& taken = buying ? turn.player.legend_bought() : turn.player.legend_claimed();
  if (!gift || holds(taken, dayIndex)) return false;
  // Comes after the other checks, so a refused request costs nothing. On day 4, the free gift of
  // day 4 asks for 0 diamonds, that of day 2 for the late fee alone, and buying day 2 for its
  // price plus the fee.
  if (!spend(turn.player, MONEY_DIAMOND, (buying ? gift->item_buy_price : 0) + lateFee)) return false;
  if (buying) {
    turn.player.add_legend_bought(dayIndex);
  } else {
    turn.player.add_legend_claimed(dayIndex);
  }
  give(turn, reward_type_prop, gift->item_id, buying ? gift->item_buy_number : gift->item_get_number);
  return true;
}

SZorvathGifeGetReward claimGift(Turn& turn, const CZorvathGifeGetReward& request) {
  SZorvathGifeGetReward reply;
  reply.set_result(takeGift(turn, request.day_index(), false) ? kSuccess : kRefused);
  return reply;
}

SZorvathGifeBuyReward buyGift(Turn& turn, const CZorvathGifeBuyReward& request) {
  SZorvathGifeBuyReward reply;
  reply.set_result(takeGift(turn, request.day_index(), true) ? kSuccess : kRefused);
  return reply;
}

SGetZorvathTaskReward claimTask(Turn& turn, const CGetZorvathTaskReward& request) {
  SGetZorvathTaskReward reply;
  reply.set_ret(kRefused);
  const tagZorvathTaskDoc* step = legendTaskStep(request.task_id());
  const std::vector<int> steps = currentSteps(turn.player);
  // The step must be the current one of its chain, so an earlier or later step is refused even
  // when its condition is met. The null test has to stand before isReady, which reads through the
  // pointer.
  if (!step || std::ranges::count(steps, request.task_id()) == 0 || !isReady(turn.player, *step)) return reply;
  (*turn.player.mutable_legend_steps())[step->nTaskType] = nextLegendStep(step->config_id);
  give(turn, step->nItemType, step->nItemId, step->nItemNumber);
  reply.set_ret(kSuccess);
  return reply;
}

pro_tollgate::SBuyZorvathTimes buyAttempt(Turn& turn, const pro_tollgate::CBuyZorvathTimes& request) {
  const Config& config = *Config::getInstence();
  login::PlayerInfo& info = turn.info();
  const int bought = info.buy_zorvath_times();
  // The client sends how many attempts it believes were bought. If a request with 2 succeeds and
  // arrives a second time, the count is already 3, so the repeat is refused instead of charged
  // again.
  if (request.buy_times() != bought) return answer<pro_tollgate::SBuyZorvathTimes>(err_msg::DIFFERENT_TIMES);
  if (bought >= config.getVipCfg(info.vip_level())->buy_dokawn_times)
    return answer<pro_tollgate::SBuyZorvathTimes>(err_msg::NO_BUY_TIMES);
  // The price is looked up by the number of the purchase, counted from 1: a player who has bought
  // 2 pays the price of the third.
  if (!spend(turn.player, MONEY_DIAMOND, config.getConsumeByType(kConsumeZorvathAttempt, bought + 1)))
    return answer<pro_tollgate::SBuyZorvathTimes>(err_msg::LACK_OF_DIAMOND);
  // This count does three jobs: it sets the next price, raises the limit in mayEnterLegendLair and
  // is the progress of task type 7.
  info.set_buy_zorvath_times(bought + 1);
  auto reply = answer<pro_tollgate::SBuyZorvathTimes>(err_msg::SUCCESS);
  reply.set_diamond(info.diamond());
  return reply;
}

}  // namespace

// Checks only and records nothing, neither a play nor a cost. A day before the challenge opens and
// a stage outside the lair get the same error.
err_msg::Result mayEnterLegendLair(const Turn& turn, int stageId) {
  const CGlodalTollgate& rows = *CGlodalTollgate::GetInstance();
  if (eventDay(turn) < kLegendChallengeDay) return err_msg::ERROR_TOLLGATE_ID;
  if (stageId < kLegendFirstStage || stageId >= kLegendFirstStage + kLegendStages) return err_msg::ERROR_TOLLGATE_ID;
  if (turn.info().level() < rows.GetMaxLV(stageId)) return err_msg::PLAYER_LEVEL_NOT_ENOUGH;
  // The stages share one pool of attempts, so the plays of all of them are added up, whichever
  // stage is asked for. With a limit of 3 from the table and 1 bought, a player with 2 plays on
  // one stage and 1 on another may enter once more; at 4 he is refused.
  int used = 0;
  for (int slot = 0; slot < kLegendStages; ++slot) used += progressOn(turn.player, kLegendFirstStage + slot).play_times();
  return used < rows.GetQXRNMaxTimes() + turn.info().buy_zorvath_times() ? err_msg::SUCCESS : err_msg::NO_ELITE_TIMES;
}

void addLegendRoutes(Routes& routes) {
  routes.on(game_cmd::CGetZorvathGifeData, eventData);
  routes.on(game_cmd::CZorvathGifeGetReward, claimGift);
  routes.on(game_cmd::CZorvathGifeBuyReward, buyGift);
  routes.on(game_cmd::CGetZorvathTaskReward, claimTask);
  routes.on(game_cmd::CBuyZorvathTimes, buyAttempt);
}

}  // namespace sandbox
