/*
 * Checks the give-away panel: for whom and when it shows, how its days are laid out, and that the
 * hall lists it with its presents. The stage tests write a definition to disk, set the server
 * clock and load the panel over a span of three days. Level and clock are shared state that the
 * panel reads when it is asked whether to show, so each check sets the level just before asking.
 * The last test goes through the real hall and the sandbox's calendar.
 */
#include <filesystem>

#include "activity/ActivityGive.h"
#include "activity/ActivityLayer.h"
#include "activity/ActivityManager.h"
#include "activity/ActivityRewards.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/TimeSyn.h"
#include "engine/core/Files.h"
#include "shell/Launch.h"
#include "tests/client/activity/HallTaps.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RadioButton.h"

namespace {

namespace files = engine::files;
using testing::ElementsAre;

constexpr time_t kMarchFirst = 1772323200;
constexpr time_t kDay = 24 * 60 * 60;

class GiveAwayPanel : public StageTest {
protected:
  ~GiveAwayPanel() override { endApplication(); }

  // The caller picks the moment, since the clock has to stand before the panel loads. The activity
  // runs from kMarchFirst for three days.
  ActivityGive* load(std::string_view json, time_t now) {
    std::filesystem::create_directories(files::writablePath() + "Activitys");
    EXPECT_TRUE(files::writeAtomically(getActivityLocalPath("ClientActivity5.json"), json));
    TimeSyn::getInstence()->setServerTime(static_cast<int>(now));
    ActivityGive* panel = ActivityGive::create();
    panel->setPosition({480, 600});
    scene()->addChild(panel);
    panel->loadJson("ClientActivity5.json", kMarchFirst, kMarchFirst + 3 * kDay);
    return panel;
  }
  /// The list of days, beside the base's body.
  engine::ScrollView* dayList(ActivityGive* panel) {
    // The base's body is a scroll view as well, so the list of days is told from it by its width
    // of 455; a change of that width in the panel has to be followed here.
    for (engine::ScrollView* list : all<engine::ScrollView>(panel)) {
      if (list->getSize().width == 455) return list;
    }
    ADD_FAILURE() << "no list of days";
    return nullptr;
  }
  std::vector<float> rowHeights(ActivityGive* panel) {
    std::vector<float> ys;
    for (const auto& child : dayList(panel)->getChildren()) {
      // The list may hold other children, so only the reward rows count.
      if (dynamic_cast<const ActivityCellReward*>(child.get())) ys.push_back(child->getPosition().y);
    }
    return ys;
  }
  // Writes the level into the player's profile, where it stays until the next call.
  static bool showsAt(ActivityGive* panel, int level) {
    profile().nLevel = level;
    return panel->shouldShow();
  }
};

TEST_F(GiveAwayPanel, ShowsOnlyWithinItsLevelBandWhileItRuns) {
  // This panel knows its dates but has loaded no definition, so the default band applies: 80 is
  // still in, 81 is out.
  ActivityGive* fresh = ActivityGive::create();
  TimeSyn::getInstence()->setServerTime(static_cast<int>(kMarchFirst));
  fresh->setInfoData("Gifts", kMarchFirst, kMarchFirst + kDay, 5);
  EXPECT_TRUE(showsAt(fresh, 80));
  EXPECT_FALSE(showsAt(fresh, 81)) << "the band is 1 to 80 before a definition names one";

  // The levels are texts, and of 20th the leading digits count, which makes the band 10 to 20.
  const char* banded = R"({"activeName": "Gifts", "levelMin": "10", "levelMax": "20th", "presentType": []})";
  ActivityGive* running = load(banded, kMarchFirst + kDay);
  // Both ends belong to the band: 10 and 20 show, 9 and 21 do not.
  for (const auto& [level, shown] : std::vector<std::pair<int, bool>>{{9, false}, {10, true}, {20, true}, {21, false}}) {
    EXPECT_EQ(showsAt(running, level), shown) << level;
  }
  // The clock stands exactly on the end, which already counts as over. Level 15 lies inside the
  // band, so the time alone hides the panel.
  ActivityGive* over = load(banded, kMarchFirst + 3 * kDay);
  EXPECT_FALSE(showsAt(over, 15)) << "the activity has ended";
}

TEST_F(GiveAwayPanel, ListsEachDayWithItsRewardsFromTheTop) {
  // Four entries make four rows: a day without rewards and a text in place of a day keep their
  // places too.
  ActivityGive* three = load(R"({"presentType": [
      {"day": "1", "reward": [{"rewardType": "5", "rewardID": "1", "number": "20000"}]},
      {"day": "2", "reward": []},
      {"day": "3"}, "not a day"]})",
                             kMarchFirst);
  // Four rows of 106 need 424, more than the view's 262, so the first sits at 424 and each next
  // one 106 lower.
  EXPECT_THAT(rowHeights(three), ElementsAre(424, 318, 212, 106));
  EXPECT_EQ(dayList(three)->getInnerContainerSize().height, 424);
  const std::vector<ActivityCellReward*> rows = all<ActivityCellReward>(three);
  EXPECT_THAT(texts(rows[0]), testing::Contains(lang("the_x_day", 1)));
  EXPECT_THAT(texts(rows[1]), testing::Contains(lang("the_x_day", 2)));
  // The entry that is no object reads as day 0.
  EXPECT_THAT(texts(rows[3]), testing::Contains(lang("the_x_day", 0)));

  ActivityGive* one = load(R"({"presentType": [{"day": "7", "reward": []}]})", kMarchFirst);
  // A single row needs 106, so the list keeps the height of its view, 262, and the row hangs from
  // the top.
  EXPECT_THAT(rowHeights(one), ElementsAre(262));
  EXPECT_EQ(dayList(one)->getInnerContainerSize().height, 262);
  one->resetPostion();
  EXPECT_THAT(texts(one), testing::Contains(lang("activity_reward_str")));
}

class GiveAway : public GameTest {};

TEST_F(GiveAway, TheHallShowsTheGiftDaysWithTheirPresents) {
  start(veteran());
  openActivityHall(*this);
  ActivityGive* panel = selectActivity<ActivityGive>(*this, "Gift Days");
  ASSERT_TRUE(panel);
  EXPECT_THAT(texts(panel), testing::IsSupersetOf({lang("the_x_day", 1), lang("the_x_day", 2), lang("activity_reward_str")}));
  EXPECT_EQ(all<ActivityCellReward>(panel).size(), 3u);
  shot("activity-give-away");
  tap("Button_close", window<ActivityLayer>());
  // Gives the hall two frames to close before the new login.
  frame(2);
  expectFreshLoginAgrees();
}

}  // namespace
