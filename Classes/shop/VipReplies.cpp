// The answers to a top-up: the game server's own purchase on the channel without a payment SDK, the order that a channel's
// payment has paid for, and the month card's days.

#include "data/GlobalUserInfo.h"
#include "hub/HubRoutes.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/month_card.pb.h"
#include "net/msg/player.pb.h"
#include "shop/CCVIPLayer.h"

namespace {

void OnSVirtualPay(const char* data, int len) {
  const auto reply = parseReply<pro_player::SVirtualPay>(data, len);
  if (!succeeded(reply)) return;
  tagGlobalUserData& player = profile();
  const bool wasFirstTopUp = player.nTopUp == 0;
  // The totals go in before the screen refreshes; the thanks name the bonus of the pack that was chosen.
  if (reply->has_charge()) player.nTopUp = reply->charge();
  if (reply->has_diamond()) player.nRMBCoin = reply->diamond();
  if (reply->has_vip_money()) player.nVIPCoin = reply->vip_money();
  thankForTopUp(wasFirstTopUp);
}

void OnSQueryPayOrder(const char* data, int len) {
  const auto reply = parseReply<pro_player::SQueryPayOrder>(data, len);
  if (!succeeded(reply)) return;
  tagGlobalUserData& player = profile();
  const bool wasFirstTopUp = player.nTopUp == 0;
  if (reply->has_diamond()) player.nRMBCoin = reply->diamond();
  if (reply->has_vip_level()) player.nVIP = reply->vip_level();
  if (reply->has_charge()) player.nTopUp = reply->charge();
  if (reply->has_vip_money()) player.nVIPCoin = reply->vip_money();
  if (reply->has_month_card_day()) player.nMonthCardDay = reply->month_card_day();
  thankForTopUp(wasFirstTopUp);
}

void OnSChangeMonthCardDay(const char* data, int len) {
  month_card::SChangeMonthCardDay push;
  if (parseReply(push, data, len)) profile().nMonthCardDay = push.month_day();
}

}  // namespace

void addVipReplies(HubRoutes& routes) {
  using namespace game_cmd;
  routes.on(SVirtualPay, OnSVirtualPay, HubRoutes::kRefresh);
  routes.on(SQueryPayOrder, OnSQueryPayOrder, HubRoutes::kRefresh);
  routes.on(SChangeMonthCardDay, OnSChangeMonthCardDay);
}
