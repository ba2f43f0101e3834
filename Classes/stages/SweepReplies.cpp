/*
 * Handles the results of a sweep and the purchase of sweep tickets. A sweep's reply opens the
 * result window, fills it with one page of drops a round, and then brings play counts, tickets and
 * tasks up to date. A ticket purchase stores the new balances and then sends the sweep that had
 * been waiting for them.
 */
#include <algorithm>
#include <limits>

#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/TaskManager.h"
#include "hub/HubRoutes.h"
#include "net/msg/Reply.h"
#include "net/msg/tollgate.pb.h"
#include "shell/Hub.h"
#include "shell/TalkingData.h"
#include "stages/CCCollectLayer.h"
#include "stages/CCFBLayer.h"
#include "stages/CCFBSweepLayer.h"
#include "stages/StageChecks.h"
#include "ui/WindowTags.h"

namespace {

CGlodalTollgate& stages() { return *CGlodalTollgate::GetInstance(); }

TagSweepInfo roundOf(const pro_tollgate::SweepReward& drops) {
  TagSweepInfo round;
  for (const auto& drop : drops.rewards())
    round.add({.rewardType = drop.reward_type(), .itemId = drop.item_id(), .number = drop.number()});
  return round;
}

void countRounds(int rounds) {
  // Both lines stay in range without a branch. The plays stop at the largest int, and the tickets
  // stop at 0: 10 tickets less 4 rounds leave 6, while 3 less 5 give max(3, 5) - 5 = 0.
  stages().SetData(Enum_play_times,
                   std::min(stages().GetData(Enum_play_times), std::numeric_limits<int>::max() - rounds) + rounds);
  profile().nSweep = std::max(profile().nSweep, rounds) - rounds;
}

void reportToTasks(int rounds) {
  if (const auto kind = taskKindOfStage(stages().GetFBType()))
    TaskManager::getInstence()->taskProcessChange(*kind, rounds, stages().GetTollgateId());
}

void OnSSweepTollgate(const char* data, int len) {
  const auto reply = parseReply<pro_tollgate::SSweepTollgate>(data, len);
  if (!succeeded(reply)) return;
  CCFBSweepLayer* results = CCFBSweepLayer::create();
  runningScene()->addChild(results, 0, TAG_SWEEP_RESULT);
  for (const pro_tollgate::SweepReward& drops : reply->sweep_rewards()) results->addRound(roundOf(drops));

  // Counted before the hub is told to update, so that it can show the new numbers.
  countRounds(reply->sweep_rewards_size());
  if (CCFBLayer* hub = stageHub()) hub->OnUpdateFBMessage();
  // Starts only after every round has been added above.
  results->PlaySweep();
  reportToTasks(reply->sweep_rewards_size());
  refreshHub();
}

void OnSBuySweepTimes(const char* data, int len) {
  const auto reply = parseReply<pro_tollgate::SBuySweepTimes>(data, len);
  if (!succeeded(reply)) return;
  // A reply without a balance leaves the diamonds as they are, and the purchase is reported with
  // an amount of 0.
  const int diamondsLeft = reply->has_diamond() ? reply->diamond() : profile().nRMBCoin;
  TalkingData::Purchase("sweep count", 1, static_cast<double>(profile().nRMBCoin) - diamondsLeft);
  profile().changeMoney(MONEY_DIAMOND, diamondsLeft);
  if (reply->has_sweep_times()) profile().nSweep = reply->sweep_times();

  CCFBLayer* hub = stageHub();
  if (hub) hub->OnUpdateFBMessage();
  auto* favourites = findWindow<CCCollectLayer>(TAG_STAGE_FAVOURITES);
  // An open favourites window decides both stage and count. Otherwise the stage is the store's
  // current one and the count is the hub's; with neither window open the count is 0, and no sweep
  // is sent.
  const int stage = favourites ? favourites->pendingSweep().stage : stages().GetTollgateId();
  const int count = favourites ? favourites->pendingSweep().count : hub ? hub->GetSweepNumber() : 0;
  // Sent directly, not through `trySweep`, so it cannot lead to another offer of tickets.
  if (count > 0) sendSweep(stage, count);
}

}  // namespace

void addSweepReplies(HubRoutes& routes) {
  using enum HubRoutes::Afterwards;
  routes.on(game_cmd::SSweepTollgate, OnSSweepTollgate);
  routes.on(game_cmd::SBuySweepTimes, OnSBuySweepTimes, kRefresh);
}
