// Top-ups: the game server's own sale on the channel without a payment SDK, and the orders that a channel has been paid for.
// A channel with an SDK takes the payment itself, so the game server sells nothing there. Each order is delivered once. A pack
// brings its bonus, the first top-up's the larger; a month card also its days.

#include <algorithm>

#include "data/Config.h"
#include "data/LoginRules.h"
#include "data/PayRules.h"
#include "net/msg/month_card.pb.h"
#include "net/msg/player.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using namespace pro_player;

const VIPConfig& allowances(int vipLevel) { return *Config::getInstence()->getVipCfg(vipLevel); }

int bounded(std::int64_t total) { return static_cast<int>(std::clamp<std::int64_t>(total, 0, INT32_MAX)); }

void raiseVipLevel(Turn& turn) {
  login::PlayerInfo& info = turn.info();
  const auto isEarned = [&](int level) {
    return allowances(level).vip_level == level && allowances(level).money <= info.charge();
  };
  if (!isEarned(info.vip_level() + 1)) return;
  while (isEarned(info.vip_level() + 1)) info.set_vip_level(info.vip_level() + 1);

  turn.player.mutable_progress()->set_sweep_times(allowances(info.vip_level()).sweep_times);
  advanceTasks(turn.player, Enum_Task_VipLevel, info.vip_level());
  SVipLevelChange push;
  push.set_vip_level(info.vip_level());
  turn.push(push);
}

/// Credits what was paid for: the pack where it is known, else the diamonds alone.
void deliver(Turn& turn, const tagPayInfo* pack, int diamondsPaid) {
  login::PlayerInfo& info = turn.info();
  const bool isFirstTopUp = info.charge() == 0;
  credit(turn.player, MONEY_DIAMOND, pack ? diamondsOf(*pack, isFirstTopUp) : diamondsPaid);
  info.set_charge(bounded(std::int64_t{info.charge()} + (pack ? pack->base_diamond : diamondsPaid)));
  if (pack) credit(turn.player, MONEY_VIP_MONEY, pack->money);
  if (pack) ++(*turn.player.mutable_top_ups())[pack->money];
  if (pack && pack->special == kMonthCardPack) {
    turn.player.set_month_card_days(turn.player.month_card_days() + kMonthCardDays);
    month_card::SChangeMonthCardDay push;
    push.set_month_day(turn.player.month_card_days());
    turn.push(push);
  }
  raiseVipLevel(turn);
}

bool isMonthCardTooEarly(const Player& player, const tagPayInfo& pack) {
  return pack.special == kMonthCardPack && player.month_card_days() > kMonthCardRenewalDays;
}

SVirtualPay virtualPay(Turn& turn, const CVirtualPay& request) {
  if (turn.channel != kChannelWithoutSdk) return answer<SVirtualPay>(err_msg::FAILUE);
  const tagPayInfo* pack = findPayPack(request.pay_type());
  if (!pack || isMonthCardTooEarly(turn.player, *pack)) return answer<SVirtualPay>(err_msg::FAILUE);
  deliver(turn, pack, pack->base_diamond);
  const login::PlayerInfo& info = turn.info();
  auto reply = answer<SVirtualPay>(err_msg::SUCCESS);
  reply.set_diamond(info.diamond());
  reply.set_charge(info.charge());
  reply.set_vip_money(info.vip_money());
  return reply;
}

SQueryPayOrder collectOrder(Turn& turn, const CQueryPayOrder& request) {
  auto& orders = *turn.player.mutable_orders();
  const auto order = orders.find(request.order_id());
  if (order == orders.end() || order->second == 0) return answer<SQueryPayOrder>(err_msg::FAILUE);

  // The order stays, at 0, so that the same id cannot be paid in a second time. A channel names only the price.
  const int diamonds = std::exchange(order->second, 0);
  deliver(turn, payPackAtPrice(diamonds / kDiamondsPerUnitPaid), diamonds);
  const login::PlayerInfo& info = turn.info();
  auto reply = answer<SQueryPayOrder>(err_msg::SUCCESS);
  reply.set_diamond(info.diamond());
  reply.set_vip_level(info.vip_level());
  reply.set_charge(info.charge());
  reply.set_vip_money(info.vip_money());
  reply.set_month_card_day(turn.player.month_card_days());
  return reply;
}

month_card::SGetMonthCardDay monthCardDays(Turn& turn) {
  month_card::SGetMonthCardDay reply;
  reply.set_month_day(turn.player.month_card_days());
  return reply;
}

}  // namespace

void addPaymentRoutes(Routes& routes) {
  routes.on(game_cmd::CVirtualPay, virtualPay);
  routes.on(game_cmd::CQueryPayOrder, collectOrder);
  routes.on(game_cmd::CGetMonthCardDay, monthCardDays);
}

}  // namespace sandbox
