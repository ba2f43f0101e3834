/*
 * Plays the shops from the window's opening to the purchase, the refresh and the refusals, and
 * checks the layout of the cards. The window appears once the server has answered the request for
 * goods, so the fixture waits for it before a card is touched. Purchases and refreshes are
 * compared in three places: the profile's balance, the label in the window and the sold marks on
 * the goods. Tests that end on a fresh login also check that the server holds the same state. The
 * layout tests put goods of their own into the window's list and redraw it.
 */
#include "Public/PlayerData.h"
#include "data/Config.h"
#include "data/RewardItem.h"
#include "data/ShopRules.h"
#include "engine/scene/Picture.h"
#include "engine/ui/Widgets.h"
#include "net/msg/shop.pb.h"
#include "shell/Feature.h"
#include "shell/ScreenRegistry.h"
#include "shop/CCShopCellLayer.h"
#include "shop/CCShopLayer.h"
#include "tests/harness/game/GameTest.h"

using namespace engine;
using namespace testing;
using std::to_string;

namespace {

constexpr int kFirstCard = 1000;

/// A veteran with a purse for every shop.
PlayerSetup shopper(int vip = 8) {
  // Sets the balances in the saved player, so client and server start from the same purse.
  return veteran().withVip(vip).with([](sandbox::Player& player) {
    login::PlayerInfo& info = *player.mutable_info();
    info.set_friendship(5'000);
    info.set_pet_coin(20'000);
    info.set_feather(3'000);
    info.set_vip_money(2'000);
    info.set_ancestor_coin(4'000);
  });
}

class Shops : public GameTest {
protected:
  CCShopLayer& shop() { return *window<CCShopLayer>(); }

  void openShop(int shopId) {
    openFeature(Feature::Shops, shopId);
    // The request for the goods has to be answered before the window exists; a tap sent earlier
    // would find no card.
    ASSERT_TRUE(advanceUntil([&] { return isOpen<CCShopLayer>(); }));
    settle();
  }
  // A card's tag is 1000 plus its index in the goods. The search is held to the scroll view, so a
  // widget elsewhere with the same tag is not picked.
  Widget* card(int index) { return widget(kFirstCard + index, widget("ScrollView_36")); }
  // An offer holds just a config id; price, currency and item type come from its row in the goods
  // table. An index past the offers throws from at().
  const ShopGoods& goodsAt(int index) { return shopGoods(shop().goods().at(index).config_id); }
  int balance(int moneyType) { return GetUserData(moneyType); }

  // Opens the goods window by its card, presses its buy button and gives the answer two frames. It
  // does not check that the purchase went through, so the test of an empty purse can use it too.
  void buy(int index) {
    tap(card(index));
    ASSERT_TRUE(isOpen<CCShopCellLayer>());
    tap("Button_53");
    frame(2);
  }
  void settle() { advance(ScreenHand::kSettleSeconds); }
};

TEST_F(Shops, TheMarketSellsFromTheTownBuildingAndMarksWhatIsSold) {
  start(shopper());
  tapBuilding("Panel_sd");
  ASSERT_TRUE(advanceUntil([&] { return isOpen<CCShopLayer>(); }));
  settle();
  EXPECT_EQ(shop().shopId(), Enum_Shop_PT);
  ASSERT_EQ(shop().goods().size(), static_cast<std::size_t>(kGoodsOnOffer));
  EXPECT_EQ(textOf("Label_num"), to_string(profile().nGameCoin));
  shot("shop-market");

  // A copy taken before the purchase, like the gold below, so that both sides of the later
  // comparison come from the state before it.
  const ShopGoods goods = goodsAt(0);
  const int gold = profile().nGameCoin;
  tap(card(0));
  ASSERT_TRUE(isOpen<CCShopCellLayer>());
  shot("shop-goods");
  tap("Button_53");
  frame(2);
  EXPECT_FALSE(isOpen<CCShopCellLayer>());
  EXPECT_EQ(profile().nGameCoin, gold - goods.price);
  EXPECT_EQ(textOf("Label_num"), to_string(gold - goods.price));
  EXPECT_TRUE(shop().goods()[0].is_saled);
  EXPECT_TRUE(card(0)->child("ImageMB")->isVisible());

  // A sold card opens nothing, and pressing it lights nothing.
  forgetSent();
  // Pressed without a release, because the highlight would show while the finger is down.
  press(centerOf(card(0)));
  EXPECT_FALSE(card(0)->child("ImageChoose")->isVisible());
  release();
  EXPECT_FALSE(isOpen<CCShopCellLayer>());
  EXPECT_THAT(sent(), IsEmpty());
  expectFreshLoginAgrees();
}

/// The window opens on the answer to the request for its goods, and its sheets are decoded while that is on its way.
TEST_F(Shops, TheShopsPicturesAreDecodedWhileItsGoodsAreAskedFor) {
  start(shopper());
  std::vector<std::shared_ptr<Texture>> sheets;
  // The test keeps hold of the textures and first makes sure that none is decoded. If one were,
  // the check after the request would pass without any decoding having been done.
  for (const char* picture : {"shangdian/SDUI_diban2.png", "shangdian/SDUI_kapai.png", "fanyi/shangdian/SDUI_biaoti1.png"}) {
    sheets.push_back(Picture::load(picture).texture);
    ASSERT_TRUE(sheets.back());
    ASSERT_FALSE(sheets.back()->isDecoded()) << picture;
  }
  openFeature(Feature::Shops, Enum_Shop_PT);
  Texture::awaitPrepared();
  // The window must still be closed here, which shows that the decoding did not wait for the
  // answer with the goods.
  ASSERT_FALSE(isOpen<CCShopLayer>());
  for (const auto& sheet : sheets) EXPECT_TRUE(sheet->isDecoded()) << sheet->name();
  EXPECT_TRUE(advanceUntil([&] { return isOpen<CCShopLayer>(); }));
}

TEST_F(Shops, EachShopTakesItsOwnCurrency) {
  // One row for each shop: the currency it takes, whether a bought card can be bought again, and
  // whether its refresh button can be tapped.
  struct Case {
    int shopId;
    MoneyType currency;
    bool staysOnSale;
    bool refreshes;
  };
  const Case cases[] = {
      {Enum_Shop_PT, MONEY_GOLD, false, true},       {Enum_Shop_PVP, MONEY_FRIENDSHIP, false, true},
      {Enum_Shop_PET, MONEY_PET_COIN, false, true},  {Enum_Shop_BQT, MONEY_FEATHER, false, false},
      {Enum_Shop_VIP, MONEY_VIP_MONEY, true, false}, {kLegendShop, MONEY_ANCESTOR_COIN, false, false},
  };
  start(shopper());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shopId);
    openShop(c.shopId);
    shot("shop-" + to_string(c.shopId));
    EXPECT_EQ(canTap("Button_shuaxing"), c.refreshes);
    const ShopGoods goods = goodsAt(0);
    EXPECT_EQ(goods.price_type, c.currency);
    const int before = balance(c.currency);
    buy(0);
    EXPECT_EQ(balance(c.currency), before - goods.price);
    EXPECT_EQ(textOf("Label_num"), to_string(before - goods.price));
    EXPECT_EQ(shop().goods()[0].is_saled, !c.staysOnSale);
    EXPECT_EQ(card(0)->child("ImageMB")->isVisible(), !c.staysOnSale);
    // Closing the shop matters for the next round: openShop waits for a shop window, and one left
    // open would satisfy it at once.
    tap("Button_guanbi");
    EXPECT_FALSE(isOpen<CCShopLayer>());
  }
  expectFreshLoginAgrees();
}

TEST_F(Shops, APurseThatCannotPaySendsNothing) {
  start(shopper().withGold(10));
  openShop(Enum_Shop_PT);
  forgetSent();
  buy(0);
  EXPECT_EQ(dialogText(), lang("XX_insufficient", "Gold"));
  // The client turns the purchase down by itself, so the server is not asked at all.
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_FALSE(shop().goods()[0].is_saled);
}

TEST_F(Shops, RefreshesCostMoreEachTimeUpToTheVipAllowance) {
  start(shopper(kShopRefreshVip));
  const int allowed = Config::getInstence()->getVipCfg(kShopRefreshVip)->shop_refresh_times;
  // The price comparison after the loop uses the first two refreshes, so the allowance has to hold
  // at least two.
  ASSERT_GT(allowed, 1);
  openShop(Enum_Shop_PET);
  for (int refresh = 1; refresh <= allowed; ++refresh) {
    SCOPED_TRACE(refresh);
    // The price is looked up by the number of the coming refresh, counted from 1, while the
    // message carries the refreshes already made. The first refresh is priced as 1 and sent as 0,
    // the second priced as 2 and sent as 1.
    const int price = shopRefreshPrice(Enum_Shop_PET, refresh);
    const int coins = profile().nBlackCoin;
    tap("Button_shuaxing");
    EXPECT_EQ(dialogText(), lang("is_updata_Shop_3", price));
    if (refresh == 1) shot("shop-refresh");
    confirm();
    frame(2);
    EXPECT_EQ(lastSent<pro_shop::CRefreshShop>(game_cmd::CRefreshShop)->diamond_refresh_times(), refresh - 1);
    EXPECT_EQ(profile().nBlackCoin, coins - price);
    EXPECT_EQ(textOf("Label_num"), to_string(coins - price));
    EXPECT_THAT(shop().goods(), Each(Field(&ShopInfo::is_saled, false)));
  }
  EXPECT_GT(shopRefreshPrice(Enum_Shop_PET, 2), shopRefreshPrice(Enum_Shop_PET, 1));
  // One press beyond the allowance brings a notice in place of a price.
  tap("Button_shuaxing");
  EXPECT_EQ(dialogText(), lang("shop_update_over"));
  confirm();

  // A purchase after a refresh is of the new goods.
  buy(1);
  EXPECT_TRUE(shop().goods()[1].is_saled);
  expectFreshLoginAgrees();
}

TEST_F(Shops, RefreshesAreRefusedBelowVipThreeAndForAnEmptyPurse) {
  // One level too low and with no friendship: the refusal for the level must come first, before
  // the purse is looked at.
  start(shopper(kShopRefreshVip - 1).with([](sandbox::Player& player) { player.mutable_info()->set_friendship(0); }));
  openShop(Enum_Shop_PVP);
  tap("Button_shuaxing");
  EXPECT_EQ(dialogText(), lang("VIP_shop_update"));
  confirm();

  // Lifts the level in the client's profile alone, which leaves the empty purse as the one reason
  // to refuse.
  profile().nVIP = kShopRefreshVip;
  forgetSent();
  tap("Button_shuaxing");
  confirm();
  EXPECT_EQ(dialogText(), lang("no_PVP_coin"));
  confirm();
  tap("Button_shuaxing");
  cancel();
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Shops, TheArenaShopsRefreshReportsFriendship) {
  start(shopper());
  openShop(Enum_Shop_PVP);
  const int friendship = profile().nFriendship;
  tap("Button_shuaxing");
  confirm();
  frame(2);
  EXPECT_EQ(profile().nFriendship, friendship - shopRefreshPrice(Enum_Shop_PVP, 1));
  expectFreshLoginAgrees();
}

TEST_F(Shops, ElevenGoodsFillTwoRowsColumnByColumn) {
  start(shopper());
  openShop(Enum_Shop_PT);
  std::vector<int> all = shopRows(Enum_Shop_PT);
  ASSERT_GE(all.size(), 11u);
  // Replaces the offers in the window's own list; UpdateAll then lays out the cards from it
  // without asking the server.
  shop().goods().clear();
  for (int n = 0; n < 11; ++n) shop().goods().push_back({.config_id = all[n]});
  shop().UpdateAll();
  const float lower = card(0)->getPositionY();
  for (int index = 0; index < 11; ++index) {
    SCOPED_TRACE(index);
    // Even indexes lie in the lower row and odd ones above them. Card 5, for example, must be
    // higher than card 0 and share its x with card 4, as 5 - 5 % 2 = 4.
    EXPECT_EQ(card(index)->getPositionY() > lower, index % 2 == 1);
    EXPECT_EQ(card(index)->getPositionX(), card(index - index % 2)->getPositionX());
  }
  EXPECT_GT(card(10)->getPositionX(), card(8)->getPositionX());

  // The view shows whole columns at the left end: a card cut by its edge reads as a fault, not as more to scroll to.
  const auto box = [](const Node* node) { return node->toWorld().apply(node->localBounds()); };
  const Rect view = box(widget("ScrollView_36"));
  int whole = 0;
  for (int index = 0; index < 11; ++index) {
    const Rect face = box(card(index));
    const Rect seen = face.intersection(view);
    // Cards scrolled out of view are passed over. A card that shows at all must show its full
    // width, give or take half a unit of rounding, and four columns of two make the eight.
    if (seen.isEmpty()) continue;
    EXPECT_NEAR(seen.size.width, face.size.width, 0.5f) << "card " << index << " is cut by the view's edge";
    ++whole;
  }
  EXPECT_EQ(whole, 8) << "four whole columns";
}

TEST_F(Shops, EveryGoodsNameOfThePackageFitsItsCard) {
  start(shopper());
  openShop(Enum_Shop_PT);
  shop().goods().clear();
  // Puts the rows of all the shops into one window, so that each name is measured on a real card.
  for (int shopId = 1; shopId <= kShopCount; ++shopId) {
    for (const int row : shopRows(shopId)) shop().goods().push_back({.config_id = row});
  }
  shop().UpdateAll();
  for (int index = 0; index < std::ssize(shop().goods()); ++index) {
    const auto* name = dynamic_cast<const Label*>(card(index)->child("LabelName"));
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->overflowsBox()) << name->getStringValue();
  }
}

TEST_F(Shops, APetIsSoldOneAtATimeWithTheStarsOfItsStrive) {
  start(shopper());
  openShop(Enum_Shop_PET);
  const std::vector<int> rows = shopRows(Enum_Shop_PET);
  // Takes the first pet from the shop's table, since the goods on offer need not contain one.
  const auto pet = std::ranges::find_if(rows, [](int id) { return shopGoods(id).item_type == reward_type_pet; });
  ASSERT_NE(pet, rows.end());
  shop().goods() = {ShopInfo{.config_id = *pet}};
  shop().UpdateAll();
  EXPECT_EQ(all<AtlasLabel>(card(0)).front()->getStringValue(), "1");
}

TEST(ShopHours, TheLabelNamesTheNextDraw) {
  // At the hour of a draw the label already names the following one: 9 gives "12". After the last
  // draw it wraps to the next day's first, so 21 gives "09". The last two shops show "00".
  const std::tuple<int, int, const char*> cases[] = {
      {Enum_Shop_PT, 8, "09"},   {Enum_Shop_PT, 9, "12"},   {Enum_Shop_PET, 17, "18"},
      {Enum_Shop_PT, 20, "21"},  {Enum_Shop_PT, 21, "09"},  {Enum_Shop_PVP, 3, "20"},
      {Enum_Shop_BQT, 23, "10"}, {Enum_Shop_VIP, 12, "00"}, {kLegendShop, 12, "00"},
  };
  for (const auto& [shopId, hour, label] : cases) EXPECT_EQ(nextOfferHour(shopId, hour), label) << shopId << " at " << hour;
}

}  // namespace
