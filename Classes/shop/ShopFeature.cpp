/*
 * Connects the shops, the lottery, the prayer draw and the VIP screen to the rest of the game.
 * Each door pairs a test for whether its screen is showing with a function that opens it. Most of
 * these functions put up the screen at once, but the shops' one sends a request and leaves the
 * screen to the reply.
 */
#include "data/GlobalUserInfo.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/shop.pb.h"
#include "shell/FeatureEdges.h"
#include "shell/ScreenRegistry.h"
#include "shop/BlessLayer.h"
#include "shop/CCShopLayer.h"
#include "shop/CCVIPLayer.h"
#include "shop/ShopNiudanLayer.h"

void addShopReplies(HubRoutes& routes);
void addVipReplies(HubRoutes& routes);
void addShopScreens(ScreenRegistry& registry);

namespace {

/// The reply does not name its shop, so the player's record keeps it.
void askForShop(int shop) {
  profile().nCurSeleShopId = shop;
  // Called before the request goes out, so the pictures can be on their way while the reply is
  // awaited.
  CCShopLayer::preparePictures(shop);
  pro_shop::CGetShopItems request;
  request.set_shop_id(shop);
  GAME_SEND(game_cmd::CGetShopItems, &request, true);
}

}  // namespace

void addShopFeature(FeatureEdges& edges) {
  edges.door(Feature::Shops, "the shops", isShowing<CCShopLayer>, askForShop);
  edges.door(Feature::Lottery, "the lottery", isShowing<ShopNiudanLayer>,
             [](int) { ShopNiudanLayer::createAndAddToCurrentScene(); });
  edges.door(Feature::PrayerDraw, "the prayer draw", isShowing<BlessLayer>,
             [](int) { BlessLayer::createAndAddToCurrentScene(); });
  edges.door(Feature::TopUp, "top-up", isShowing<CCVIPLayer>, [](int) { openVipScreen(); });
  edges.readyAhead(Feature::TopUp, {readyVipScreenAhead});
  edges.door(Feature::VipPages, "the VIP pages", isShowing<CCVIPLayer>, [](int) { openVipScreen(); });
  edges.replies(addShopReplies);
  edges.replies(addVipReplies);
  edges.screens("shop", addShopScreens);
}
