/*
 * Drives the food shop window by taps and compares its labels and buttons with the player's data
 * and the messages sent. The fixture builds a player with set diamonds, VIP level and past
 * purchases, opens the shop from the feed tab, and finds rows by config id. A test calls start
 * before opening the shop, and the row helpers work only while that window is open. The cases
 * cover a purchase, refusals made before sending, replies that must change nothing, a tutorial
 * touch, and the second entrance at the trainer.
 */
#include "collection/CCFeedShopLayer.h"
#include "data/FoodShopRules.h"
#include "data/GlobalPropInfo.h"
#include "data/GlodalSOC.h"
#include "data/Language.h"
#include "engine/ui/Widgets.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/pet_prop_shop.pb.h"
#include "pets/PetStrengthWeiYang.h"
#include "pets/PetStrenthPulic.h"
#include "profile/RoleXxLayer.h"
#include "tests/harness/SampleItems.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RewardAlert.h"

namespace {

using testing::Contains;
using testing::Not;

// The feed tab's shop begins with ten apples for 10 diamonds, twice a day, then one tart for 5, five times a day.
constexpr int kApples = 7;
constexpr int kTart = 8;
constexpr int kFirstPotentialPack = 1;
/// The feed tab's shop allows three purchases a day at VIP level 0.
constexpr int kVip0Limit = 3;

// The helpers that assert return void because a fatal assertion needs that; it leaves only the
// helper, not the test that called it.
class FoodShop : public GameTest {
protected:
  // The apples start at 0, so the count after a purchase is exactly what the shop gave. The bought
  // map goes from config id to purchases already made, and the lambda holds its own copy.
  static PlayerSetup buyer(int vip, int diamonds, std::map<int, int> bought = {}) {
    return veteran().withVip(vip).withDiamonds(diamonds).withItem(kApple, 0).with(
        [bought](sandbox::Player& player) { player.mutable_food_shop_bought()->insert(bought.begin(), bought.end()); });
  }
  void openFromFeedTab() {
    tapBuilding("Panel_cwqh");
    tap("Image_siyang");
    tap("Button_buy");
    ASSERT_TRUE(isOpen<CCFeedShopLayer>());
    advance(0.4);
  }
  // Rows carry their config id as tag. A null result means that this shop does not list the item,
  // which the trainer's test relies on.
  engine::Widget* cell(int configId) { return widget("ScrollView_7")->getChildByTag<engine::Widget>(configId); }
  void buy(int configId) {
    engine::Widget* row = cell(configId);
    ASSERT_TRUE(row) << configId << " is not listed";
    // The button's name repeats in the rows, so the search is confined to this one.
    tap("Button_goumai", row);
  }
  std::string leftOf(int configId) { return textOf("Label_left", cell(configId)); }
};

TEST_F(FoodShop, FoodIsBoughtAtTheServersTotalAndTheFeedTabListsItOnClosing) {
  start(buyer(0, 10));
  openFromFeedTab();
  shot("food-shop");
  const int limit = foodShopLimit(kFeedTabFoodShop, 0);
  // This label counts purchases left in the whole shop, while Label_left counts those left in one
  // row. One purchase lowers both.
  EXPECT_EQ(textOf("Label_66"), std::to_string(limit));
  EXPECT_EQ(leftOf(kApples), "2");
  EXPECT_TRUE(widget("Button_goumai", cell(kApples))->isBright());
  EXPECT_EQ(textOf("Label_diamond", window<PetStrenthPulic>()), "10");
  EXPECT_EQ(textOf("Label_name", cell(kApples)), "Crisp Apple");

  // Diamonds equal to the price are enough.
  buy(kApples);
  // Waiting for the reward alone could let the checks run while the request still counts as
  // pending.
  ASSERT_TRUE(advanceUntil([&] { return isOpen<RewardAlert>() && !isWaiting(); }));
  shot("food-shop-bought");
  EXPECT_EQ(profile().nRMBCoin, 0);
  EXPECT_EQ(textOf("Label_diamond", window<PetStrenthPulic>()), "0");
  EXPECT_EQ(CGlobalPropInfo::GetInstance()->propNum(kApple), 10);
  EXPECT_EQ(leftOf(kApples), "1");
  EXPECT_EQ(textOf("Label_66"), std::to_string(limit - 1));
  tap("Button_close");

  tap("Button_back");
  EXPECT_FALSE(isOpen<CCFeedShopLayer>());
  ASSERT_TRUE(isOpen<PetStrengthWeiYang>());
  // The feed tab was opened without apples, so its list must show the new food once the shop
  // closes.
  EXPECT_FALSE(widget("ScrollView_gundong")->getChildren().empty());
  expectFreshLoginAgrees();
}

// Each case isolates one rule. With 9 diamonds against a price of 10 and 2 of 2 apples bought, the
// diamonds are named first. With 100 diamonds the row is named. Three tarts use up the shop's 3
// purchases at VIP 0, although the apples' own row still has 2 left.
TEST_F(FoodShop, RefusalsComeInTheOrderDiamondsRowShopAndSendNothing) {
  struct Case {
    const char* what;
    PlayerSetup player;
    int configId;
    const char* key;
  } cases[] = {
      {"short of diamonds on a bought-out row", buyer(5, 9, {{kApples, 2}}), kApples, "no_RMBCoin"},
      {"a bought-out row", buyer(5, 100, {{kApples, 2}}), kApples, "buy_prop_number_over"},
      {"a bought-out shop", buyer(0, 100, {{kTart, kVip0Limit}}), kApples, "buy_times_over"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.player);
    openFromFeedTab();
    // A closed row looks dim before the tap, and the tap still says why.
    EXPECT_FALSE(widget("Button_goumai", cell(c.configId))->isBright());
    // Opening the shop may send messages too; clearing the record here leaves only what the tap
    // sends.
    forgetSent();
    buy(c.configId);
    EXPECT_EQ(dialogText(), lang(c.key));
    EXPECT_THAT(sent(), Not(Contains(game_cmd::CPetPropShop)));
    confirm();
  }
  shot("food-shop-sold-out");
}

TEST_F(FoodShop, ARefusedOrUnaskedReplyChangesNothing) {
  start(buyer(0, 100));
  openFromFeedTab();
  // No purchase is pending when this success arrives. Its diamond count of 5 differs from the
  // player's 100, so applying it would show.
  pro_pet_prop_shop::SPetPropShop stray;
  stray.set_ret(err_msg::SUCCESS);
  stray.set_diamond_count(5);
  server().push(game_cmd::SPetPropShop, stray);
  frame(2);
  EXPECT_EQ(profile().nRMBCoin, 100);
  EXPECT_FALSE(isOpen<RewardAlert>());

  server().refuse(game_cmd::CPetPropShop, err_msg::FAILUE);
  buy(kApples);
  ASSERT_TRUE(advanceUntil([&] { return !isWaiting(); }));
  EXPECT_EQ(dialogText(), lang("activity_auction_buy_failed"));
  EXPECT_EQ(leftOf(kApples), "2");
  // The failed purchase must not count towards the daily limit, neither in the row's label nor in
  // the stored number.
  EXPECT_EQ(CGlodalSOC::GetInstance()->getBuyNumber(kApples), 0);
  server().behave();
  confirm();
  expectFreshLoginAgrees();
}

TEST_F(FoodShop, DuringTheTutorialABuyButtonAnswersTheTouchsBeginning) {
  start(buyer(0, 100));
  openFromFeedTab();
  profile().Enum_NewbieGuideIndex = 306;
  forgetSent();
  // The button's centre is in its own coordinates, while press takes a point in the world.
  press(widget("Button_goumai", cell(kApples))
            ->convertToWorldSpace(widget("Button_goumai", cell(kApples))->getContentSize().center()));
  // This stands before release, so only the start of the touch can have sent the request.
  EXPECT_THAT(sent(), Contains(game_cmd::CPetPropShop));
  release();
  ASSERT_TRUE(advanceUntil([&] { return isOpen<RewardAlert>() && !isWaiting(); }));
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, 307);
}

