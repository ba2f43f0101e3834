/*
 * Answers what the shops sell, in which money, and when their goods change. The goods come from a
 * table that is read once and then shared by the lookups; currencies, refreshable shops and draw
 * hours are fixed here by shop id, while refresh prices come from `Config`.
 */
#include "data/ShopRules.h"

#include "data/Config.h"
#include "data/ConfigTable.h"

namespace {

const ConfigTable<ShopGoods>& goodsTable() {
  // The lambda runs on the first call only; later calls get the same table, which stays for the
  // rest of the process.
  static const ConfigTable<ShopGoods> table = [] {
    ConfigTable<ShopGoods> rows;
    rows.add(DataTable("AllData/st_shop.json"), "config_id", [](const JsonRow& row) {
      return ShopGoods{.config_id = row.integer("config_id"),
                       .shop_id = row.integer("shop_id"),
                       .item_type = row.integer("item_type"),
                       .item_id = row.integer("item_id"),
                       .item_number = row.integer("item_number"),
                       .price_type = row.integer("price_type"),
                       .price = row.integer("price")};
    });
    return rows;
  }();
  return table;
}

}  // namespace

const ShopGoods& shopGoods(int configId) { return *goodsTable().get(configId); }

std::vector<int> shopRows(int shopId) {
  std::vector<int> rows;
  // Walks the whole table; the order of the result is the table's own order of iteration.
  for (const auto& [id, goods] : goodsTable())
    if (goods.shop_id == shopId) rows.push_back(id);
  return rows;
}

MoneyType shopCurrency(int shopId) {
  switch (shopId) {
    case Enum_Shop_PT: return MONEY_GOLD;
    case Enum_Shop_PVP: return MONEY_FRIENDSHIP;
    case Enum_Shop_PET: return MONEY_PET_COIN;
    case Enum_Shop_BQT: return MONEY_FEATHER;
    case Enum_Shop_VIP: return MONEY_VIP_MONEY;
    case kLegendShop: return MONEY_ANCESTOR_COIN;
    default: return MoneyType{};
  }
}

bool isRefreshable(int shopId) {
  return shopId == Enum_Shop_PT || shopId == Enum_Shop_PVP || shopId == Enum_Shop_PET || shopId == kLegendShop;
}

int shopRefreshPrice(int shopId, int refresh) { return Config::getInstence()->getConsumeByType(shopId, refresh); }

std::string nextOfferHour(int shopId, int hourNow) {
  switch (shopId) {
    case Enum_Shop_BQT: return "10";
    case Enum_Shop_PVP: return "20";
    case Enum_Shop_PT:
    case Enum_Shop_PET:
      if (hourNow >= 9 && hourNow <= 11) return "12";
      if (hourNow >= 12 && hourNow <= 17) return "18";
      if (hourNow >= 18 && hourNow <= 20) return "21";
      // Reached from 21 to 23 and from 0 to 8: at 22 the next draw is at "09" the following
      // morning, at 10 it was "12" above.
      return "09";
    default: return "00";
  }
}
