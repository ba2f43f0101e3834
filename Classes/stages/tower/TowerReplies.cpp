// The tower's replies. Each writes the run first, and then tells the screens that are there.

#include "battle_view/BattleEntrance.h"
#include "data/FighterRecords.h"
#include "data/GlobalUserInfo.h"
#include "data/TowerRules.h"
#include "engine/core/Settings.h"
#include "hub/HubRoutes.h"
#include "net/GameSend.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/tower.pb.h"
#include "shell/Hub.h"
#include "shell/TalkingData.h"
#include "stages/tower/CCTowerLayer.h"
#include "stages/tower/CCTowerLayerEx.h"
#include "stages/tower/TowerParts.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"

using namespace pro_tower;

namespace {

/// A reply that comes before the run must not make the store, or the run would never be asked for.
bool isLoaded() { return !CGlodalTower::isNull(); }

// A floor above the top becomes the top, and a negative one becomes 0. The lower bound is applied
// last, so the result is not negative whatever the top is.
int withinTower(int floor) { return std::max(std::min(floor, tower::topFloor()), 0); }

// Built from the run's floor at the moment of the call: the start and the end of a fight get the
// same name only while nCurFloor stays unchanged between them. It reads the run, so the handlers
// check isLoaded() before they come here.
std::string missionName() { return "TOWER:" + std::to_string(tower::stageOf(towerRun().nCurFloor)); }

/// The two sides no longer agree on the run, and only a new login mends that.
void giveUpTheGame(std::string_view reason) {
  TalkingData::MissionFailed(missionName(), reason);
  askToCloseGame();
}

/// A reply without pets leaves the list as it is.
void takePets(const auto& reply) {
  // The new list replaces the old one as a whole; nothing is merged by pet.
  if (!reply.self_data().empty()) towerPets() = readFighters(reply.self_data());
}

// Works for each reply type that has a reward_pack list, and keeps the server's order.
std::vector<RewardItem> rewardsIn(const auto& reply) {
  std::vector<RewardItem> rewards;
  for (const RewardPack& pack : reply.reward_pack()) rewards.push_back({pack.reward_type(), pack.item_id(), pack.num()});
  return rewards;
}

// The floor is read before the feathers, which are worked out from it. Gold, reward count and
// feathers are kept only while a reward is still to be fetched (get_reward 0); otherwise they are
// 0, the same state that OnSGetTowerReward() leaves behind.
void readRun(const SGetTowerInfo& info) {
  tagTowerData& run = towerRun();
  run.nRefreshNum = info.refresh_num();
  run.nCurFloor = withinTower(info.cur_floors());
  run.nHisFloor = info.his_floor();
  run.nReviveNum = info.revive_num();
  run.bRewardPending = info.get_reward() == 0;
  run.nGold = run.bRewardPending ? info.gold_num() : 0;
  run.nRewardNum = run.bRewardPending ? info.reward_num() : 0;
  run.nFeather = run.bRewardPending ? tower::feathersUpTo(run.nCurFloor) : 0;
  // The run arrives between fights, so the floor the leader stands on counts as cleared and
  // AddPet() puts nobody there.
  run.bFloorCleared = true;
}

std::string firstVisitKey() { return "Tower_Fisrt_" + std::to_string(profile().nUserId); }

void introduceOnFirstVisit() {
  if (!isFirstTowerVisit()) return;
  // Marked before the battle is entered, so the introduction is tried once for a user id even if
  // enterBattle() returns false. The main layer goes only when the battle did start.
  engine::settings().setInt(firstVisitKey(), 1);
  if (enterBattle(battles::opening())) RemoveMainLayer();
}

/// Null unless a floor or a trainer is being fought.
Battle* towerBattle() {
  Battle* battle = battleUnderway();
  return battle && isTowerBattle(battle->kind()) ? battle : nullptr;
}

// Unlike the handlers below, this one does not ask isLoaded(): its reply is what fills the store
// that they need.
void OnSGetTowerInfo(const char* data, int len) {
  const auto reply = parseReply<SGetTowerInfo>(data, len);
  if (!reply) return;
  takePets(*reply);
  // A run without pets of its own starts with the player's team.
  if (reply->self_data().empty()) takeTeamIntoTower();
  readRun(*reply);
  // On floor 0 with no reward waiting, a refresh is requested at once; a reward still to be
  // fetched holds it back.
  if (towerRun().nCurFloor == 0 && reply->get_reward() == 1) GAME_SEND(game_cmd::CRefreshTower, nullptr, true);

  // The run is complete by now, so a screen opened here can read it. The climb is looked up only
  // afterwards, or one that this call opens would be missed.
  enterTower();
  CCTowerLayer* climb = CCTowerLayer::running();
  if (climb && reply->has_defend_info()) climb->OpenUserInfo(readDefendInfo(reply->defend_info()), true);
  introduceOnFirstVisit();
}

void OnSNextTowerFight(const char* data, int len) {
  const auto reply = parseReply<SNextTowerFight>(data, len);
  if (!reply || !isLoaded()) return;
  if (reply->result() != tower::kDone) return giveUpTheGame("SNextTowerFight");

  // The pets are taken before the battle is entered, so that it can start from the server's
  // figures.
  takePets(*reply);
  if (!enterBattle(battles::towerFloor(tower::stageOf(towerRun().nCurFloor)))) return;
  // The climb is hidden and not removed, since the handlers for the fight's outcome still look for
  // it. The mission is reported last, when the battle has really begun.
  if (CCTowerLayer* climb = CCTowerLayer::running()) climb->setVisible(false);
  RemoveMainLayer();
  TalkingData::MissionBegin(missionName());
}

// Compares the server's verdict with the fight played here. A refused floor ends the game even
// without a battle; the other results matter only while a tower battle is on, and a loss on the
// server against a win here also ends it.
void OnSGetResult(const char* data, int len) {
  const auto reply = parseReply<SGetResult>(data, len);
  if (!reply || !isLoaded()) return;
  if (reply->result() == tower::kFloorRefused) return giveUpTheGame("SGetResult:0");
  Battle* battle = towerBattle();
  if (!battle) return;
  if (reply->result() == tower::kFloorLost && battle->isWin()) return giveUpTheGame("SGetResult:1  PK:win");

  battle->isWin() ? TalkingData::MissionCompleted(missionName(), false) : TalkingData::MissionFailed(missionName(), "failed!");
  battle->SetGameOverTower();
}

// The climb and the battle may each be missing, so each is checked before use. The outcomes of a
// fight go to the battle, while skipping or letting go is answered on the climb.
void OnSDareTrainer(const char* data, int len) {
  const auto reply = parseReply<SDareTrainer>(data, len);
  if (!reply || !isLoaded()) return;
  CCTowerLayer* climb = CCTowerLayer::running();
  Battle* battle = towerBattle();

  switch (reply->result()) {
    case tower::kLostToTrainer:
      // The rewards are set or cleared before SetGameOverTower() or OnPKOver() is called, so that
      // code run from there finds this trainer's rewards and not an earlier one's.
      if (climb) climb->m_trainerRewards.clear();
      if (battle && battle->isWin()) return giveUpTheGame("SDareTrainer:1  PK:win");
      if (battle) battle->SetGameOverTower();
      return;
    case tower::kTrainerBeaten:
      if (climb) climb->m_trainerRewards = rewardsIn(*reply);
      if (battle) battle->SetGameOverTower();
      return;
    case tower::kTrainerLetGo:
      if (climb) climb->OnGiveUp();
      return;
    case tower::kTrainerSkipped:
      // The bonus and the task count belong to the run and not to the screen, so they come before
      // the check for the climb.
      towerRun().nGold = tower::withTrainerBonus(towerRun().nGold);
      CCTowerLayer::countFightForTasks();
      if (!climb) return;
      climb->m_trainerRewards = rewardsIn(*reply);
      return climb->OnPKOver();
    default: return giveUpTheGame("SDareTrainer:0");
  }
}

void OnSRefreshTower(const char* data, int len) {
  const auto reply = parseReply<SRefreshTower>(data, len);
  if (!reply || !isLoaded()) return;
  if (reply->result() == tower::kRefused) {
    showMessage("tower_number_over");
    return;
  }
  towerRun().nRefreshNum = tower::sum(towerRun().nRefreshNum, 1);
  // Revive prices depend on this count, so a fresh run starts again from the price for 0 revivals.
  towerRun().nReviveNum = 0;
  CCTowerLayer* climb = CCTowerLayer::running();
  if (climb) climb->OnReset();
  // The team is taken after the climb's reset and before UpDatePet(), which would otherwise show
  // the old fighters.
  takeTeamIntoTower();
  if (climb) climb->UpDatePet();
}

void OnSGetSelfPetInfo(const char* data, int len) {
  const auto reply = parseReply<SGetSelfPetInfo>(data, len);
  if (!reply || !isLoaded()) return;
  // Assigned even when the reply is empty, unlike in takePets(): here the pets are the answer
  // itself.
  towerPets() = readFighters(reply->self_data());
  if (CCTowerLayer* climb = CCTowerLayer::running()) climb->UpDatePet();
}

void OnSRevivePet(const char* data, int len) {
  const auto reply = parseReply<SRevivePet>(data, len);
  if (!reply || !isLoaded() || reply->result() != tower::kDone) return;
  tagTowerData& run = towerRun();
  // The price is read before the count goes up; the other way round, the player would be charged
  // for the next revival. It is widened to 64 bits before it is negated.
  run.nGold = tower::sum(run.nGold, -std::int64_t{tower::revivePrice(run.nReviveNum)});
  run.nReviveNum = tower::sum(run.nReviveNum, 1);
  if (CCTowerLayer* climb = CCTowerLayer::running()) climb->panel().OnResurgenceSucceed();
}

void OnSTowerMopUp(const char* data, int len) {
  const auto reply = parseReply<STowerMopUp>(data, len);
  if (!reply || !isLoaded()) return;
  if (reply->result() != tower::kDone) return giveUpTheGame("STowerMopUp");

  takePets(*reply);
  // The floor is stored even when the climb is gone. With the climb there, a trainer in the reply
  // opens the pop-up; without one the sweep carries on to its update.
  towerRun().nCurFloor = withinTower(reply->cur_floor());
  CCTowerLayer* climb = CCTowerLayer::running();
  if (!climb) return;
  reply->has_defend_info() ? climb->OpenUserInfo(readDefendInfo(reply->defend_info()), false) : climb->OnSweepCurTierUpdate();
}

void OnSGetTowerReward(const char* data, int len) {
  const auto reply = parseReply<SGetTowerReward>(data, len);
  if (!isLoaded()) return;
  tagTowerData& run = towerRun();
  CCTowerLayer* climb = CCTowerLayer::running();
  // An unreadable reply is handled like a refusal, so the player gets a message instead of
  // silence. The panel is touched only if the reward is still pending.
  if (!reply || reply->result() != tower::kDone) {
    if (climb && run.bRewardPending) climb->panel().SetGet(true);
    showMessageText("SGetTowerReward error!");
    return;
  }
  // Cleared before GetSucceed(), so the panel can read the emptied figures. An empty pack brings
  // no alert.
  run.bRewardPending = false;
  run.nGold = run.nRewardNum = run.nFeather = 0;
  if (climb) climb->panel().GetSucceed();
  if (!reply->reward_pack().empty()) RewardAlert::initWithData(rewardsIn(*reply));
}

void OnSGetTowerNum(const char* data, int len) {
  const auto reply = parseReply<SGetTowerNum>(data, len);
  if (!reply || !isLoaded()) return;
  towerRun().nRefreshNum = reply->refresh_num();
  if (CCTowerLayer* climb = CCTowerLayer::running()) climb->panel().UpdataRefresh_num();
}

}  // namespace

