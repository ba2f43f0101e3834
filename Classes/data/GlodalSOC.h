#pragma once

#include <map>

#include "data/Singleton.h"

namespace pro_pet_prop_shop {
class SPetPropShopTimes;
}

/// One offer of the pet-food shop: its row of st_shop_2, and how often the player has bought it.
struct PfeedShop {
  int price = 0;
  int buy_times = 0;  ///< The limit.
  int item_number = 0;
  int bought = 0;
};

/// What the pet-food shop's window remembers between a purchase and its reply.
struct FeedShopState {
  int nShopId = 0;
  int nShopBought = 0;  ///< Purchases over all offers of that shop.
  int nBuyingId = 0;
};

/// The pet-food shop's offers and purchase counts, by config id; an unknown offer is blank. It lives for the whole run.
class CGlodalSOC {
public:
  static CGlodalSOC* GetInstance() { return Singleton<CGlodalSOC>::get(); }
  static void purge() { Singleton<CGlodalSOC>::purge(); }
  CGlodalSOC();

  FeedShopState* GetGlobalUserDatas() { return &m_state; }

  int getCost(int configId) { return m_offers[configId].price; }
  int getResNumber(int configId) { return m_offers[configId].item_number; }
  /// Purchases left.
  int getNum(int configId) { return m_offers[configId].buy_times - getBuyNumber(configId); }
  int getBuyNumber(int configId) { return m_offers[configId].bought; }
  void addBuyNumber(int configId) { ++m_offers[configId].bought; }
  void setBuyNumber(int configId, int times) { m_offers[configId].bought = times; }
  /// Takes the counts of a login. Offers that the reply leaves out start from 0, not from the last account's count.
  void setBuyNumbers(const pro_pet_prop_shop::SPetPropShopTimes& reply);

private:
  FeedShopState m_state;
  std::map<int, PfeedShop> m_offers;
};
