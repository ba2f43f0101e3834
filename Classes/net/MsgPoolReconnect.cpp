/*
 * Takes up a session on a fresh connection. reConnect opens the socket and sends the player's
 * identity; the reply comes back through handleBuiltIn to reConnectCallBack, which resumes the
 * session, reports a kick-off or starts a new login. Resuming first copies the server's figures
 * into the profile, then refreshes the screens and tells a running battle.
 */
#include "battle_view/BattleEntrance.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/LoginRules.h"
#include "data/TimeSyn.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "net/ConnectionDialog.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/login.pb.h"
#include "shell/Hub.h"
#include "shell/SDKCallbacks.h"
#include "shell/TalkingData.h"
#include "shop/CCVIPLayer.h"
#include "ui/QorEventCenter.h"

namespace {

login::CReconnect reconnectRequest() {
  const Config* config = Config::getInstence();
  login::CReconnect request;
  request.set_platform(config->getSDK_platform());
  // The channel decides who the player is: without an SDK the configured account id is sent,
  // otherwise the user id from the profile.
  if (request.platform() == kChannelWithoutSdk) {
    request.set_account_id(config->getAccountId());
  } else {
    request.set_user_id(profile().strUserId);
  }
  request.set_passcode(profile().nPassPort);
  return request;
}

// Paying happens in another application, so its result usually arrives with a reconnect.
void refreshTopUpScreen(bool isFirstTopUp) { thankForTopUp(isFirstTopUp); }

void resumeSession(const login::SReconnect& reply) {
  engine::log("reconnect success!");
  CGlobalUserInfo& player = profile();
  // Fields that the server left out keep the values the client already had.
  if (reply.has_energy()) player.nTL = reply.energy();
  if (reply.has_arena_point()) player.nPvpTL = reply.arena_point();
  if (reply.has_server_time()) TimeSyn::getInstence()->setServerTime(reply.server_time());
  TalkingData::setAccount(player.strUserId);
  if (reply.has_diamond()) player.nRMBCoin = reply.diamond();
  if (reply.has_vip_level()) player.nVIP = reply.vip_level();
  // Must be worked out before nTopUp is overwritten below. With nTopUp at 0 and a charge of 60 it
  // is true; after the assignment it would always be false.
  const bool isFirstTopUp = player.nTopUp == 0 && reply.charge() > 0;
  if (reply.has_month_card_day()) player.nMonthCardDay = reply.month_card_day();
  if (reply.has_charge()) player.nTopUp = reply.charge();

  refreshTopUpScreen(isFirstTopUp);
  GAME_SEND(game_cmd::CMailList, nullptr, true);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  wakeBareTown();
  if (Battle* battle = battleUnderway()) battle->onSessionResumed();
}

}  // namespace

void MsgPool::reConnect() {
  // The dialog's confirm button leads back here, so the player can retry until the server accepts
  // or they choose to close.
  if (!connect(m_host, m_port)) return offerReconnect();
  const login::CReconnect request = reconnectRequest();
  GAME_SEND(game_cmd::CReconnect, &request, true);
}

void MsgPool::reConnectCallBack(const char* data, int len) {
  const auto reply = parseReply<login::SReconnect>(data, len);
  // An unreadable reply fails this test and the next, and so ends in a new login like any other
  // refusal.
  if (succeeded(reply)) return resumeSession(*reply);
  if (reply && reply->ret() == err_msg::BE_RELOADED) {
    return showKickOffDialog(this, &MsgPool::errAlertCallback, "account_in_other_place");
  }
  engine::log("reconnect failed!");
  SDKCenter_ReLogin();
}