// 0 means that introduceOnFirstVisit() has not yet written its 1 for this user id. The key holds
// the id, so each account on a device has its own first visit.
bool isFirstTowerVisit() { return engine::settings().getInt(firstVisitKey()) == 0; }

// The handlers above are private to this unit, so this table is their only way in: a new reply
// needs a line here as well as a function.
void addTowerReplies(HubRoutes& routes) {
  routes.on(game_cmd::SGetTowerInfo, OnSGetTowerInfo);
  routes.on(game_cmd::SNextTowerFight, OnSNextTowerFight);
  routes.on(game_cmd::SGetResult, OnSGetResult);
  routes.on(game_cmd::SDareTrainer, OnSDareTrainer);
  routes.on(game_cmd::SRefreshTower, OnSRefreshTower);
  routes.on(game_cmd::SGetSelfPetInfo, OnSGetSelfPetInfo);
  routes.on(game_cmd::SRevivePet, OnSRevivePet);
  routes.on(game_cmd::STowerMopUp, OnSTowerMopUp);
  routes.on(game_cmd::SGetTowerReward, OnSGetTowerReward, HubRoutes::kRefresh);
  routes.on(game_cmd::SGetTowerNum, OnSGetTowerNum);
  routes.on(game_cmd::SFightPetAttr, OnPetAttrCallback, HubRoutes::kRefresh);
}
