/*
 * Plays a day-numbered event through its windows as a player would: start on a chosen day, open
 * the building, tap, then compare the screen, the profile and the sent requests with what is
 * expected. The day decides what opens: a refusal on day 7, the window of gifts and tasks on days
 * 8 and 10, the lair on kLegendChallengeDay. Legend holds the shared steps, and LegendLair adds a
 * role whose tries are used up. Answers arrive while frames advance, so the tests wait until the
 * game has stopped waiting before they read a balance or a list.
 */
#include <gmock/gmock.h>

#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/Language.h"
#include "data/LegendEvent.h"
#include "engine/ui/Widgets.h"
#include "legend/CCKelvadraLayer.h"
#include "legend/CCKelvadraPKLayer.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RewardAlert.h"
#include "ui/icons/IconLabels.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kDiamonds = 5000;

// The diamonds are fixed along with the day, so that a test can work out the exact balance after
// each fee.
PlayerSetup onEventDay(int day, PlayerSetup player = veteran()) {
  return player.withDiamonds(kDiamonds).with([day](sandbox::Player& record) { record.set_legend_day(day); });
}

class Legend : public GameTest {
protected:
  // A failed ASSERT in a helper leaves the helper alone and the calling test goes on, which is why
  // some tests check isOpen again before they use the window.
  void openEvent() {
    tapBuilding("Panel_kelvadra");
    ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }, 5));
  }
  CCKelvadraLayer* gifts() { return window<CCKelvadraLayer>(); }
  int diamonds() const { return profile().nRMBCoin; }
  // For taps that send a request without asking first. The half second after the answer gives
  // whatever it opens time to settle.
  void tapAndWait(const char* name) {
    tap(name);
    ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }, 5));
    advance(0.5);
  }
  // Every reward has to be closed before the next tap on the window below. The button is looked up
  // inside the alert, because its name could also occur in the window beneath.
  void closeRewards() {
    ASSERT_TRUE(advanceUntil([this] { return isOpen<RewardAlert>(); }, 3));
    tap("Button_close", window<RewardAlert>());
    advance(0.5);
  }
};

TEST_F(Legend, TheFirstWeekIsClosed) {
  start(onEventDay(7));
  openEvent();
  EXPECT_EQ(dialogText(), lang("not_open_8"));
  EXPECT_FALSE(isOpen<CCKelvadraLayer>());
  EXPECT_FALSE(isOpen<CCKelvadraPKLayer>());
}

TEST_F(Legend, GiftsAreClaimedAndBoughtOnTheirDayOrLaterForAFee) {
  start(onEventDay(10));
  openEvent();
  ASSERT_TRUE(isOpen<CCKelvadraLayer>());
  // Gift days count from event day 8, so event day 10 selects gift 10 - 7 = 3.
  EXPECT_EQ(gifts()->selectedDay(), 3);
  EXPECT_TRUE(canTap("CheckBox_3"));
  EXPECT_FALSE(canTap("CheckBox_4")) << "days to come are greyed";
  shot("legend-gifts");

  const LegendGift today = *legendGift(3);
  tapAndWait("Button_lingqu");
  EXPECT_EQ(diamonds(), kDiamonds) << "today's gift is free";
  closeRewards();
  EXPECT_TRUE(isShown(widget("Image_26")));
  // The second claim of the same gift is answered by a dialog, so this is a plain tap with no wait
  // for the server.
  tap("Button_lingqu");
  EXPECT_EQ(dialogText(), lang("Have_to_receive"));
  confirm();

  // Tapped twice because a check box would normally switch itself off at the second tap, leaving
  // no day chosen.
  tap("CheckBox_1");
  tap("CheckBox_1");
  EXPECT_EQ(gifts()->selectedDay(), 1) << "the chosen day stays chosen";
  EXPECT_TRUE(static_cast<CheckBox*>(widget("CheckBox_1"))->getSelectedState());
  EXPECT_FALSE(static_cast<CheckBox*>(widget("CheckBox_3"))->getSelectedState());
  // Day 1 is past by now, so the claim asks about the fee first and is sent after confirm().
  tap("Button_lingqu");
  EXPECT_EQ(dialogText(), lang("QXRN_Get"));
  confirm();
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }, 5));
  EXPECT_EQ(diamonds(), kDiamonds - kLegendLateFee);
  closeRewards();

  tap("CheckBox_goumai");
  const LegendGift first = *legendGift(1);
  tap("Button_goumai");
  EXPECT_EQ(dialogText(), lang("QXRN_Buy"));
  confirm();
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }, 5));
  // Claiming late and buying late each cost the fee, and the purchase adds the gift's own price:
  // 5000 less two fees less the price.
  EXPECT_EQ(diamonds(), kDiamonds - 2 * kLegendLateFee - first.item_buy_price);
  closeRewards();
  shot("legend-gift-bought");
  (void)today;
  expectFreshLoginAgrees();
}

