/*
 * Reads the pet-food shop's rows from their table, afresh on each call, and looks up how many
 * purchases a VIP level allows in one of the two shops.
 */
#include "data/FoodShopRules.h"

#include "data/Config.h"
#include "data/DataTable.h"

std::vector<FoodShopRow> foodShopRows() {
  std::vector<FoodShopRow> rows;
  for (const JsonRow& row : DataTable("AllData/st_shop_2.json")) {
    rows.push_back({.config_id = row.integer("config_id"),
                    .shop_id = row.integer("shop_id"),
                    .item_id = row.integer("item_id"),
                    .item_type = row.integer("item_type"),
                    .item_number = row.integer("item_number"),
                    .price = row.integer("price"),
                    .buy_times = row.integer("buy_times")});
  }
  return rows;
}

int foodShopLimit(int shopId, int vipLevel) {
  // A level without a VIP row allows no purchase, just like an unknown shop id.
  const auto* vip = Config::getInstence()->getVipCfg(vipLevel);
  if (!vip) return 0;
  switch (shopId) {
    case kTrainerFoodShop: return vip->buy_potential_times;
    case kFeedTabFoodShop: return vip->qutckto_feed_times;
    default: return 0;
  }
}
