/*
 * Plays the discount corner of the activity hall against the sandbox server: one bundle that an
 * account can buy once. The tests open the panel through the hall, buy from it and compare its
 * state, button and price label with the diamonds and the messages sent. Other replies are pushed
 * by hand to see which ones the panel takes as its own. The helpers wait for the server before
 * they return, so the checks after them see the settled panel.
 */
#include "activity/ActivityLayer.h"
#include "activity/ActivityOffGoods.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "net/msg/active.pb.h"
#include "tests/client/activity/HallTaps.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RadioButton.h"
#include "ui/RewardAlert.h"
#include "ui/VIPAndDiamondAlert.h"
#include "ui/cells/RewardCell.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The sample calendar's discount corner, which runs all week, sells its bundle of three for this many diamonds.
constexpr int kPrice = 300;
// The unique id of this activity in the server's replies; kCorner + 1 stands for some other
// activity.
constexpr int kCorner = 108;

class Goods : public GameTest {
protected:
  // The panel is looked up again after settling, by which time the server has answered. The result
  // can be null, so callers assert it first.
  ActivityOffGoods* openPanel() {
    openActivityHall(*this);
    selectActivity<ActivityOffGoods>(*this, "Discount Corner");
    settle();
    return window<ActivityOffGoods>();
  }
  void settle() {
    EXPECT_TRUE(advanceUntil([this] { return !isWaiting(); }));
    advance(kSettleSeconds);
  }
  void closeHall() {
    tap("Button_close", window<ActivityLayer>());
    frame(2);
  }
  // Calls the button's handler directly instead of tapping. A dimmed button takes no touch, so
  // this is how the handler's own checks are reached after the purchase.
  void buy(ActivityOffGoods* panel) {
    panel->buyBtnTouch(panel->buyButton(), engine::TouchEvent::Ended);
    settle();
  }
  // All three signs have to agree: the button is bright, it can be tapped and the price is shown.
  // After a purchase each of them is reversed.
  bool onSale(ActivityOffGoods* panel) {
    return panel->buyButton()->isBright() && canTap(panel->buyButton()) && isShown(panel->priceLabel());
  }
  // Pushes a state reply that nobody asked for. Its result field carries the same values as the
  // panel's state, such as kOffGoodsBought.
  void tellState(int result, int uniqueId) {
    pro_active::SHasBuyInExpensive reply;
    reply.set_result(result);
    reply.set_unique_id(uniqueId);
    server().push(game_cmd::SHasBuyInExpensive, reply);
    frame(3);
  }
};

TEST_F(Goods, TheBundleIsBoughtOnceAndTheDiamondsDropAtOnce) {
  start(veteran().withDiamonds(kPrice + 50));
  ActivityOffGoods* panel = openPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->state(), kOffGoodsOnSale);
  EXPECT_TRUE(onSale(panel));
  EXPECT_EQ(panel->priceLabel()->getStringValue(), "300");
  std::vector<float> places;
  for (const RewardCell* cell : all<RewardCell>(panel)) places.push_back(cell->getPosition().x);
  // Three rewards stand in a row, 89 units apart, in the order of the definition's cells.
  EXPECT_THAT(places, ElementsAre(-179, -90, -1));
  shot("activity-discount-corner");
  expectCornersBlendIn(*this, *all<RewardCell>(panel).front()->getParent());

  tap(panel->buyButton());
  settle();
  ASSERT_TRUE(isOpen<RewardAlert>());
  // 350 less the price of 300, already taken off while the reward is still on show.
  EXPECT_EQ(profile().nRMBCoin, 50);
  EXPECT_FALSE(panel->buyButton()->isBright());
  EXPECT_FALSE(canTap(panel->buyButton())) << "the dimmed button stays drawn and takes no touch";
  EXPECT_FALSE(isShown(panel->priceLabel()));
  tap("Button_close", window<RewardAlert>());
  closeHall();

  // The server remembers the purchase.
  panel = openPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->state(), kOffGoodsBought);
  EXPECT_FALSE(panel->buyButton()->isBright());
  forgetSent();
  // The 50 diamonds left would not pay for the bundle either, yet the dialog speaks of the earlier
  // purchase: having bought it outweighs being short of diamonds.
  buy(panel);
  EXPECT_EQ(dialogText(), lang("off_goods_buy_yet"));
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CBuyInExpensive)));
  confirm();
  expectFreshLoginAgrees();
}

TEST_F(Goods, TheDiamondsAreCheckedFirstAndExactlyThePriceIsEnough) {
  start(veteran().withDiamonds(kPrice - 1));
  ActivityOffGoods* panel = openPanel();
  ASSERT_TRUE(panel);
  forgetSent();
  buy(panel);
  EXPECT_TRUE(isOpen<VIPAndDiamondAlert>());
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CBuyInExpensive)));

  window<VIPAndDiamondAlert>()->removeFromParent();
  // Raises only the client's own figure; the server still has 299. The test therefore looks at
  // whether the request goes out and not at how it is answered.
  profile().nRMBCoin = kPrice;
  buy(panel);
  EXPECT_THAT(sent(), Contains(game_cmd::CBuyInExpensive));
}

TEST_F(Goods, RepliesOfAnotherActivityChangeNothing) {
  start(veteran().withDiamonds(kPrice));
  ActivityOffGoods* panel = openPanel();
  ASSERT_TRUE(panel);
  tellState(kOffGoodsBought, kCorner + 1);
  EXPECT_EQ(panel->state(), kOffGoodsOnSale);
  tellState(kOffGoodsOnSale, kCorner);
  EXPECT_TRUE(onSale(panel));

  pro_active::SBuyInExpensive stranger;
  stranger.set_result(1);
  stranger.set_unique_id(kCorner + 1);
  // A purchase reply with another id is reported as a failed purchase even though its result is 1,
  // and it touches neither the state nor the diamonds.
  server().push(game_cmd::SBuyInExpensive, stranger);
  frame(3);
  EXPECT_EQ(dialogText(), lang("off_goods_buy_failed"));
  EXPECT_EQ(panel->state(), kOffGoodsOnSale);
  EXPECT_EQ(profile().nRMBCoin, kPrice);
  EXPECT_FALSE(isOpen<RewardAlert>());
}

}  // namespace
