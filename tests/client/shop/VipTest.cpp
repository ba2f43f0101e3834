/*
 * Checks the top-up window: payment with and without a channel's SDK, the month card, the header's
 * progress, the layout of the pack list and the privilege pages. The channel set in the
 * configuration decides how a tap on a pack is paid, either by a virtual payment message or by a
 * call into Java that an order query confirms. Because that channel is shared by the whole
 * process, the fixture puts the default back after each test. The pack table supplies the expected
 * diamonds and bonus texts, so the tests follow the data.
 */
#include "data/Config.h"
#include "data/PayRules.h"
#include "engine/ui/Widgets.h"
#include "net/msg/player.pb.h"
#include "shell/Channels.h"
#include "shop/CCVIPLayer.h"
#include "shop/CCVIPLayerEx.h"
#include "tests/harness/game/GameTest.h"

using namespace engine;
using namespace testing;
using std::to_string;

namespace {

const tagPayInfo& pack(int index) { return payPacks().at(index); }

class Vip : public GameTest {
protected:
  // The configuration object outlives the test, so a channel left set here would change how the
  // next test pays.
  void TearDown() override { useChannel(kChannelOwnPayPage); }

  static void useChannel(int channel) { Config::getInstence()->setSDK_platform(channel); }
  void openVip() {
    tap("Button_DiamondAdd");
    ASSERT_TRUE(isOpen<CCVIPLayer>());
  }
  ScrollView* list() { return static_cast<ScrollView*>(widget("ScrollView_9_0")); }
  // Cells are found by their tag, which counts from 0; the result is null when there is no such
  // cell.
  Widget* cell(int index) { return list()->tryChild(index); }
  std::string description(int index) { return textOf("des", cell(index)); }
  // Counts the payment calls that reached the Java side; calls of other methods are left out.
  long payments() { return std::ranges::count(java().calls(), "ShowPay", &java::Call::method); }
  /// Back to the package's channel for the login that checks the player.
  void expectFreshLoginOnTheDefaultChannel() {
    useChannel(kChannelOwnPayPage);
    expectFreshLoginAgrees();
  }
};

TEST_F(Vip, WithoutAPaymentSdkTheFirstTopUpAsksAndBringsItsBonus) {
  setChannel(kChannelWithoutSdk);
  start(newcomer());
  openVip();
  EXPECT_TRUE(isShown(widget("Image_shouchong")));
  // Before the first purchase a pack advertises its first-time bonus; the same cell is read again
  // below, once the ordinary bonus applies.
  EXPECT_EQ(description(1), lang("top_up", pack(1).first_add_diamond));
  EXPECT_EQ(description(0), lang("MonthCard0"));
  shot("vip-top-up");

  const int diamonds = profile().nRMBCoin;
  forgetSent();
  tap(cell(1));
  EXPECT_EQ(dialogText(), lang("first_top_up_pro"));
  // The tap only brings up the question. The payment goes out after the confirmation.
  EXPECT_THAT(sent(), IsEmpty());
  confirm();
  frame(2);
  EXPECT_EQ(dialogText(), lang("first_top_up_succeed", pack(1).first_add_diamond));
  shot("vip-first-top-up");
  confirm();
  // The bonus reaches the purse but not the top-up total: nRMBCoin grows by the base with the
  // first-time bonus, nTopUp by the base alone.
  EXPECT_EQ(profile().nRMBCoin, diamonds + diamondsOf(pack(1), true));
  EXPECT_EQ(profile().nTopUp, pack(1).base_diamond);
  EXPECT_EQ(profile().nVIP, 1);
  EXPECT_EQ(textOf("AtlasLabel_num"), "1");
  EXPECT_EQ(description(1), lang("top_up", pack(1).add_diamond));

  // Later purchases go at once.
  tap(cell(2));
  frame(2);
  EXPECT_EQ(dialogText(), "");
  EXPECT_EQ(lastSent<pro_player::CVirtualPay>(game_cmd::CVirtualPay)->pay_type(), pack(2).config_id);
  EXPECT_EQ(profile().nVIP, 2);
  expectFreshLoginAgrees();
}

TEST_F(Vip, ChannelPaymentsAreConfirmedByTheirOrder) {
  start(newcomer());
  useChannel(kChannelPlain);
  openVip();
  const int diamonds = profile().nRMBCoin;
  tap(cell(2));
  confirm();
  // The diamonds arrive through the order query rather than with the tap, so the test waits up to
  // five seconds for the top-up total to move.
  ASSERT_TRUE(advanceUntil([&] { return profile().nTopUp > 0; }, 5));
  EXPECT_EQ(payments(), 1);
  EXPECT_EQ(dialogText(), lang("first_top_up_succeed", pack(2).first_add_diamond));
  confirm();
  EXPECT_EQ(profile().nRMBCoin, diamonds + diamondsOf(pack(2), true));
  EXPECT_EQ(profile().nVIP, 2);
  EXPECT_THAT(sent(), Contains(game_cmd::CQueryPayOrder));
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CVirtualPay)));
  expectFreshLoginOnTheDefaultChannel();
}

