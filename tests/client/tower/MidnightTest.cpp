#include "engine/core/Settings.h"
#include "hub/CCCollectionLayer.h"
#include "stages/tower/CCTowerLayer.h"
#include "stages/tower/TowerParts.h"
#include "tests/harness/game/GameTest.h"

using namespace testing;

namespace {

/// The tests' days begin at noon.
constexpr std::int64_t kPastMidnight = 12 * 60 * 60 + 1;
constexpr int kGoldExchangesYesterday = 2;

class Midnight : public GameTest {
protected:
  void tapTowerCard() {
    tap("Button_50", widget("Image_belqunta"));
    ASSERT_TRUE(isOpen<CCTowerLayer>());
  }

  void enterTower() {
    engine::settings().setInt("Tower_Fisrt_" + std::to_string(profile().nUserId), 1);
    tapBuilding("Panel_hhyl");
    tapTowerCard();
  }

  std::string resetsLeft() { return textOf("LabelAtlas_shengyucishu"); }
  sandbox::Player stored() { return server().player(kAccount); }
};

TEST_F(Midnight, ThePlayerWhoStaysLoggedInGetsTheTowersResetsBackWhenHeOpensIt) {
  start(veteran().withVip(9).with([](sandbox::Player& player) {
    player.mutable_tower()->set_floor(5);
    player.mutable_tower()->set_best_floor(5);
    player.mutable_tower()->set_is_collected(true);
    player.mutable_tower()->set_resets(2);
    player.mutable_info()->set_exchange_times(kGoldExchangesYesterday);
  }));
  enterTower();
  EXPECT_EQ(resetsLeft(), "0");

  // The open tower still counts yesterday's resets, and so does the server, until the tower is opened again.
  skipTime(kPastMidnight);
  tap("Button_chongxin");
  EXPECT_EQ(dialogText(), lang("tower_number_over"));
  confirm();
  EXPECT_EQ(stored().tower().resets(), 2);

  tap("Button_close");
  ASSERT_TRUE(isOpen<CCCollectionLayer>());
  tapTowerCard();
  EXPECT_EQ(resetsLeft(), "2");
  tap("Button_chongxin");
  EXPECT_EQ(resetsLeft(), "1");
  EXPECT_EQ(stored().tower().resets(), 1);
  EXPECT_EQ(towerRun().nRefreshNum, 1);

  // The golden touch's uses come only with the player record, so both sides keep yesterday's until the next login.
  tap("Button_close");
  tap("Button_close");
  ASSERT_FALSE(isOpen<CCCollectionLayer>());
  tap("Button_MoneyAdd");
  tap("Button_sure");
  EXPECT_EQ(profile().nGoldBuyTimes, kGoldExchangesYesterday + 1);
  EXPECT_EQ(stored().info().exchange_times(), kGoldExchangesYesterday + 1);
  tap("Button_cancel");

  launch();
  logIn();
  EXPECT_EQ(profile().nGoldBuyTimes, 0);
  enterTower();
  EXPECT_EQ(resetsLeft(), "1") << "a day's resets come back once";
  expectFreshLoginAgrees();
}

}  // namespace