TEST_F(FoodShop, TheTrainersShopHandsBackToTraining) {
  // Some potential keeps the practice tutorial's finger away.
  start(buyer(0, 100).with([](sandbox::Player& player) { player.mutable_info()->set_potential(10); }));
  tapBuilding("Panel_bqt");
  tap("Button_01", widget("Image_xiuxing"));
  ASSERT_TRUE(isOpen<RoleXxLayer>());
  advance(0.5);
  tap("Button_1", widget("Image_kuaisugoumai"));
  ASSERT_TRUE(isOpen<CCFeedShopLayer>());
  // The shop takes the place of the training window, and the back button must bring that window
  // back.
  EXPECT_FALSE(isOpen<RoleXxLayer>());
  EXPECT_TRUE(cell(kFirstPotentialPack));
  EXPECT_FALSE(cell(kApples));
  EXPECT_EQ(textOf("Label_66"), std::to_string(foodShopLimit(kTrainerFoodShop, 0)));
  // It sells potential, under its own title, and each row names its goods.
  EXPECT_EQ(textOf("Label_title"), lang("potential_shop"));
  EXPECT_EQ(textOf("Label_name", cell(kFirstPotentialPack)), "Potential");
  shot("food-shop-trainer");
  tap("Button_back");
  EXPECT_FALSE(isOpen<CCFeedShopLayer>());
  EXPECT_TRUE(isOpen<RoleXxLayer>());
}

}  // namespace
