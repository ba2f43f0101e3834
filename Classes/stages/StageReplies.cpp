// The server's answers on the way through a stage. A refusal shows nothing, unless it is of a battle's result.

#include <climits>

#include "activity/LuaLayer.h"
#include "battle_view/BattleEntrance.h"
#include "data/FighterRecords.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/QorEvent.h"
#include "data/TaskManager.h"
#include "hub/HubRoutes.h"
#include "net/GameSend.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/tollgate.pb.h"
#include "shell/Hub.h"
#include "shell/TalkingData.h"
#include "stages/CCFBLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/WindowTags.h"

using namespace pro_tollgate;

namespace {

CGlodalTollgate& stages() { return *CGlodalTollgate::GetInstance(); }

/// The screen from which stages of this type are entered, if it is open.
engine::Node* screenOf(FBType type) {
  switch (type) {
    case kFBNormal:
    case kFBElite: return stageHub();
    case kFBDaily: return findWindow<engine::Node>(TAG_DAILY_DUNGEON);
    case kFBGym: return findWindow<engine::Node>(TAG_GYM_DUNGEON);
    default: return nullptr;
  }
}

void startBattle(const SBeginTollgate& reply) {
  std::vector<PKRewardInfo> drops;
  for (const auto& drop : reply.rewards()) drops.push_back({drop.reward_type(), drop.item_id(), drop.number(), drop.drop_pos()});
  // The stage is the store's current one, not one named by the reply, so the selection has to stay
  // the same between request and reply.
  const int stage = stages().GetTollgateId();
  // If the battle does not start, the main layer and the stage's screen stay as they are, and no
  // mission is reported.
  if (!enterBattle(battles::stage(false, false, stage, std::move(drops)))) return;

  RemoveMainLayer();
  // The screen is hidden, not removed, so it keeps its state beneath the battle.
  if (engine::Node* screen = screenOf(stages().GetFBType())) screen->setVisible(false);
  TalkingData::MissionBegin("FB:" + std::to_string(stage));
}

void countWinForTasks() {
  // A stage type without a task kind counts towards no task.
  if (const auto kind = taskKindOfStage(stages().GetFBType()))
    TaskManager::getInstence()->taskProcessChange(*kind, 1, stages().GetTollgateId());
}

void sendFighters(const Battle& battle) {
  CPetDataList list;
  list.set_tollgate_id(stages().GetTollgateId());
  // The order has to match `builtFighters`: index 0 is the player's camp, and 1 to 3 are the
  // scenes. The fighters at index 2 thus go into `scene2_pets`.
  const std::array camps{list.mutable_our_pets(), list.mutable_scene1_pets(), list.mutable_scene2_pets(),
                         list.mutable_scene3_pets()};
  for (std::size_t i = 0; i < camps.size(); ++i) {
    for (const PetData& pet : battle.builtFighters()[i]) writeFighterFigures(pet, *camps[i]->Add());
  }
  GAME_SEND(game_cmd::CPetDataList, &list, false);
}

void OnSTollgateList(const char* data, int len) {
  const auto reply = parseReply<STollgateList>(data, len);
  if (!reply) return;
  tagGlobalUserData& player = profile();
  player.nSweep = reply->sweep_times();
  for (const TollgateInfo& info : reply->tollgate_infos()) {
    const int stage = info.tollgate_id();
    stages().SetTollgate(stage, info.play_times(), info.max_star());
    stages().SetData(Enum_nBuyNumber, info.buy_times(), stage);
    // The last stage of each type in the list wins, whatever its number, so this relies on the
    // server listing stages in order of progress. Normal stages 10001, 10002 and 10003 in that
    // order leave 10003 here.
    if (stages().GetFBType(stage) == kFBNormal) player.nGuanKaId = stage;
    if (stages().GetFBType(stage) == kFBElite) player.nGuanKaIdElite = stage;
  }
  for (const int chapter : reply->chapter_elite_rewards()) stages().SetRewardState(true, chapter, true);
  for (const int chapter : reply->chapter_normal_rewards()) stages().SetRewardState(false, chapter, true);
  // Only a progress of 0 is replaced. A list without stages of one type leaves an earlier value
  // for that type alone.
  if (player.nGuanKaId == 0) player.nGuanKaId = kNormalStageBase;
  if (player.nGuanKaIdElite == 0) player.nGuanKaIdElite = kEliteStageBase;
}

void OnSBeginTollgate(const char* data, int len) {
  const auto reply = parseReply<SBeginTollgate>(data, len);
  if (reply && reply->ret() == 0) startBattle(*reply);
  // Runs on every path, so a refused or unreadable reply does not leave the player behind the
  // waiting cover.
  LuaLayer::getInstence()->OncloseWaiting();
}

void OnSFinishTollgate(const char* data, int len) {
  const auto reply = parseReply<SFinishTollgate>(data, len);
  if (!reply) return;
  Battle* battle = battleUnderway();
  if (reply->ret() != 0) {
    // The figures come from the battle itself, so they are sent while it is still there, before
    // the player is asked to close the game.
    if (battle) sendFighters(*battle);
    askToCloseGame();
  } else if (battle) {
    // Read before `SetGameOver`, so that ending the battle cannot affect the outcome used below.
    const bool won = battle->isWin();
    battle->SetGameOver();
    // A win counts for tasks only here, once the server has accepted the result. A lost battle
    // counts for nothing.
    if (won) countWinForTasks();
    refreshHub();
    // The currency bars of the windows under the battle show the win's gold when they show again.
    QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  }
}

void OnSGetChapterReward(const char* data, int len) {
  const auto reply = parseReply<SGetChapterReward>(data, len);
  // The reward is passed on only to an open hub; with none, the reply has no effect here.
  if (reply && reply->ret() == 0 && stageHub()) stageHub()->OnGetSucceed();
}

void OnSBuyEliteTollgate(const char* data, int len) {
  const auto reply = parseReply<SBuyEliteTollgate>(data, len);
  if (!reply || reply->ret() != 0) return;
  if (reply->has_diamond()) {
    // The amount spent is the old balance less the new one, so this has to come before the
    // assignment below: 500 diamonds before and 450 in the reply report 50. The cast makes the
    // subtraction run in double, where it cannot overflow an int.
    TalkingData::Purchase("elite count", 1, static_cast<double>(profile().nRMBCoin) - reply->diamond());
    profile().nRMBCoin = reply->diamond();
    QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  }
  // Taken from the reply, so the right stage is updated even if the player has selected another
  // since.
  const int stage = reply->tollgate_id();
  const int bought = stages().GetData(Enum_nBuyNumber, stage);
  if (bought < INT_MAX) stages().SetData(Enum_nBuyNumber, bought + 1, stage);
  // With no plays on record, `eliteAttemptsLeft` gives the full day's attempts again. The purchase
  // count above is kept, as it sets the price of the next one.
  stages().SetData(Enum_play_times, 0, stage);
  if (CCFBLayer* hub = stageHub()) hub->OnUpdateFBMessage();
}

}  // namespace

void addStageReplies(HubRoutes& routes) {
  routes.on(game_cmd::STollgateList, OnSTollgateList);
  routes.on(game_cmd::SBeginTollgate, OnSBeginTollgate);
  routes.on(game_cmd::SFinishTollgate, OnSFinishTollgate);
  routes.on(game_cmd::SGetChapterReward, OnSGetChapterReward);
  routes.on(game_cmd::SBuyEliteTollgate, OnSBuyEliteTollgate, HubRoutes::kRefresh);
}
