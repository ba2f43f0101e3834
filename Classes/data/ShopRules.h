#pragma once

#include <string>
#include <vector>

#include "data/GlobalUserInfo.h"

/// The six item shops, as the client shows them and the server keeps them. Shops 1 to 5 are `ShopId`s; the legendary
/// creature's shop has no name among them.
inline constexpr int kLegendShop = 6;
inline constexpr int kShopCount = 6;
/// How many goods the server puts on offer at a time.
inline constexpr int kGoodsOnOffer = 8;
/// The first VIP level at which a shop's goods can be drawn again for a price.
inline constexpr int kShopRefreshVip = 3;

/// One goods, a row of the shop table. A pet's `item_number` is its strive.
struct ShopGoods {
  int config_id = 0;
  int shop_id = 0;
  int item_type = 0;
  int item_id = 0;
  int item_number = 0;
  int price_type = 0;  ///< An item id; those up to 99 are `MoneyType`s.
  int price = 0;
};

/// Never null: a row that the table lacks reads as all zero.
const ShopGoods& shopGoods(int configId);
/// The config ids of one shop's rows, in ascending order.
std::vector<int> shopRows(int shopId);

/// The money that a shop's window shows and its refresh costs; 0 for an id that is no shop.
MoneyType shopCurrency(int shopId);
/// Shops 1 to 3 and 6 can be refreshed for a price.
bool isRefreshable(int shopId);
/// The `refresh`th paid refresh of the day, from 1, in the shop's own currency. 0 where the table has no price.
int shopRefreshPrice(int shopId, int refresh);
/// The hour at which the server next draws the shop's goods, as the two digits that the window shows.
std::string nextOfferHour(int shopId, int hourNow);
