/*
 * Turns server messages into changes of the player's data, the handbook and the town's animation.
 * At the end each handler is entered in the route table under its command. The two that change
 * gold, energy or diamonds also ask for the hub's refresh, which runs after the handler and so
 * shows the new values.
 */
#include "data/GlobalPetMap.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalOCC.h"
#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "hub/Doors.h"
#include "hub/HubRoutes.h"
#include "hub/MainLayer.h"
#include "hub/MainUIScene.h"
#include "hub/RollBackgroundLayer.h"
#include "net/msg/Reply.h"
#include "net/msg/player.pb.h"
#include "net/msg/rascal.pb.h"
#include "shell/TalkingData.h"

namespace {

void OnSGoldCoinChange(const char* data, int len) {
  const auto push = parseReply<pro_player::SGoldCoinChange>(data, len);
  // The message carries the new total, not a difference. Without the field the old amount stands.
  if (push && push->has_gold_coin()) profile().nGameCoin = push->gold_coin();
}

void OnSBuyEnergy(const char* data, int len) {
  const auto reply = parseReply<pro_player::SBuyEnergy>(data, len);
  if (!succeeded(reply)) return;
  const int diamondsLeft = reply->has_diamond() ? reply->diamond() : profile().nRMBCoin;
  // The price is the difference between the old and the new balance, so it must be worked out
  // before the balance is overwritten below. With 500 diamonds before and 450 in the reply, 50 is
  // reported; a reply without the field reports 0.
  TalkingData::Purchase("tili", 1, static_cast<double>(profile().nRMBCoin) - diamondsLeft);
  if (reply->has_energy()) profile().nTL = reply->energy();
  profile().nRMBCoin = diamondsLeft;
  ++profile().nTLBuyTimes;
}

void OnSHasRescal(const char* data, int len) {
  const auto reply = parseReply<pro_rascal::SHasRescal>(data, len);
  if (!reply) return;
  CGlodalOCC* occupation = CGlodalOCC::GetInstance();
  OccupationState& hold = *occupation->GetGlobalUserData();
  hold.has_rescal = reply->has_rescal();
  // Without a hold only the time is cleared, and the other two fields keep their last values. With
  // one, each field changes only if the reply carries it.
  if (!hold.has_rescal) hold.occupy_time = 0;
  if (hold.has_rescal && reply->has_occupy_time()) hold.occupy_time = reply->occupy_time();
  if (hold.has_rescal && reply->has_is_occupy()) hold.is_occupy = reply->is_occupy();
  if (hold.has_rescal && reply->has_do_main()) hold.do_main = reply->do_main();
  // Taken over whether or not there is a hold.
  for (const auto& pack : reply->potential_data()) occupation->setBuyNumber(pack.id(), pack.num());
}

void OnSGetHandBook(const char* data, int len) { CCGlobalPetMap::GetInstance()->OnSGetHandBook(data, len); }

/// An added entry and a changed one travel alike.
void OnSGetHandBookEx(const char* data, int len) { CCGlobalPetMap::GetInstance()->OnSUpdateHandBook(data, len); }

void OnSTargetReach(const char*, int) {
  RollBackgroundLayer* town = mainLayer();
  // The town may be put away or have no such animation; the signal is then dropped, as nothing
  // here stores it.
  if (town && town->m_arm_mega) town->m_arm_mega->play(kBuildingCalling);
}

}  // namespace

void addHubReplies(HubRoutes& routes) {
  using enum HubRoutes::Afterwards;
  routes.on(game_cmd::SGoldCoinChange, OnSGoldCoinChange, kRefresh);
  routes.on(game_cmd::SBuyEnergy, OnSBuyEnergy, kRefresh);
  routes.on(game_cmd::SHasRescal, OnSHasRescal);
  routes.on(game_cmd::SGetHandBook, OnSGetHandBook);
  routes.on(game_cmd::SAddPetToHandBook, OnSGetHandBookEx);
  routes.on(game_cmd::SUpdateHandBook, OnSGetHandBookEx);
  routes.on(game_cmd::STargetReach, OnSTargetReach);
}
