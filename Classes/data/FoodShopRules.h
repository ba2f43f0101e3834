#pragma once

#include <vector>

// The pet-food shop's rows and limits, which the client shows and tests before it asks, and the server enforces.

/// The trainer training screen's shop, and the feed tab's.
inline constexpr int kTrainerFoodShop = 1;
inline constexpr int kFeedTabFoodShop = 2;
/// Each shop has this many rows in the table, shop 1's first, so that a row's place in its list follows from its position.
inline constexpr int kFoodShopRows = 6;

/// One row of st_shop_2.
struct FoodShopRow {
  int config_id = 0;
  int shop_id = 0;
  int item_id = 0;
  int item_type = 0;
  int item_number = 0;
  int price = 0;      ///< In diamonds.
  int buy_times = 0;  ///< Purchases allowed of this row.
};

/// Every row in table order.
std::vector<FoodShopRow> foodShopRows();
/// Purchases allowed in one shop over all its rows, from the VIP row; 0 for an unknown shop or VIP level.
int foodShopLimit(int shopId, int vipLevel);
