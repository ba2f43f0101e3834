// The six item shops: the goods on offer, their purchase and the paid refresh. The server draws each shop's goods again at
// the hours that the window names, and the paid refreshes renew at midnight.

#include <algorithm>
#include <array>

#include "Public/TimeText.h"
#include "data/Config.h"
#include "data/RewardItem.h"
#include "data/ShopRules.h"
#include "net/msg/shop.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using namespace pro_shop;

constexpr int kSecondsPerDay = 24 * 60 * 60;

bool isShop(int shopId) { return shopId >= 1 && shopId <= kShopCount; }

std::int64_t localDay(std::int64_t now) { return (now + localCalendar(now).tm_gmtoff) / kSecondsPerDay; }

/// Counts the server's own draws: a new number means new goods.
std::int64_t drawPeriod(int shopId, std::int64_t now) {
  const std::int64_t day = localDay(now);
  const int hour = localCalendar(now).tm_hour;
  switch (shopId) {
    case Enum_Shop_PT:
    case Enum_Shop_PET: return 4 * day + std::ranges::count_if(std::array{9, 12, 18, 21}, [&](int at) { return hour >= at; });
    case Enum_Shop_PVP: return 2 * day + (hour >= 20);
    case Enum_Shop_BQT: return 2 * day + (hour >= 10);
    default: return day;
  }
}

/// Consumes randomness: the goods are a shuffle of the shop's rows.
void drawGoods(Turn& turn, int shopId, ShopOffer& offer) {
  std::vector<int> rows = shopRows(shopId);
  std::ranges::shuffle(rows, turn.dice);
  rows.resize(std::min<std::size_t>(rows.size(), kGoodsOnOffer));
  offer.clear_items();
  for (const int id : rows) {
    ItemInfo& item = *offer.add_items();
    item.set_config_id(id);
    item.set_is_saled(false);
  }
}

/// The shop as it stands now, drawn again if its hour has come.
ShopOffer& currentOffer(Turn& turn, int shopId) {
  ShopOffer& offer = (*turn.player.mutable_shops())[shopId];
  const std::int64_t period = drawPeriod(shopId, turn.now);
  if (!offer.has_drawn_for() || offer.drawn_for() != period) {
    drawGoods(turn, shopId, offer);
    offer.set_drawn_for(period);
  }
  if (offer.refreshes_day() != localDay(turn.now)) {
    offer.set_refreshes(0);
    offer.set_refreshes_day(localDay(turn.now));
  }
  return offer;
}

bool hasRoomFor(const Player& player, int rewardType) {
  if (rewardType == reward_type_pet) return player.pets_size() < player.pet_capacity();
  if (rewardType == reward_type_equip) return player.equips_size() < player.equip_capacity();
  return true;
}

SGetShopItems getShopItems(Turn& turn, const CGetShopItems& request) {
  SGetShopItems reply;
  reply.set_refresh(false);
  reply.set_diamond_refresh_times(0);
  if (!isShop(request.shop_id())) return reply;
  const ShopOffer& offer = currentOffer(turn, request.shop_id());
  *reply.mutable_items() = offer.items();
  reply.set_refresh(isRefreshable(request.shop_id()));
  reply.set_diamond_refresh_times(offer.refreshes());
  return reply;
}

/// The client deducts the price by itself, so the purse is mirrored silently; only the goods are pushed.
SBuyItem buyItem(Turn& turn, const CBuyItem& request) {
  if (!isShop(request.shop_id())) return answer<SBuyItem>(err_msg::FAILUE);
  ShopOffer& offer = currentOffer(turn, request.shop_id());
  if (request.index() < 0 || request.index() >= offer.items_size()) return answer<SBuyItem>(err_msg::FAILUE);
  ItemInfo& item = *offer.mutable_items(request.index());
  const ShopGoods& goods = shopGoods(item.config_id());
  const bool staysOnSale = request.shop_id() == Enum_Shop_VIP;
  if (item.is_saled() && !staysOnSale) return answer<SBuyItem>(err_msg::FAILUE);
  if (!hasRoomFor(turn.player, goods.item_type)) return answer<SBuyItem>(err_msg::PACK_FULL);
  if (!spend(turn.player, goods.price_type, goods.price)) return answer<SBuyItem>(err_msg::LACK_OF_PROP);

  pro_common::RewardInfo bought;
  bought.set_reward_type(goods.item_type);
  bought.set_item_id(goods.item_id);
  bought.set_number(goods.item_number);
  grant(turn, bought);
  if (!staysOnSale) item.set_is_saled(true);
  return answer<SBuyItem>(err_msg::SUCCESS);
}

SRefreshShop refreshShop(Turn& turn, const CRefreshShop& request) {
  const int shopId = request.shop_id();
  if (!isShop(shopId) || !isRefreshable(shopId)) return answer<SRefreshShop>(err_msg::FAILUE);
  ShopOffer& offer = currentOffer(turn, shopId);
  const int vip = turn.info().vip_level();
  if (vip < kShopRefreshVip) return answer<SRefreshShop>(err_msg::ERROR_VIP_LEVEL);
  if (request.diamond_refresh_times() != offer.refreshes()) return answer<SRefreshShop>(err_msg::DIFFERENT_TIMES);
  if (offer.refreshes() >= Config::getInstence()->getVipCfg(vip)->shop_refresh_times)
    return answer<SRefreshShop>(err_msg::NO_BUY_TIMES);
  const MoneyType currency = shopCurrency(shopId);
  if (!spend(turn.player, currency, shopRefreshPrice(shopId, offer.refreshes() + 1)))
    return answer<SRefreshShop>(err_msg::LACK_OF_PROP);

  offer.set_refreshes(offer.refreshes() + 1);
  drawGoods(turn, shopId, offer);
  auto reply = answer<SRefreshShop>(err_msg::SUCCESS);
  for (const ItemInfo& item : offer.items()) reply.add_config_ids(item.config_id());
  const login::PlayerInfo& info = turn.info();
  switch (shopId) {
    case Enum_Shop_PT: reply.set_gold_coin(info.gold_coin()); break;
    case Enum_Shop_PET: reply.set_quil_coin(info.pet_coin()); break;
    // The client keeps the arena shop's coin as friendship.
    case Enum_Shop_PVP: reply.set_arena_point(info.friendship()); break;
    // The reply has no field for ancestor coins, and the client deducts nothing for a refresh.
    default: pushBalance(turn, currency); break;
  }
  return reply;
}

}  // namespace

void addShopRoutes(Routes& routes) {
  routes.on(game_cmd::CGetShopItems, getShopItems);
  routes.on(game_cmd::CBuyItem, buyItem);
  routes.on(game_cmd::CRefreshShop, refreshShop);
}

}  // namespace sandbox