TEST_F(Legend, ATaskStepIsClaimedAndItsChainMovesOn) {
  start(onEventDay(8));
  openEvent();
  tapAndWait("Button_lingqu");
  closeRewards();
  // The event is left and opened again, so that the tasks are read from a newly opened window.
  tap("Button_25");
  openEvent();
  ASSERT_TRUE(isOpen<CCKelvadraLayer>());
  const std::vector<tagZorvathTaskData>& tasks = gifts()->tasks();
  ASSERT_FALSE(tasks.empty());
  EXPECT_EQ(tasks.front().nStatus, 2) << "claimable first";
  const auto claimed = std::ranges::find(tasks, 101, &tagZorvathTaskData::nTaskId);
  ASSERT_NE(claimed, tasks.end());
  // Copied before the claim, to be compared with the list as it stands afterwards: step 102 takes
  // the place of step 101, so the length stays the same.
  const std::size_t count = tasks.size();
  shot("legend-tasks");

  // Without this, an earlier request could satisfy the check on sent() below.
  forgetSent();
  Widget* list = widget("ScrollView_38");
  // A cell's tag is its index in tasks, not the task's id. The loop stops right after the tap,
  // since a claim may rebuild the very children it walks over.
  for (Node* cell : list->getChildren()) {
    auto* task = dynamic_cast<Widget*>(cell);
    if (task && tasks[task->getTag()].nTaskId == 101) {
      tap(task);
      break;
    }
  }
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }, 5));
  EXPECT_THAT(sent(), Contains(game_cmd::CGetZorvathTaskReward));
  EXPECT_EQ(gifts()->tasks().size(), count);
  EXPECT_NE(std::ranges::find(gifts()->tasks(), 102, &tagZorvathTaskData::nTaskId), gifts()->tasks().end());
  closeRewards();
  expectFreshLoginAgrees();
}

/// A stamp lies across a reward, as a stamp does, but leaves the reward's count to be read: the claimable tasks' stamps, and
/// the one on today's gift once it is claimed.
TEST_F(Legend, AStampLeavesTheCountOfItsRewardInSight) {
  start(onEventDay(8));
  openEvent();
  tapAndWait("Button_lingqu");
  closeRewards();
  // Takes the centre and four corners of each count through world space into the stamp's own
  // space. A stamp that is turned is thus measured by its real outline, not by the larger upright
  // box around it. An empty list of counts fails, or the loop would prove nothing.
  const auto expectCountsInSight = [this](const Widget& stamp, Node* reward, const std::string& where) {
    ASSERT_TRUE(isShown(&stamp)) << where;
    const Rect stampBox = stamp.localBounds();
    const auto counts = all<PropNumTxt>(reward);
    ASSERT_FALSE(counts.empty()) << where;
    for (const PropNumTxt* count : counts) {
      const Rect box = count->localBounds();
      for (const Vec2 at : {box.origin, box.center(), box.origin + Vec2{box.size.width, 0}, box.origin + Vec2{0, box.size.height},
                            box.origin + Vec2{box.size.width, box.size.height}})
        EXPECT_FALSE(stampBox.contains(stamp.convertToNodeSpace(count->convertToWorldSpace(at))))
            << where << ": the count " << count->getStringValue() << " under the stamp";
    }
  };
  expectCountsInSight(*widget("Image_26"), widget("Image_wuping"), "today's gift");
  // Counted because the loops below would pass without checking anything if no cell held a stamp.
  int stamped = 0;
  for (Node* cell : widget("ScrollView_38")->getChildren()) {
    for (const auto& child : cell->getChildren()) {
      const auto* image = dynamic_cast<const ImageView*>(child.get());
      // Stamps are told from the other images of a cell by their texture.
      if (!image || !image->getTexturePath().ends_with("ENCI-imgKeling.png")) continue;
      expectCountsInSight(*image, cell, "task cell " + std::to_string(cell->getTag()));
      ++stamped;
    }
  }
  EXPECT_GE(stamped, 2);
}

