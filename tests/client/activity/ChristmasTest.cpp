/*
 * Plays the festive socks activity in the running game, from the town's button to the present from
 * the tree. Each test logs a player in with a chosen number of socks, opens the panel and then
 * works it by taps or by replies pushed from the server. Label, bar and tree movement are read
 * back from the screen, so they show what the client made of each reply. Waiting matters
 * throughout: a reply has to arrive before its effect can be read.
 */
#include "activity/ActivityChristmas.h"
#include "activity/ActivityLayer.h"
#include "data/GlobalPropInfo.h"
#include "data/Language.h"
#include "net/msg/active.pb.h"
#include "tests/client/activity/HallTaps.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RadioButton.h"
#include "ui/RewardAlert.h"

namespace {

using testing::Contains;

/// The sock of the sample calendar's festive socks, which runs all week.
constexpr int kSock = 30058;
// An item that is no sock; using it must neither ask for sock points nor change the number of
// socks shown.
constexpr int kPotion = 30001;

class Socks : public GameTest {
protected:
  ActivityChristmas* openPanel() {
    openActivityHall(*this);
    selectActivity<ActivityChristmas>(*this, "Festive Socks");
    settle();
    return window<ActivityChristmas>();
  }
  // Waits for the answer first and lets the time for animations pass afterwards; the other way
  // round the pause could be over before the reply came.
  void settle() {
    EXPECT_TRUE(advanceUntil([this] { return !isWaiting(); }));
    advance(kSettleSeconds);
  }
  std::string pointsText() { return textOf("Label_100"); }
  float bar() { return static_cast<engine::LoadingBar*>(widget("ProgressBar_jindutiao"))->getPercent(); }
  void openSock() {
    tap("Button_open");
    settle();
  }
  void closeRewards() {
    advance(kSettleSeconds);
    tap("Button_close", window<RewardAlert>());
  }
  /// The tree's touch area is hidden, and takes the touch all the same.
  void tapTree(ActivityChristmas* panel) {
    // The area is found by name among all the panel's widgets and touched at its centre on the
    // screen. The pause afterwards does not wait for a reply, so a test that expects one waits for
    // it itself.
    for (engine::Widget* area : all<engine::Widget>(panel)) {
      if (area->getName() == "Image_pettouxiang") tapAt(centerOf(area));
    }
    advance(kSettleSeconds);
  }
};

TEST_F(Socks, FourSocksMakeAThousandPointsAndTheTreeGivesItsPresent) {
  start(veteran().withItem(kSock, 5));
  ActivityChristmas* panel = openPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(pointsText(), "0/1000");
  EXPECT_EQ(textOf("AtlasLabel_num"), "5");

  // Short of a thousand points the tree refuses.
  tapTree(panel);
  EXPECT_EQ(dialogText(), lang("activity_christmas_not_enough_point"));
  confirm();

  // A sock brings 250 of the 1000 points, so the bar stands at 250 * 100 / 1000 = 25.
  openSock();
  EXPECT_EQ(pointsText(), "250/1000");
  EXPECT_EQ(bar(), 25);
  EXPECT_EQ(textOf("AtlasLabel_num"), "4");
  // The reward pop-up's one more opens the next sock.
  for (int sock = 2; sock <= 4; ++sock) {
    ASSERT_TRUE(isOpen<RewardAlert>());
    tap("Button_onemore", window<RewardAlert>());
    settle();
  }
  closeRewards();
  EXPECT_EQ(pointsText(), "1000/1000");
  EXPECT_EQ(bar(), 100);
  EXPECT_EQ(textOf("AtlasLabel_num"), "1");
  shot("activity-festive-socks");

  // Drops what was sent so far, so that a claim found below can only come from this tap.
  forgetSent();
  tapTree(panel);
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }));
  EXPECT_THAT(sent(), Contains(game_cmd::CGiveSocksRewards));
  // The tree plays action2 and the points are already gone while the present is still to come; the
  // pop-up follows within 5 seconds, with the tree back at action1.
  EXPECT_EQ(panel->tree()->getCurrentMovement(), "action2");
  EXPECT_EQ(pointsText(), "0/1000");
  ASSERT_TRUE(advanceUntil([this] { return isOpen<RewardAlert>(); }, 5));
  EXPECT_EQ(panel->tree()->getCurrentMovement(), "action1");
  closeRewards();
  expectFreshLoginAgrees();
}

TEST_F(Socks, TheLastSockLeavesNothingToOpenAndOtherItemsCountForNothing) {
  start(veteran().withItem(kSock, 1).withItem(kPotion, 1));
  ActivityChristmas* panel = openPanel();
  ASSERT_TRUE(panel);
  forgetSent();
  CGlobalPropInfo::GetInstance()->propUse(kPotion);
  settle();
  EXPECT_THAT(sent(), testing::Not(Contains(game_cmd::CGetSocksPoint)));
  EXPECT_EQ(textOf("AtlasLabel_num"), "1");

  openSock();
  ASSERT_TRUE(isOpen<RewardAlert>());
  // No sock is left, so one more ends in a dialog and the points stay at the 250 of the first.
  tap("Button_onemore", window<RewardAlert>());
  EXPECT_EQ(dialogText(), lang("activity_christmas_not_enough_porp"));
  EXPECT_EQ(panel->points(), 250);
}

TEST_F(Socks, PointsAroundAThousandFillTheBarAndAFailedClaimKeepsTheTreeStill) {
  start(veteran());
  ActivityChristmas* panel = openPanel();
  ASSERT_TRUE(panel);
  // Leaves a claim unanswered, so that the reply pushed at the end is the one the panel hears.
  server().ignore(game_cmd::CGiveSocksRewards);
  const auto tell = [&](int points) {
    pro_active::SGetSocksPoint reply;
    reply.set_point(points);
    server().push(game_cmd::SGetSocksPoint, reply);
    frame(3);
  };
  // 999 points are 99.9 percent and show as 99, so the bar is not full before the tree gives. 1500
  // would be 150 percent; the bar stops at 100 while the text keeps the true number.
  for (const auto& [points, percent, text] :
       {std::tuple{999, 99.0f, "999/1000"}, {1000, 100.0f, "1000/1000"}, {1500, 100.0f, "1500/1000"}}) {
    tell(points);
    EXPECT_EQ(bar(), percent) << points;
    EXPECT_EQ(pointsText(), text);
  }
  tell(999);
  forgetSent();
  tapTree(panel);
  EXPECT_THAT(sent(), testing::Not(Contains(game_cmd::CGiveSocksRewards)));
  confirm();

  pro_active::SGiveSocksRewards failed;
  // A result of 0 is a refusal, yet the reply's 400 points still replace the 999 shown.
  failed.set_result(0);
  failed.set_cur_point(400);
  server().push(game_cmd::SGiveSocksRewards, failed);
  frame(3);
  EXPECT_EQ(dialogText(), lang("activity_christmas_get_failed"));
  EXPECT_EQ(pointsText(), "400/1000");
  EXPECT_EQ(panel->tree()->getCurrentMovement(), "action1");
}

}  // namespace
