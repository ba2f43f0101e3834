// The pet-food shop: its rows bought one at a time for diamonds, each row up to its own count and each shop up to the
// player's VIP allowance. The counts are renewed at the first login of a day, which is when the client asks for them.
// `ret` 0 is success.

#include <algorithm>

#include "data/FoodShopRules.h"
#include "data/ItemIds.h"
#include "net/msg/pet_prop_shop.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using namespace pro_pet_prop_shop;

int boughtOf(const Player& player, int configId) {
  const auto found = player.food_shop_bought().find(configId);
  return found == player.food_shop_bought().end() ? 0 : found->second;
}

int boughtInShop(const Player& player, const std::vector<FoodShopRow>& rows, int shopId) {
  int bought = 0;
  for (const FoodShopRow& row : rows) {
    if (row.shop_id == shopId) bought += boughtOf(player, row.config_id);
  }
  return bought;
}

SPetPropShop buyFood(Turn& turn, const CPetPropShop& request) {
  const std::vector<FoodShopRow> rows = foodShopRows();
  const auto row = std::ranges::find(rows, request.config_id(), &FoodShopRow::config_id);
  if (row == rows.end()) return answer<SPetPropShop>(err_msg::FAILUE);
  const int bought = boughtOf(turn.player, row->config_id);
  if (bought >= row->buy_times) return answer<SPetPropShop>(err_msg::NO_BUY_TIMES);
  if (boughtInShop(turn.player, rows, row->shop_id) >= foodShopLimit(row->shop_id, turn.info().vip_level()))
    return answer<SPetPropShop>(err_msg::NO_BUY_TIMES);
  if (!spend(turn.player, MONEY_DIAMOND, row->price)) return answer<SPetPropShop>(err_msg::LACK_OF_DIAMOND);

  (*turn.player.mutable_food_shop_bought())[row->config_id] = bought + 1;
  pro_common::RewardInfo food;
  food.set_reward_type(row->item_type);
  food.set_item_id(row->item_id);
  food.set_number(row->item_number);
  grant(turn, food);
  auto reply = answer<SPetPropShop>(err_msg::SUCCESS);
  reply.set_diamond_count(turn.info().diamond());
  return reply;
}

SPetPropShopTimes purchaseCounts(Turn& turn, const CPetPropShopTimes&) {
  SPetPropShopTimes reply;
  for (const auto& [configId, times] : turn.player.food_shop_bought()) {
    PetPropShopInfo& count = *reply.add_petpropshop_info();
    count.set_config_id(configId);
    count.set_buy_times(times);
  }
  return reply;
}

}  // namespace

void addCollectionFoodShopRoutes(Routes& routes) {
  routes.on(game_cmd::CPetPropShop, buyFood);
  routes.on(game_cmd::CPetPropShopTimes, purchaseCounts);
}

}  // namespace sandbox
