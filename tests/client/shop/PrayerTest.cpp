/*
 * Drives the shrine window inside a running game and checks which prayer is sent, what it costs
 * and what a refusal leaves behind. Each test starts a player, opens the shrine from its town
 * building and taps the prayer panel. The type in the last lottery message tells a free prayer (2)
 * from a paid one (1), and the diamonds in the profile must agree with it.
 */
#include "data/GlobalUserInfo.h"
#include "engine/ui/Widgets.h"
#include "net/msg/active.pb.h"
#include "shop/BlessLayer.h"
#include "tests/harness/game/GameTest.h"
#include "ui/VIPAndDiamondAlert.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kPrice = 180;  // What the sample package's shrine asks.
constexpr int kFreeEvery = 8 * 60 * 60;

class Prayer : public GameTest {
protected:
  void openShrine() {
    tapBuilding("Panel_qf");
    ASSERT_TRUE(isOpen<BlessLayer>());
    frame(2);
  }
  BlessLayer& shrine() { return *window<BlessLayer>(); }
  int lastKind() { return lastSent<pro_active::CLotter>(game_cmd::CLotter)->type(); }
  bool showsReward() { return widget("Panel_pet") || widget("Panel_prop"); }
  void closeReward() { tapAt({480, 320}); }
};

TEST_F(Prayer, TheFirstPrayerIsFreeAndTheNextIsPaidUntilTheCountdownEnds) {
  start(veteran().withDiamonds(1'000));
  openShrine();
  EXPECT_EQ(textOf("AtlasLabel_price"), "0");
  EXPECT_EQ(textOf("Label_time"), "00:00:00");
  EXPECT_NE(textOf("Label_name"), "");
  shot("prayer");

  tap("Panel_touch");
  EXPECT_EQ(lastKind(), 2);
  EXPECT_EQ(profile().nRMBCoin, 1'000);
  EXPECT_TRUE(showsReward());
  shot("prayer-reward");
  closeReward();  // A touch anywhere.
  EXPECT_FALSE(showsReward());
  EXPECT_EQ(shrine().secondsToFreePrayer(), kFreeEvery);
  EXPECT_EQ(textOf("AtlasLabel_price"), std::to_string(kPrice));

  tap("Panel_touch");
  EXPECT_EQ(lastKind(), 1);
  EXPECT_EQ(profile().nRMBCoin, 1'000 - kPrice);
  closeReward();
  // Three seconds of play take the countdown from 28'800 to 28'797.
  advance(3);
  EXPECT_EQ(shrine().secondsToFreePrayer(), kFreeEvery - 3);
  expectFreshLoginAgrees();
}

TEST_F(Prayer, ARefusedPrayerGivesItsDiamondsBack) {
  // The free prayer lies eight hours ahead, so this one is paid and there is a price to give back.
  start(veteran().withDiamonds(1'000).with([](sandbox::Player& player) { player.set_free_prayer_at(kStartTime + kFreeEvery); }));
  openShrine();
  server().refuse(game_cmd::CLotter, 0);
  tap("Panel_touch");
  EXPECT_EQ(lastKind(), 1);
  EXPECT_EQ(profile().nRMBCoin, 1'000);
  EXPECT_FALSE(showsReward());
  expectFreshLoginAgrees();
}

TEST_F(Prayer, PrayingNeedsDiamondsAndTheVipLevel) {
  start(veteran().withVip(0));
  openShrine();
  forgetSent();
  tap("Panel_touch");
  EXPECT_EQ(dialogText(), lang("qifu_vip_str", 1));
  confirm();

  // The countdown still has a minute to run, so the price of 180 applies and 10 diamonds cannot
  // pay it.
  start(veteran().withDiamonds(10).with([](sandbox::Player& player) { player.set_free_prayer_at(kStartTime + 60); }));
  openShrine();
  forgetSent();
  tap("Panel_touch");
  EXPECT_TRUE(isOpen<VIPAndDiamondAlert>());
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CLotter)));
}

}  // namespace
