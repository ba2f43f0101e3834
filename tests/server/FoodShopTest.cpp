/*
 * Sends purchase requests to a shop on the test server and compares the replies with the stored
 * player. A test first fixes VIP level, diamonds and earlier purchases, logs in, and then buys by
 * row id. The reply, the player's record and the listed counts are read separately, so a reply
 * that disagrees with what was stored shows up.
 */
#include <gmock/gmock.h>

#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet_prop_shop.pb.h"
#include "tests/harness/SampleItems.h"
#include "tests/harness/game/VeteranOnServer.h"

using namespace testing;
using namespace pro_pet_prop_shop;

namespace {

constexpr int kSecondsPerDay = 86'400;
// The feed tab's first rows: ten apples for 10 diamonds, twice a day, and one tart for 5, five times a day.
constexpr int kApples = 7;
constexpr int kTart = 8;
constexpr int kTartItem = 30082;
/// The feed tab's shop allows three purchases a day at VIP level 0, and one more for each level.
constexpr int kVip0Limit = 3;

class FoodShopServer : public VeteranOnServer {
protected:
  SPetPropShop buy(int configId) {
    CPetPropShop request;
    request.set_config_id(configId);
    return ask<SPetPropShop>(game_cmd::CPetPropShop, request);
  }
  std::map<int, int> counts() {
    std::map<int, int> listed;
    const auto reply = ask<SPetPropShopTimes>(game_cmd::CPetPropShopTimes, CPetPropShopTimes());
    for (const PetPropShopInfo& count : reply.petpropshop_info()) listed[count.config_id()] = count.buy_times();
    return listed;
  }
  // Adds the counts without emptying the map, and an insert leaves a key that is already there as
  // it was. A test that calls this repeatedly has to clear the map first.
  void setUp(int vip, int diamonds, std::map<int, int> bought) {
    edit([&](sandbox::Player& p) {
      p.mutable_info()->set_vip_level(vip);
      p.mutable_info()->set_diamond(diamonds);
      p.mutable_food_shop_bought()->insert(bought.begin(), bought.end());
    });
    login();
  }
};

TEST_F(FoodShopServer, APurchasePaysDiamondsGivesTheItemsAndIsCountedUntilTheNextDay) {
  // Fifteen diamonds pay for both purchases exactly: 15 - 10 leaves the 5 that the tart costs.
  setUp(0, 15, {});
  const int apples = items(kApple);
  const int tarts = items(kTartItem);
  const SPetPropShop reply = buy(kApples);
  ASSERT_EQ(reply.ret(), err_msg::SUCCESS);
  EXPECT_EQ(reply.diamond_count(), 5);
  EXPECT_EQ(player().info().diamond(), 5);
  EXPECT_EQ(items(kApple), apples + 10);
  ASSERT_EQ(buy(kTart).ret(), err_msg::SUCCESS);
  EXPECT_EQ(items(kTartItem), tarts + 1);
  EXPECT_THAT(counts(), ElementsAre(Pair(kApples, 1), Pair(kTart, 1)));

  // The counts belong to the day: a login on the next one starts them again.
  login();
  // Both rows outlive a login on the same day, so the empty list below comes from the new date and
  // not from logging in.
  EXPECT_THAT(counts(), SizeIs(2));
  server.setTime(kStartTime + kSecondsPerDay);
  login();
  EXPECT_THAT(counts(), IsEmpty());
}

TEST_F(FoodShopServer, RefusalsChangeNothing) {
  // Each refusal has one cause. At VIP 5 the shop allows 3 + 5 = 8 purchases, so two earlier
  // apples exhaust only their row; three tarts exhaust the shop at VIP 0, but not at VIP 1, where
  // it allows 4.
  struct Case {
    const char* what;
    int vip;
    int diamonds;
    std::map<int, int> bought;
    int configId;
    int error;
  } cases[] = {
      {"an unknown row", 0, 100, {}, 999, err_msg::FAILUE},
      {"a row bought out", 5, 100, {{kApples, 2}}, kApples, err_msg::NO_BUY_TIMES},
      {"a shop bought out", 0, 100, {{kTart, kVip0Limit}}, kApples, err_msg::NO_BUY_TIMES},
      {"a higher VIP level allows more", 1, 100, {{kTart, kVip0Limit}}, kApples, err_msg::SUCCESS},
      {"a short purse", 0, 9, {}, kApples, err_msg::LACK_OF_DIAMOND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    edit([](sandbox::Player& p) { p.clear_food_shop_bought(); });
    setUp(c.vip, c.diamonds, c.bought);
    // Taken after the login, so that only what the purchase does can count as a change.
    const sandbox::Player before = player();
    EXPECT_EQ(buy(c.configId).ret(), c.error);
    if (c.error != err_msg::SUCCESS) {
      EXPECT_TRUE(isUnchanged(before));
    }
  }
}

}  // namespace
