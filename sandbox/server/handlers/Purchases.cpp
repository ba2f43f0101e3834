// What a player buys or uses from the hub: energy, gold, a potion.

#include "data/Config.h"
#include "data/ItemIds.h"
#include "data/PropManger.h"
#include "data/PurchaseRules.h"
#include "net/msg/player.pb.h"
#include "net/msg/prop.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using namespace pro_player;

// Sells energy and gold for diamonds and turns stamina potions into energy. The two sales work
// alike: the client sends how many purchases it believes were made, the server compares that with
// its own count, checks the allowance of the player's VIP level, charges, credits and raises the
// count. Potions have no reply, so their new balances are pushed to the client instead.
const VIPConfig& allowances(int vipLevel) { return *Config::getInstence()->getVipCfg(vipLevel); }

SBuyEnergy buyEnergy(Turn& turn, const CBuyEnergy& request) {
  login::PlayerInfo& info = turn.info();
  const int bought = info.energy_buy_times();
  // This keeps a repeated request from buying twice: two requests that both say 3 find a count of
  // 3 and then 4, so the second is refused without charge.
  if (request.buy_times() != bought) return answer<SBuyEnergy>(err_msg::DIFFERENT_TIMES);
  if (bought >= allowances(info.vip_level()).buy_energy_times) return answer<SBuyEnergy>(err_msg::NO_BUY_TIMES);
  // Exactly full energy still allows a purchase, so buying can lift energy above the maximum; only
  // then is the next one refused.
  if (info.energy() > info.energy_max()) return answer<SBuyEnergy>(err_msg::ENERGY_NEAR_MAX);
  // Priced by the number of this purchase, counting from 1: with 2 already bought, the price asked
  // for is that of the third.
  if (!spend(turn.player, MONEY_DIAMOND, Config::getInstence()->getTLConsume(bought + 1)))
    return answer<SBuyEnergy>(err_msg::LACK_OF_DIAMOND);

  credit(turn.player, MONEY_ENERGY, kEnergyPerPurchase);
  info.set_energy_buy_times(bought + 1);
  auto reply = answer<SBuyEnergy>(err_msg::SUCCESS);
  reply.set_energy(info.energy());
  reply.set_diamond(info.diamond());
  return reply;
}

int luckyMultiplier(Turn& turn) {
  const int roll = turn.roll(100);
  // Of the values 0 to 99, two give ten times the gold, six give triple, seventeen give double and
  // the other seventy-five give the plain amount.
  return roll < 2 ? 10 : roll < 8 ? 3 : roll < 25 ? 2 : 1;
}

SExchange exchangeForGold(Turn& turn, const CExchange& request) {
  login::PlayerInfo& info = turn.info();
  const int made = info.exchange_times();
  if (request.exchange_times() != made) return answer<SExchange>(err_msg::DIFFERENT_TIMES);
  if (made >= allowances(info.vip_level()).exchange_times) return answer<SExchange>(err_msg::NO_BUY_TIMES);
  if (!spend(turn.player, MONEY_DIAMOND, goldExchangePrice(made))) return answer<SExchange>(err_msg::LACK_OF_DIAMOND);

  // Rolled only after the payment has succeeded, so a refused exchange consumes no randomness.
  const int multiplier = luckyMultiplier(turn);
  // The amount is widened before the multiplication, so that a tenfold win cannot overflow an int.
  credit(turn.player, MONEY_GOLD, std::int64_t{info.exchange_next_gold()} * multiplier);
  info.set_exchange_times(made + 1);
  // The next amount is worked out with the count already raised, and stored, so the amount shown
  // in this reply is the one that the next exchange pays out before its multiplier.
  info.set_exchange_next_gold(nextExchangeGold(info));
  advanceTasks(turn.player, Enum_Task_GoldExchange, 1);

  auto reply = answer<SExchange>(err_msg::SUCCESS);
  reply.set_diamond(info.diamond());
  reply.set_gold_coin(info.gold_coin());
  reply.set_crit_multi(multiplier);
  reply.set_next_gold(info.exchange_next_gold());
  return reply;
}

/// The client goes by the pushes.
bool drink(Turn& turn, int potionId, int count) {
  // A count below 1 is turned away before `spend` is reached, and a failed spend credits and
  // pushes nothing.
  if (count < 1 || !spend(turn.player, potionId, count)) return false;
  credit(turn.player, MONEY_ENERGY, std::int64_t{count} * PropManger::getInstence()->getPropConfig(potionId)->param1);
  pushBalance(turn, potionId);
  pushBalance(turn, MONEY_ENERGY);
  return true;
}

/// This request has no reply.
void useStaminaPotions(Turn& turn, const pro_prop::CUseEnergyProp& request) { drink(turn, kStaminaPotion, request.number()); }

}  // namespace

void addPurchaseRoutes(Routes& routes) {
  routes.on(game_cmd::CBuyEnergy, buyEnergy);
  routes.on(game_cmd::CExchange, exchangeForGold);
  routes.on(game_cmd::CUseEnergyProp, useStaminaPotions);
}

}  // namespace sandbox
