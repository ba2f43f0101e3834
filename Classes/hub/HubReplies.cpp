#include "data/Config.h"
#include "data/GlobalChat.h"
#include "data/GlobalPetMap.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalOCC.h"
#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "hub/ClosedDoor.h"
#include "hub/MainUIScene.h"
#include "hub/RollBackgroundLayer.h"
#include "net/msg/Reply.h"
#include "net/msg/chat.pb.h"
#include "net/msg/mail.pb.h"
#include "net/msg/player.pb.h"
#include "net/msg/rascal.pb.h"
#include "shell/TalkingData.h"

void MainUIScene::OnSGoldCoinChange(const char* data, int len) {
  const auto push = parseReply<pro_player::SGoldCoinChange>(data, len);
  if (push && push->has_gold_coin()) profile().nGameCoin = push->gold_coin();
}

void MainUIScene::OnSBuyEnergy(const char* data, int len) {
  const auto reply = parseReply<pro_player::SBuyEnergy>(data, len);
  if (!succeeded(reply)) return;
  const int diamondsLeft = reply->has_diamond() ? reply->diamond() : profile().nRMBCoin;
  TalkingData::Purchase("tili", 1, static_cast<double>(profile().nRMBCoin) - diamondsLeft);
  if (reply->has_energy()) profile().nTL = reply->energy();
  profile().nRMBCoin = diamondsLeft;
  ++profile().nTLBuyTimes;
}

void MainUIScene::OnSQueryPayOrder(const char* data, int len) {
  constexpr int kVipWindowTag = 199999;
  const auto reply = parseReply<pro_player::SQueryPayOrder>(data, len);
  if (!succeeded(reply)) return;
  if (reply->has_diamond()) profile().nRMBCoin = reply->diamond();
  if (reply->has_vip_level()) profile().nVIP = reply->vip_level();
  if (reply->has_charge()) profile().nTopUp = reply->charge();
  if (reply->has_vip_money()) profile().nVIPCoin = reply->vip_money();
  if (reply->has_month_card_day()) profile().nMonthCardDay = reply->month_card_day();
  if (getChildByTag(kVipWindowTag)) engine::notBuiltYet("the VIP window's thanks for a top-up");
}

void MainUIScene::OnSReadMail(const char* data, int len) {
  if (succeeded(parseReply<pro_mail::SReadMail>(data, len))) engine::notBuiltYet("the mail");
}

void MainUIScene::OnSGetMailReward(const char* data, int len) {
  if (succeeded(parseReply<pro_mail::SGetMailReward>(data, len))) engine::notBuiltYet("the mail");
}

void MainUIScene::OnSGuildID(const char* data, int len) {
  const auto reply = parseReply<pro_chat::SGuildID>(data, len);
  if (!reply) return;
  engine::log("guild_id = %d", reply->guild_id());
  if (Config::getInstence()->getSDK_platform() == 0) return showClosedDoor("the chat SDK");
  GlobalChat::GetInsatnce()->SetGuildID(reply->guild_id());
  showClosedDoor("the chat");
}

void MainUIScene::OnSHasRescal(const char* data, int len) {
  const auto reply = parseReply<pro_rascal::SHasRescal>(data, len);
  if (!reply) return;
  CGlodalOCC* occupation = CGlodalOCC::GetInstance();
  OccupationState& hold = *occupation->GetGlobalUserData();
  hold.has_rescal = reply->has_rescal();
  hold.occupy_time = hold.has_rescal ? reply->occupy_time() : 0;
  if (hold.has_rescal) {
    hold.is_occupy = reply->is_occupy();
    hold.do_main = reply->do_main();
  }
  for (const auto& pack : reply->potential_data()) occupation->setBuyNumber(pack.id(), pack.num());
}

void MainUIScene::OnSGetHandBook(const char* data, int len) { CCGlobalPetMap::GetInstance()->OnSGetHandBook(data, len); }

/// An added entry and a changed one travel alike.
void MainUIScene::OnSGetHandBookEx(const char* data, int len) { CCGlobalPetMap::GetInstance()->OnSUpdateHandBook(data, len); }

void MainUIScene::OnSTargetReach(const char*, int) {
  if (m_mainui_layer && m_mainui_layer->m_arm_mega) m_mainui_layer->m_arm_mega->play(kBuildingCalling);
}