TEST_F(Vip, AMonthCardIsRenewedOnlyInItsLastTwoDays) {
  setChannel(kChannelWithoutSdk);
  // The two sides of the limit: with 3 days left the renewal is refused and nothing is sent, with
  // 2 left it goes through.
  for (const int daysLeft : {3, 2}) {
    SCOPED_TRACE(daysLeft);
    start(veteran().with([=](sandbox::Player& player) { player.set_month_card_days(daysLeft); }));
    openVip();
    EXPECT_EQ(description(0), lang("MonthCard", daysLeft));
    forgetSent();
    tap(cell(0));
    frame(2);
    if (daysLeft == 3) {
      EXPECT_EQ(dialogText(), lang("MonthCard3day"));
      EXPECT_THAT(sent(), IsEmpty());
      confirm();
    } else {
      // A renewal adds to the days left and does not start the card afresh.
      EXPECT_EQ(profile().nMonthCardDay, daysLeft + kMonthCardDays);
    }
  }
  expectFreshLoginAgrees();
}

TEST_F(Vip, TheHeaderShowsTheWayToTheNextLevel) {
  struct Case {
    int vip;
    int charge;
    bool toNext;
  };
  constexpr int kTop = 15;
  // The way to the next level shows only for the middle player. The first has never paid and sees
  // the first top-up picture; the last is at the top with no level to reach.
  for (const Case& c : {Case{0, 0, false}, Case{3, 350, true}, Case{kTop, 200'000, false}}) {
    SCOPED_TRACE(c.vip);
    start(veteran().withVip(c.vip).with([=](sandbox::Player& player) { player.mutable_info()->set_charge(c.charge); }));
    const int top = Config::getInstence()->vipRowCount() - 1;
    ASSERT_EQ(top, kTop);
    openVip();
    // At the top level there is no next row, so the goal stays that of the top level itself.
    const int goal = Config::getInstence()->getVipCfg(c.vip < top ? c.vip + 1 : top)->money;
    EXPECT_EQ(textOf("Label_diamond"), to_string(c.charge) + "/" + to_string(goal));
    EXPECT_EQ(isShown(widget("Image_zi")), c.toNext);
    EXPECT_EQ(isShown(widget("Image_shouchong")), c.charge == 0);
    const float percent = static_cast<LoadingBar*>(widget("ProgressBar_jingyan"))->getPercent();
    // This is whole-number division, so the bar shows a percentage rounded down: 350 of a goal of
    // 900 gives 38. The top level is always full.
    EXPECT_EQ(percent, c.vip == top ? 100 : c.vip == 0 ? 0 : c.charge * 100 / goal);
    if (c.toNext) {
      EXPECT_EQ(textOf("AtlasLabel_zhuanshiNum"), to_string(goal - c.charge));
    }
  }
}

/// The packs begin right under the header, whichever line it shows, and run down to the sheet's foot: no empty band between.
TEST_F(Vip, ThePackListFillsTheSheetBeneathTheHeader) {
  const auto box = [](const Node* node) { return node->toWorld().apply(node->localBounds()); };
  constexpr float kLargestGap = 16;
  for (const int charge : {0, 350}) {
    SCOPED_TRACE(charge);
    start(veteran().withVip(3).with([=](sandbox::Player& player) { player.mutable_info()->set_charge(charge); }));
    openVip();
    Widget* header = widget("Image_diban");
    // Starts at the sheet's upper edge and moves down to the lowest foot among the visible parts
    // of the header; y grows upwards, hence min. The close button is left out of the measure.
    float headerFoot = box(header).maxY();
    for (const RefPtr<Node>& part : header->getChildren()) {
      if (isShown(part.get()) && part->getName() != "Button_guanbi") headerFoot = std::min(headerFoot, box(part.get()).minY());
    }
    const Rect packs = box(list());
    EXPECT_LE(packs.maxY(), headerFoot) << "the packs run into the header";
    EXPECT_LE(headerFoot - packs.maxY(), kLargestGap)
        << "an empty band lies between the header and the packs: " << headerFoot << " above " << packs.maxY();
    // The same limit holds at the foot: the list may end up to 16 units above the sheet's edge but
    // not below it.
    EXPECT_GE(packs.minY(), box(header).minY());
    EXPECT_LE(packs.minY() - box(header).minY(), kLargestGap);
    for (const RefPtr<Node>& cell : list()->getChildren()) {
      const Widget* bonus = static_cast<Widget*>(cell.get())->tryChild("des");
      if (!bonus) continue;  // the extra cell's picture says it all
      const Rect face = box(cell.get());
      const Rect words = box(bonus);
      EXPECT_TRUE(words.minX() >= face.minX() && words.maxX() <= face.maxX() && words.minY() >= face.minY() &&
                  words.maxY() <= face.maxY())
          << "the bonus of cell " << cell->getTag() << " leaves its picture";
    }
  }
  shot("vip-top-up-veteran");
}

TEST_F(Vip, ThePrivilegesEndAtTheTopLevelWithADimArrow) {
  constexpr int kTop = 15;
  start(veteran().withVip(kTop));
  const int top = Config::getInstence()->vipRowCount() - 1;
  ASSERT_EQ(top, kTop);
  openVip();
  // The button switches between the two pages, top-up and privileges; the same button leads back
  // at the end.
  tap("Button_chongzhi");
  advance(1);
  shot("vip-privileges");
  CCVIPLayer& screen = *window<CCVIPLayer>();
  EXPECT_FALSE(screen.isTopUpPage());
  EXPECT_EQ(screen.shownVipLevel(), top);
  // At the last level the right arrow stays visible but dim, and it brightens one level down.
  EXPECT_FALSE(widget("Button_YOU")->isBright());
  EXPECT_TRUE(isShown(widget("Button_YOU")));
  tap("Button_ZUO");
  advance(1);
  EXPECT_EQ(screen.shownVipLevel(), top - 1);
  EXPECT_TRUE(widget("Button_YOU")->isBright());
  tap("Button_chongzhi");
  EXPECT_TRUE(screen.isTopUpPage());
}

TEST_F(Vip, SomeChannelsAddACellForTheirOwnPacks) {
  start(veteran());
  useChannel(kChannelGiftsFirst);
  openVip();
  // The channel's own cell comes on top of one cell for each pack.
  EXPECT_EQ(std::ssize(list()->getChildren()), std::ssize(payPacks()) + 1);
  tap(cell(0));
  ASSERT_TRUE(isOpen<CCVIPLayerEx>());
  shot("vip-gift-packs");
  // Both windows have a close button of this name, so the search is held to the upper one.
  press(centerOf(widget("Button_guanbi", window<CCVIPLayerEx>())));
  release();
  EXPECT_FALSE(isOpen<CCVIPLayerEx>());

  useChannel(kChannelOwnPayPage);
  // The window is closed and opened again so that its cells are built for the new channel.
  tap("Button_guanbi");
  openVip();
  const long before = payments();
  tap(cell(1));
  EXPECT_EQ(payments(), before + 1);
  EXPECT_EQ(std::get<int>(java().calls().back().arguments.at(0)), 0) << "the channel's own page names no price";
}

}  // namespace
