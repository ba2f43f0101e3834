/*
 * Follows the purchases of energy and gold from the offer through the server's reply to the totals
 * on the screen. Some tests tap through the whole exchange with the harness server, while others
 * push hand-made replies to see how single fields are treated. The outcome is read from labels,
 * profile(), the sent commands and the recorded onPurchase calls, and expectFreshLoginAgrees()
 * then compares the client with a new login.
 */
#include "data/Config.h"
#include "engine/ui/Widget.h"
#include "hub/MidasLayer.h"
#include "net/msg/player.pb.h"
#include "tests/harness/game/GameTest.h"
#include "ui/VIPAndDiamondAlert.h"

using namespace engine;
using namespace testing;
using std::to_string;

namespace {

class HubPurchases : public GameTest {
protected:
  // Looked up on each call, so it follows the current VIP level, which must have an entry in the
  // configuration.
  static const VIPConfig& allowances() { return *Config::getInstence()->getVipCfg(profile().nVIP); }

  long purchasesReported() { return std::ranges::count(java().calls(), "onPurchase", &java::Call::method); }

  // Every reply is marked successful here, so a test sets only the fields it is about. The default
  // argument sends a reply with nothing else in it.
  template <class Reply>
  void receiveSuccess(int command, Reply reply = {}) {
    reply.set_ret(err_msg::SUCCESS);
    server().push(command, reply);
    frame(2);
  }
};

TEST_F(HubPurchases, EnergyIsSoldUpToItsCapAndTheDaysAllowance) {
  start(newcomer());
  const int price = Config::getInstence()->getTLConsume(1);
  tap("Button_EnergyAdd");
  EXPECT_EQ(dialogText(), lang("is_buy_tl", price, 100));
  shot("energy-offer");
  cancel();
  EXPECT_THAT(sent(), IsEmpty());

  tap("Button_EnergyAdd");
  confirm();
  // The offer was for 100 energy on top of a full 120, so a purchase may pass the 120 that the
  // label gives as the maximum.
  EXPECT_EQ(textOf("Label_energy"), "220/120");
  EXPECT_EQ(textOf("Label_diamond"), to_string(300 - price));
  EXPECT_EQ(purchasesReported(), 1);
  expectFreshLoginAgrees();

  for (const bool isUsedUp : {false, true}) {
    // Energy is still 220 here. With one purchase left the cap is the reason to refuse; with none
    // left the used-up allowance is named instead, although the cap is exceeded as well.
    profile().nTLBuyTimes = allowances().buy_energy_times - (isUsedUp ? 0 : 1);
    tap("Button_EnergyAdd");
    EXPECT_EQ(dialogText(), lang(isUsedUp ? "buy_use_over" : "TL_max_err"));
    confirm();
  }
}

TEST_F(HubPurchases, ARefusalChangesNothing) {
  start(newcomer());
  server().refuse(game_cmd::CBuyEnergy, err_msg::LACK_OF_DIAMOND);
  server().refuse(game_cmd::CExchange, err_msg::NO_BUY_TIMES);
  tap("Button_EnergyAdd");
  confirm();
  tap("Button_MoneyAdd");
  tap("Button_sure");

  EXPECT_THAT(sent(), ElementsAre(game_cmd::CBuyEnergy, game_cmd::CExchange));
  EXPECT_THAT(logText(), HasSubstr("err_msg:NO_BUY_TIMES"));
  EXPECT_EQ(profile().nTLBuyTimes + profile().nGoldBuyTimes, 0);
  EXPECT_EQ(purchasesReported(), 0);
  expectFreshLoginAgrees();
}

TEST_F(HubPurchases, GoldIsExchangedUntilTheDaysLimit) {
  start(newcomer());
  tap("Button_MoneyAdd");
  shot("golden-touch");
  const int limit = allowances().exchange_times;
  for (int used = 0; used < limit; ++used) {
    EXPECT_EQ(textOf("Label_jinrikeyong2"), to_string(limit - used) + "/" + to_string(limit));
    // Totals and price are read before the tap, because the exchange moves the totals and can
    // raise the price.
    const int gold = profile().nGameCoin;
    const int diamonds = profile().nRMBCoin;
    const int price = std::stoi(textOf("Label_diamond", window<MidasLayer>()));
    tap("Button_sure");
    EXPECT_EQ(profile().nRMBCoin, diamonds - price);
    EXPECT_EQ(textOf("AtlasLabel_gold"), to_string(profile().nGameCoin - gold));
    EXPECT_EQ(textOf("Label_money"), to_string(profile().nGameCoin));
  }
  // After the last exchange the offer goes away, but the window itself stays until it is
  // cancelled.
  advance(2);
  EXPECT_FALSE(widget("Panel_duihuan"));
  EXPECT_FALSE(canTap("Button_sure"));
  shot("golden-touch-used-up");
  tap("Button_cancel");
  EXPECT_FALSE(isOpen<MidasLayer>());
  expectFreshLoginAgrees();
}

TEST_F(HubPurchases, ThePriceOfGoldRisesAndMustBeMet) {
  start(veteran().withDiamonds(10));
  // The price depends on the exchanges already made: 10 for the first, 15 for the second, 110 for
  // the twentieth. Going downwards ends at 10, which is exactly what this player owns.
  for (const auto& [used, price] : {std::pair{19, "110"}, {18, "100"}, {1, "15"}, {0, "10"}}) {
    profile().nGoldBuyTimes = used;
    MidasLayer::createAndAddToCurrentScene()->show();
    EXPECT_EQ(textOf("Label_diamond", window<MidasLayer>()), price);
  }
  EXPECT_THAT(all<MidasLayer>(), SizeIs(1));

  tap("Button_sure");
  // The first tap spent all 10 diamonds, so this one must bring up the alert without sending a
  // second request.
  tap("Button_sure");
  EXPECT_THAT(sent(), ElementsAre(game_cmd::CExchange));
  EXPECT_TRUE(isOpen<VIPAndDiamondAlert>());
}

TEST_F(HubPurchases, OnlyAMultipliedExchangeIsCelebrated) {
  start(newcomer());
  tap("Button_MoneyAdd");
  for (const int multiplier : {1, 3}) {
    const int offered = profile().nNextGoldBuy;
    pro_player::SExchange reply;
    reply.set_crit_multi(multiplier);
    // The next offer differs by one so that a mix-up shows: an offer of 500 tripled must read
    // 1500, not 1503.
    reply.set_next_gold(offered + 1);
    receiveSuccess(game_cmd::SExchange, reply);
    EXPECT_EQ(textOf("AtlasLabel_gold"), to_string(offered * multiplier));
    EXPECT_EQ(widget("Panel_baoji") != nullptr, multiplier > 1);
  }
  advance(0.7);
  shot("golden-touch-lucky");
}

TEST_F(HubPurchases, TotalsThatAReplyLeavesOutAreKept) {
  start(veteran());
  tap("Button_MoneyAdd");
  const tagGlobalUserData before = profile();
  receiveSuccess<pro_player::SBuyEnergy>(game_cmd::SBuyEnergy);
  receiveSuccess<pro_player::SExchange>(game_cmd::SExchange);
  server().push(game_cmd::SGoldCoinChange, "");
  pro_player::SQueryPayOrder order;
  // The only field set, so the check at the end proves that this reply was applied and not just
  // ignored.
  order.set_month_card_day(30);
  receiveSuccess(game_cmd::SQueryPayOrder, order);

  using Data = tagGlobalUserData;
  // Protobuf reads an absent number as 0, so a total copied without asking whether it is present
  // would be wiped out.
  for (const auto total : {&Data::nTL, &Data::nRMBCoin, &Data::nGameCoin, &Data::nNextGoldBuy, &Data::nVIP, &Data::nTopUp}) {
    EXPECT_EQ(profile().*total, before.*total);
  }
  EXPECT_EQ(profile().nMonthCardDay, 30);
}

}  // namespace
