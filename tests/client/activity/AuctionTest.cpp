/*
 * Plays the lottery auction as a player would and checks dialogs, counters, currencies and the
 * messages sent. The first test buys tickets from the sandbox server. The other two push handmade
 * replies to the client, to reach refusals, unknown lots and long winners' lists. The fixture's
 * helpers wait after each action, since replies arrive some frames later; `buy` also clears the
 * log of sent messages, so that `lastSent` speaks of that purchase alone.
 */
#include <algorithm>
#include "activity/ActivityAuction.h"
#include "activity/ActivityLayer.h"
#include "activity/ActivityRankLayer.h"
#include "data/Language.h"
#include "engine/ui/ScrollView.h"
#include "net/msg/active.pb.h"
#include "tests/client/activity/HallTaps.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RadioButton.h"

namespace {

using testing::ElementsAre;

/// The sandbox's lottery auction, in the activity hall on the sandbox's Monday. Its first lot has 30 tickets.
class Auction : public GameTest {
protected:
  // Gives null if the panel did not open, so tests assert on the result before they go on.
  ActivityAuction* openAuction() {
    openActivityHall(*this);
    selectActivity<ActivityAuction>(*this, "Lucky Lots");
    settle();
    return window<ActivityAuction>();
  }
  // First waits until no request is pending, then lets `kSettleSeconds` more pass. A wait that
  // fails is recorded, but the test goes on.
  void settle() {
    EXPECT_TRUE(advanceUntil([this] { return !isWaiting(); }));
    advance(kSettleSeconds);
  }
  /// The lot's tickets in all, left and the player's own, and whether its reward shows.
  std::vector<std::string> counters() {
    return {textOf("AtlasLabel_zongfenshu"), textOf("AtlasLabel_shengyu"), textOf("AtlasLabel_mine"),
            widget("Image_paimai") ? "lot" : "none"};
  }
  // The log is cleared before the tap: an empty `lastSent` afterwards proves that this tap sent no
  // order.
  void buy(const char* button) {
    forgetSent();
    tap(button);
    settle();
  }
  void push(const pro_active::SGetCurAhID& lot) {
    server().push(game_cmd::SGetCurAhID, lot);
    frame(3);
  }
  // The reply holds no total number of tickets. The panel has to take that from its definition of
  // lot `id`, as the 500 for lot 2 shows further down.
  static pro_active::SGetCurAhID lotReply(int id, int left, int own) {
    pro_active::SGetCurAhID reply;
    reply.set_ah_id(id);
    reply.set_surplus_lottery_num(left);
    reply.set_self_lottery_num(own);
    return reply;
  }
  void closeDialog() {
    confirm();
    frame(2);
  }
};

TEST_F(Auction, APlayerWithoutVipBuysOneTicketAndAVipBuysTheLotOutAndWinsIt) {
  start(veteran().withVip(0).withDiamonds(2000));
  ASSERT_TRUE(openAuction());
  EXPECT_THAT(counters(), ElementsAre("30", "30", "0", "lot"));
  shot("activity-auction");

  // Without VIP only one single ticket may be held.
  for (const char* button : {"Button_10", "Button_100"}) {
    buy(button);
    EXPECT_EQ(dialogText(), lang("activity_auction_vip_limit")) << button;
    closeDialog();
  }
  // Noted before the purchase, because the check below is for the gain of 20 and not for a fixed
  // balance.
  const int petCoins = profile().nBlackCoin;
  buy("Button_1");
  EXPECT_EQ(lastSent<pro_active::CBuyLottery>(game_cmd::CBuyLottery)->lottery_num(), 1);
  // The text takes tickets, diamonds and pet coins: one ticket costs 10 diamonds, so 2000 become
  // 1990, and brings 20 pet coins.
  EXPECT_EQ(dialogText(), lang("activity_auction_buy_x", 1, 10, 20));
  EXPECT_EQ(profile().nRMBCoin, 1990);
  EXPECT_EQ(profile().nBlackCoin, petCoins + 20);
  closeDialog();
  EXPECT_THAT(counters(), ElementsAre("30", "29", "1", "lot"));
  // With one ticket held, even the single one is refused now, and without an order being sent, so
  // the client decides this by itself.
  for (const char* button : {"Button_1", "Button_10", "Button_100"}) {
    buy(button);
    EXPECT_EQ(dialogText(), lang("activity_auction_vip_limit")) << button;
    EXPECT_FALSE(lastSent<pro_active::CBuyLottery>(game_cmd::CBuyLottery)) << button;
    closeDialog();
  }
  tap("Button_close", window<ActivityLayer>());
  frame(2);
  expectFreshLoginAgrees();

  // A VIP buys ten, then the hundred that the lot's last 19 tickets cut short, which draws the lot and puts the next on sale.
  quit();
  // A new start brings a new sandbox state: the ticket bought above is gone and the lot is full
  // again.
  start(veteran().withVip(1).withDiamonds(2000));
  ASSERT_TRUE(openAuction());
  EXPECT_THAT(counters(), ElementsAre("30", "30", "0", "lot"));
  // Ten tickets at 10 diamonds cost 100, which leaves 1900, and 20 of the 30 tickets remain.
  buy("Button_10");
  EXPECT_EQ(dialogText(), lang("activity_auction_buy_x", 10, 100, 200));
  EXPECT_EQ(profile().nRMBCoin, 1900);
  closeDialog();
  EXPECT_THAT(counters(), ElementsAre("30", "20", "10", "lot"));
  buy("Button_100");
  // Only 20 tickets were left, so 20 are sold instead of 100: 200 diamonds are paid, 1900 become
  // 1700, and 400 pet coins come in.
  EXPECT_EQ(dialogText(), lang("activity_auction_buy_x", 20, 200, 400));
  EXPECT_EQ(profile().nRMBCoin, 1700);
  closeDialog();
  // The sold-out lot has given way to the next one, which has 200 tickets, none of them the
  // player's.
  EXPECT_THAT(counters(), ElementsAre("200", "200", "0", "lot"));

  tap("Button_chakan");
  settle();
  ASSERT_TRUE(isOpen<ActivityRankLayer>());
  EXPECT_EQ(textOf("Label_218"), lang("activity_auction_history_index"));
  EXPECT_EQ(textOf("Label_218_0_1"), lang("activity_auction_history_reward"));
  EXPECT_THAT(texts(window<ActivityRankLayer>()), testing::IsSupersetOf(std::vector<std::string>{"1", profile().szNickName}));
  shot("activity-auction-winners");
  tap("Button_close", window<ActivityRankLayer>());
  frame(2);
  EXPECT_FALSE(isOpen<ActivityRankLayer>());
  expectFreshLoginAgrees();
}

TEST_F(Auction, RefusalsChangeNoCurrencyAndLotsOutsideTheListShowNone) {
  // One diamond short of the 100 that ten tickets cost, so the client must refuse before it sends
  // anything.
  start(veteran().withVip(1).withDiamonds(99));
  ActivityAuction* panel = openAuction();
  ASSERT_TRUE(panel);
  buy("Button_10");
  EXPECT_EQ(dialogText(), lang("not_enough_diamond"));
  EXPECT_FALSE(lastSent<pro_active::CBuyLottery>(game_cmd::CBuyLottery));
  closeDialog();

  // Pushed without a purchase: 0 and 2 are refusals with a text each. The 5 tickets named in the
  // reply must cost nothing, so the 99 diamonds stay.
  for (const auto& [result, text] :
       std::vector<std::pair<int, std::string>>{{0, "activity_auction_buy_failed"}, {2, "activity_auction_but_too_later"}}) {
    // Cleared for each refusal, so that the request found below was caused by this one.
    forgetSent();
    pro_active::SBuyLottery refused;
    refused.set_result(result);
    refused.set_lottery_num(5);
    server().push(game_cmd::SBuyLottery, refused);
    settle();
    EXPECT_EQ(dialogText(), lang(text));
    EXPECT_EQ(profile().nRMBCoin, 99);
    EXPECT_TRUE(lastSent<pro_active::CGetCurAhID>(game_cmd::CGetCurAhID)) << "the counters are asked for again";
    closeDialog();
  }

  // A lot that the definition does not list, or none, shows no reward and zeros.
  for (const int id : {3, -1, -7}) {
    push(lotReply(id, 12, 4));
    EXPECT_THAT(counters(), ElementsAre("0", "0", "0", "none")) << id;
  }
  // A listed lot after the unknown ones shows that the panel recovers: the total is 500, and 12
  // and 4 come from the reply.
  push(lotReply(2, 12, 4));
  EXPECT_THAT(counters(), ElementsAre("500", "12", "4", "lot"));
  EXPECT_EQ(panel->currentLot(), 2);
}

TEST_F(Auction, TheWinnersListStripesEvenRowsAndShowsItsHintsOnlyWhenItScrolls) {
  start(veteran());
  ASSERT_TRUE(openAuction());
  // Each pair is a lot and a player id. The list opens on the push alone, with no tap on its
  // button. A row gets a name even for player -1, so the panel must tell by the id that nobody
  // won.
  const auto showHistory = [this](const std::vector<std::pair<int, int>>& rows) {
    pro_active::SGetSuccessPlayer history;
    for (const auto& [lot, player] : rows) {
      auto& row = *history.add_success_player();
      row.set_ah_id(lot);
      row.set_player_id(player);
      row.set_name("Winner" + std::to_string(player));
    }
    server().push(game_cmd::SGetSuccessPlayer, history);
    frame(3);
    advance(kSettleSeconds);
    return window<ActivityRankLayer>();
  };
  // Tells for each of the two hint pictures whether it is found in the layer.
  const auto hints = [this](ActivityRankLayer* layer) {
    return std::pair{widget("Image_225", layer) != nullptr, widget("Image_225_0", layer) != nullptr};
  };

  ActivityRankLayer* empty = showHistory({});
  ASSERT_TRUE(empty);
  // With no rows the inner height is 316 and no hint shows; seven rows raise it to 372 further
  // down, and then the first hint appears.
  EXPECT_EQ(all<engine::ScrollView>(empty).front()->getInnerContainerSize().height, 316);
  EXPECT_EQ(hints(empty), std::pair(false, false));
  tap("Button_close", empty);
  frame(2);

  // The third lot nobody won; the ninth is not in the definition, so its row shows no reward.
  ActivityRankLayer* seven = showHistory({{0, 5}, {1, 6}, {2, -1}, {0, 7}, {1, 8}, {2, 9}, {9, 10}});
  ASSERT_TRUE(seven);
  EXPECT_EQ(all<engine::ScrollView>(seven).front()->getInnerContainerSize().height, 372);
  EXPECT_EQ(hints(seven), std::pair(true, false));
  const std::vector<ActivityAuctionPlayerCell*> rows = all<ActivityAuctionPlayerCell>(seven);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_THAT(texts(rows[2]), testing::Contains(lang("activity_auction_no_player")));
  EXPECT_THAT(texts(rows[0]), testing::Contains("Winner5"));
  std::vector<bool> lit;
  for (const ActivityAuctionPlayerCell* row : rows) {
    // A row counts as striped if it has a child at z-order -1, behind its other children. Counted
    // from 0, these are rows 1, 3 and 5: the second, fourth and sixth.
    lit.push_back(std::ranges::any_of(row->getChildren(), [](const auto& child) { return child->getZOrder() == -1; }));
  }
  EXPECT_THAT(lit, ElementsAre(false, true, false, true, false, true, false));
  shot("activity-auction-history");
}

}  // namespace
