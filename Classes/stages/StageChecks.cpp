/*
 * Checks whether the player can enter or sweep a stage, offers what is lacking, and sends the
 * requests. `trySweep` goes through elite attempts, bag space, energy and tickets in that order,
 * and the first shortage ends it. The offers for attempts and tickets only send a request once
 * confirmed; the counters and the balance change when the reply arrives.
 */
#include "stages/StageChecks.h"

#include <algorithm>

#include "Public/PlayerData.h"
#include "battle_view/BattleEntrance.h"
#include "data/Config.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/ItemIds.h"
#include "data/PurchaseRules.h"
#include "data/StageRules.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/tollgate.pb.h"
#include "stages/CCCollectLayer.h"
#include "stages/CCFBLayer.h"
#include "ui/CCUseTLLayer.h"
#include "ui/EnergyPurchase.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"
#include "ui/WindowTags.h"

namespace {

CGlodalTollgate& stages() { return *CGlodalTollgate::GetInstance(); }

// When diamonds are short, the alert opens and the purchase at hand is dropped, not resumed later.
bool ensureDiamonds(int price) {
  if (profile().nRMBCoin >= price) return true;
  VIPAndDiamondAlert::show(false);
  return false;
}

// Runs after the player has confirmed, so it reads the hub, the count and the price again: they
// can have changed since the offer. The limit and the price come from the hub, so nothing is
// bought without one.
void buyEliteAttempt(int stage) {
  const CCFBLayer* hub = stageHub();
  const int bought = stages().GetData(Enum_nBuyNumber, stage);
  if (!hub || bought >= hub->eliteAttemptLimit(profile().nVIP)) {
    showMessage("buy_use_over");
  } else if (ensureDiamonds(hub->eliteAttemptPrice(bought + 1))) {
    pro_tollgate::CBuyEliteTollgate request;
    request.set_tollgate_id(stage);
    // The request names which purchase this is, not how many to buy: after two purchases, both the
    // price and this field are for the third.
    request.set_buy_times(bought + 1);
    GAME_SEND(game_cmd::CBuyEliteTollgate, &request, true);
  }
}

void buyTickets(int count) {
  if (ensureDiamonds(sweepTicketsPrice(count))) sendBuyTickets(count);
}

}  // namespace

int eliteAttemptsLeft(int stage) {
  // The clamp keeps the result in range. With three attempts a day, one play leaves 2, five plays
  // leave 0, and a negative count leaves 3.
  return kEliteAttemptsADay - std::clamp(stages().GetData(Enum_play_times, stage), 0, kEliteAttemptsADay);
}

bool isEliteExhausted(int stage) { return stages().isElite(stage) && eliteAttemptsLeft(stage) == 0; }

void offerEliteAttempt(engine::Ref* owner, int stage) {
  const CCFBLayer* hub = stageHub();
  const int price = hub ? hub->eliteAttemptPrice(stages().GetData(Enum_nBuyNumber, stage) + 1) : 0;
  askToConfirm(owner, lang("buy_Number", price), [stage] { buyEliteAttempt(stage); });
}

// Returns false even when it offers a remedy, so the player has to start the stage or sweep again
// afterwards.
bool ensureEnergy(engine::Ref* owner, int needed) {
  const tagGlobalUserData& player = profile();
  if (player.nTL >= needed) return true;

  const Config* config = Config::getInstence();
  // A potion in the bag comes first: its owner is neither asked to buy energy nor told that the
  // day's purchases are used up.
  if (CGlobalPropInfo::GetInstance()->propNum(kStaminaPotion) > 0) {
    CCUseTLLayer::show();
  } else if (player.nTLBuyTimes >= config->getVipCfg(player.nVIP)->buy_energy_times) {
    showMessage("no_TL");
  } else {
    askToConfirmUntitled(owner, lang("is_buy_tl", config->getTLConsume(player.nTLBuyTimes + 1), kEnergyPerPurchase),
                         requestEnergyPurchase);
  }
  return false;
}

int repeatedSweepCount(int stage) { return stages().isElite(stage) ? eliteAttemptsLeft(stage) : kMostSweepRounds; }

bool maySweepRepeatedly() {
  if (profile().nVIP == 0) showMessage("VIP1_sweep");
  return profile().nVIP != 0;
}

bool ensureFitToSweep(engine::Ref* owner, int stage, int count) {
  if (isEliteExhausted(stage)) {
    offerEliteAttempt(owner, stage);
    return false;
  }
  // Energy is needed for all rounds together: ten rounds of 6 each need 60. A full bag ends the
  // check before energy is looked at.
  return !isFullPackage(kAnyBag) && ensureEnergy(owner, count * stages().GetData(Enum_use_energy, stage));
}

void trySweep(engine::Ref* owner, int stage, int count) {
  if (!ensureFitToSweep(owner, stage, count)) return;
  if (profile().nSweep >= count) return sendSweep(stage, count);
  // Only the count goes along with the purchase. The handler of its reply has to find the stage
  // elsewhere.
  askToConfirm(owner, lang("buy_Sweep"), [count] { buyTickets(count); });
}

void sendBeginStage(int stage) {
  prepareBattleBackground(stages().GetData(Enum_icon_id, stage));
  readBattleFilesAhead(stage);
  pro_tollgate::CBeginTollgate request;
  request.set_tollgate_id(stage);
  GAME_SEND(game_cmd::CBeginTollgate, &request, true);
}

void sendBuyTickets(int count) {
  pro_tollgate::CBuySweepTimes request;
  request.set_buy_number(count);
  GAME_SEND(game_cmd::CBuySweepTimes, &request, true);
}

void sendSweep(int stage, int count) {
  pro_tollgate::CSweepTollgate request;
  request.set_tollgate_id(stage);
  request.set_sweep_times(count);
  GAME_SEND(game_cmd::CSweepTollgate, &request, true);
}

bool isFavouriteStage(int stage) { return CCCollectLayer::isHaveCollect(stage) != 0; }

void addFavouriteStage(int stage) { CCCollectLayer::AddCollect(stage); }

void openEliteChapters() {
  OpenFB(0, 0);
  // The hub is looked up after `OpenFB`, and the test covers the case that none has opened.
  if (auto* hub = findWindow<CCFBLayer>(TAG_STAGE_HUB)) hub->OpenElitel();
}
