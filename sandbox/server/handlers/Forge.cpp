// The forge: gold enhances a piece up to the player's level, sometimes by several levels at once; a stone of the piece's
// element and gold or diamonds enchant it, once or ten times a request. How lucky an enhance is and how much an enchant adds
// are constants of the tables.

#include <algorithm>

#include "data/Config.h"
#include "data/EquipCFGManager.h"
#include "data/EquipRules.h"
#include "net/msg/equip.pb.h"
#include "sandbox/server/game/EnchantPayback.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

int constant(std::string_view key) { return Config::getInstence()->getConstDataInt(key); }

pro_equip::EquipInfo* ownedEquip(Player& player, int equipId) {
  for (pro_equip::EquipInfo& equip : *player.mutable_equips())
    if (equip.equip_id() == equipId) return &equip;
  return nullptr;
}

pro_equip::SEquipEnhance enhance(Turn& turn, const pro_equip::CEquipEnhance& request) {
  using Reply = pro_equip::SEquipEnhance;
  pro_equip::EquipInfo* equip = ownedEquip(turn.player, request.equip_id());
  if (!equip) return answer<Reply>(err_msg::FAILUE);
  const int playerLevel = turn.info().level();
  if (isEnhanceCapped(equip->enhance_level(), playerLevel)) return answer<Reply>(err_msg::PLAYER_LEVEL_NOT_ENOUGH);
  const int cost = EquipCFGManager::getInstence()->getEnhanceCost(equip->enhance_level() + 1);
  if (!spend(turn.player, MONEY_GOLD, cost)) return answer<Reply>(err_msg::LACK_OF_GOLDCOIN);

  // Consumes one roll, and a second on a critical one: how many levels it gains, never past the player's level.
  int levels = 1;
  if (turn.roll(100) < constant("enhance_crit_percent")) levels = 2 + turn.roll(std::max(1, constant("enhance_crit_levels") - 1));
  equip->set_enhance_level(std::min(equip->enhance_level() + levels, playerLevel));
  advanceTasks(turn.player, Enum_Task_EquipEnhance, 1, equip->equip_id());

  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_enhance_level(equip->enhance_level());
  reply.set_gold_coin(balance(turn.player, MONEY_GOLD));
  return reply;
}

/// One enchant value, raised by a share of its base and held at its cap.
int raised(int value, int base, int enhanceLevel, int times) {
  const int cap = EquipCFGManager::getMaxSophiValue(base, enhanceLevel);
  const int step = std::max(1, base * constant("sophi_gain_percent") / 100);
  return std::min(cap, value + step * times);
}

pro_equip::SEquipSophi enchant(Turn& turn, const pro_equip::CEquipSophi& request) {
  using Reply = pro_equip::SEquipSophi;
  pro_equip::EquipInfo* equip = ownedEquip(turn.player, request.equip_id());
  const int times = request.sophi_times();
  const auto money = static_cast<SophiMoney>(request.money_type());
  if (!equip || !isSophiTimes(times) || (money != SophiMoney::Gold && money != SophiMoney::Diamonds))
    return answer<Reply>(err_msg::FAILUE);
  const EquipConfig& row = *EquipCFGManager::getInstence()->getEquipConfig(equip->config_id());
  const std::optional<std::string_view> stoneKey = sophiStoneKey(row.element);
  const int stone = stoneKey ? constant(*stoneKey) : 0;
  if (stone == 0) return answer<Reply>(err_msg::ERROR_PROP);
  if (balance(turn.player, stone) < times) return answer<Reply>(err_msg::LACK_OF_PROP);
  const bool inGold = money == SophiMoney::Gold;
  const int price = constant(inGold ? "equip_sophi_gold_cost" : "equip_sophi_diamond_cost") * times;
  if (!spend(turn.player, inGold ? MONEY_GOLD : MONEY_DIAMOND, price))
    return answer<Reply>(inGold ? err_msg::LACK_OF_GOLDCOIN : err_msg::LACK_OF_DIAMOND);
  if (!spend(turn.player, stone, times)) return answer<Reply>(err_msg::LACK_OF_PROP);

  const int level = equip->enhance_level();
  equip->set_sophi(equip->sophi() + times);
  countEnchants(turn, times);
  equip->set_sophi_hp(raised(equip->sophi_hp(), row.sophi_hp, level, times));
  equip->set_sophi_attack(raised(equip->sophi_attack(), row.sophi_attack, level, times));
  equip->set_sophi_defense(raised(equip->sophi_defense(), row.sophi_defense, level, times));

  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_sophi(equip->sophi());
  if (inGold)
    reply.set_gold_coin(balance(turn.player, MONEY_GOLD));
  else
    reply.set_diamond(balance(turn.player, MONEY_DIAMOND));
  reply.mutable_prop_change()->set_prop_id(stone);
  reply.mutable_prop_change()->set_prop_number(balance(turn.player, stone));
  *reply.mutable_equip_info() = *equip;
  return reply;
}

}  // namespace

void addForgeRoutes(Routes& routes) {
  routes.on(game_cmd::CEquipEnhance, enhance);
  routes.on(game_cmd::CEquipSophi, enchant);
}

}  // namespace sandbox
