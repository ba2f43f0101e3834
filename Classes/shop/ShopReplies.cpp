// The replies of the item shops, which reach the hub wherever the shop was opened from: a building, the arena, the tower.

#include "data/GlobalUserInfo.h"
#include "hub/HubRoutes.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/shop.pb.h"
#include "shop/CCShopLayer.h"

namespace {

/// The window goes on the scene at z-order 0, beneath the other windows.
constexpr int kShopZ = 0;

void OnSGetShopItems(const char* data, int len) {
  const auto reply = parseReply<pro_shop::SGetShopItems>(data, len);
  engine::Scene* scene = runningScene();
  if (!reply || !scene) return;
  CCShopLayer* window = CCShopLayer::create(profile().nCurSeleShopId, reply->refresh(), reply->diamond_refresh_times());
  if (!window) return;
  for (const pro_shop::ItemInfo& item : reply->items())
    window->goods().push_back({.config_id = item.config_id(), .is_saled = item.is_saled()});
  // One shop at a time: a second answer replaces the window rather than hiding a stale one beneath it.
  removeWindow<CCShopLayer>(CCShopLayer::kTag);
  scene->addChild(window, kShopZ, CCShopLayer::kTag);
  window->ShowShop();
}

void OnSBuyItem(const char* data, int len) {
  const auto reply = parseReply<pro_shop::SBuyItem>(data, len);
  if (!succeeded(reply)) return;
  if (CCShopLayer* window = findWindow<CCShopLayer>(CCShopLayer::kTag)) window->UpdateBuySuccess();
}

void OnSRefreshShop(const char* data, int len) {
  const auto reply = parseReply<pro_shop::SRefreshShop>(data, len);
  if (!succeeded(reply)) return;
  tagGlobalUserData& player = profile();
  if (reply->has_gold_coin()) player.nGameCoin = reply->gold_coin();
  if (reply->has_quil_coin()) player.nBlackCoin = reply->quil_coin();
  // The arena shop's coin is kept as friendship.
  if (reply->has_arena_point()) player.nFriendship = reply->arena_point();
  CCShopLayer* window = findWindow<CCShopLayer>(CCShopLayer::kTag);
  if (!window) return;
  window->UpdateRefresh({reply->config_ids().begin(), reply->config_ids().end()});
}

}  // namespace

void addShopReplies(HubRoutes& routes) {
  using namespace game_cmd;
  routes.on(SGetShopItems, OnSGetShopItems);
  routes.on(SBuyItem, OnSBuyItem, HubRoutes::kRefresh);
  routes.on(SRefreshShop, OnSRefreshShop, HubRoutes::kRefresh);
}