/// The claimed or bought mark of a day's gift stands beside the gift, inside the panel of the day, so that the gift and its
/// name are read whole; and it says which of the two the shown gift is.
TEST_F(Legend, TheMarkOfAGiftStandsBesideItInsideThePanelOfTheDay) {
  start(onEventDay(8));
  openEvent();
  tapAndWait("Button_lingqu");
  closeRewards();
  // Boxes are compared in world space, as the gift, the mark and the panel may have different
  // parents.
  const auto box = [](const Node* node) { return node->toWorld().apply(node->localBounds()); };
  const Widget* mark = widget("Image_26");
  const Rect gift = box(widget("Image_wuping"));
  std::optional<Rect> panel;
  // The panel is searched for by its geometry: an image around the gift's centre and more than
  // twice as wide as the gift. With a gift 80 wide, a frame of 100 is passed over and a panel of
  // 300 is taken. If several fit, the last one counts.
  for (const RefPtr<Node>& child : widget("Image_diban")->getChildren()) {
    const Rect each = box(child.get());
    if (dynamic_cast<const ImageView*>(child.get()) && each.contains(gift.center()) && each.size.width > gift.size.width * 2)
      panel = each;
  }
  ASSERT_TRUE(panel);
  // The mark is measured anew at each call, while the gift and the panel keep the boxes taken
  // above. For upright boxes, two opposite corners inside the panel mean that the whole mark is
  // inside.
  const auto expectBeside = [&](const char* what) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(isShown(mark));
    const Rect marked = box(mark);
    EXPECT_TRUE(marked.intersection(gift).isEmpty());
    EXPECT_TRUE(marked.intersection(box(widget("Label_wuping"))).isEmpty());
    EXPECT_TRUE(panel->contains(marked.origin) && panel->contains({marked.maxX(), marked.maxY()}));
  };
  expectBeside("claimed");
  tap("CheckBox_goumai");
  // Event day 8 is gift day 1, so this gift is today's and is bought without the fee dialog that a
  // past day brings up.
  tapAndWait("Button_goumai");
  closeRewards();
  expectBeside("bought");
  shot("legend-gift-marked");
}

class LegendLair : public Legend {
protected:
  /// Every try of the day played. The tables give the day's tries once the game has started.
  void startWithTriesUsed() {
    start(onEventDay(kLegendChallengeDay));
    const int tries = CGlodalTollgate::GetInstance()->GetQXRNMaxTimes();
    // The first start served to load the tables, so the role is made again with the day's tries
    // already played on the first stage, and the game is launched and logged in once more to read
    // it.
    createRole(onEventDay(kLegendChallengeDay).with([tries](sandbox::Player& player) {
      pro_tollgate::TollgateInfo& record = *player.mutable_progress()->add_tollgate_infos();
      record.set_tollgate_id(kLegendFirstStage);
      record.set_play_times(tries);
      record.set_max_star(3);
    }));
    launch();
    logIn();
  }
  CCKelvadraPKLayer* lair() { return window<CCKelvadraPKLayer>(); }
  // Goes one step further than openEvent(), from the lair's window to the list behind its battle
  // button, where the tries are shown.
  void openList() {
    openEvent();
    ASSERT_TRUE(isOpen<CCKelvadraPKLayer>());
    tap("Button_zhandou");
    advance(0.5);
  }
};

TEST_F(LegendLair, FromTheThirdWeekTheLairOpensWithAllItsTries) {
  start(onEventDay(kLegendChallengeDay));
  openList();
  // The limit is read after the start, since it comes from the game's tables.
  EXPECT_EQ(lair()->remainingTimes(), CGlodalTollgate::GetInstance()->GetQXRNMaxTimes());
  EXPECT_FALSE(isShown(widget("Button_14"))) << "nothing to buy while every try is left";
  shot("legend-lair");
}

TEST_F(LegendLair, ATryIsBoughtOnceTheTriesAreUsedAndARefusalCountsNothing) {
  startWithTriesUsed();
  openList();
  ASSERT_EQ(lair()->remainingTimes(), 0);
  EXPECT_TRUE(isShown(widget("Image_cishuyongwan")));
  tap("Button_zhuangtai");
  EXPECT_EQ(dialogText(), lang("Number_over"));
  confirm();

  // The refusal comes first, so that the purchase after it also shows that nothing was counted or
  // charged for it.
  server().refuse(game_cmd::CBuyZorvathTimes, err_msg::LACK_OF_DIAMOND);
  tap("Button_14");
  confirm();
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }, 5));
  EXPECT_EQ(profile().nbuy_zorvath_times, 0) << "a refused try is no try";
  EXPECT_EQ(lair()->remainingTimes(), 0);

  server().behave();
  // Still the price of purchase number 1, because the refused one did not raise the count.
  const int price = Config::getInstence()->getConsumeByType(kConsumeZorvathAttempt, 1);
  tap("Button_14");
  EXPECT_EQ(dialogText(), lang("Buy_Times", price));
  EXPECT_EQ(dialogTitle(), "");
  confirm();
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }, 5));
  EXPECT_EQ(profile().nbuy_zorvath_times, 1);
  EXPECT_EQ(lair()->remainingTimes(), 1);
  // One price is gone although two purchases were confirmed: the refused one cost nothing.
  EXPECT_EQ(diamonds(), kDiamonds - price);
  EXPECT_TRUE(isShown(widget("Image_shengyucishu")));
  shot("legend-lair-try-bought");
  expectFreshLoginAgrees();
}

}  // namespace
