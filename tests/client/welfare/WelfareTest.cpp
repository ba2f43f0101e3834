/*
 * Plays the sign-in calendar, the task lists and the tutorial's welfare steps through taps on a
 * client that talks to a sandbox server. Each test edits a player before the login, opens the
 * welfare window, acts on cells found in its scrolling list, and compares the screen with the
 * client's managers. Several end by checking that a fresh login agrees, so a change made on the
 * client alone would show. Time is moved by hand, which is how the tests cross midnight.
 */
#include <algorithm>
#include <limits>

#include "bag/TeamLayer.h"
#include "battle_view/CCGamePKLayer.h"
#include "data/DataTable.h"
#include "data/GlobalUserInfo.h"
#include "data/ItemIds.h"
#include "data/SignInManager.h"
#include "data/Task.h"
#include "data/TaskManager.h"
#include "data/TeamManager.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "hub/MainLayer.h"
#include "net/msg/mission.pb.h"
#include "shell/Feature.h"
#include "shop/ShopNiudanLayer.h"
#include "stages/CCFBLayer.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/CCUpgradeLayer.h"
#include "ui/RewardAlert.h"
#include "ui/WindowTags.h"
#include "welfare/GiftLayer.h"
#include "welfare/SiginInCell.h"
#include "welfare/TaskCell.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kSecondsToMidnight = 12 * 60 * 60;  // The tests start at noon.
constexpr int kFirstTask = 1;
constexpr int kDailyRounds = 1001;
constexpr int kLuckyDip = 1010;  // Draw a pet: its go button leads to the capsule machine.

// Captures its arguments by value, because the edit runs later, when the player is set up. A task
// id that the player does not have changes nothing, so a wrong id shows up only in the test's own
// checks.
PlayerSetup::Edit withTask(int taskId, int status, int finish = 0) {
  return [=](sandbox::Player& player) {
    for (auto& task : *player.mutable_tasks()) {
      if (task.mission_id() != taskId) continue;
      task.set_status(status);
      task.set_finish(finish);
    }
  };
}

/// A counted task complete as the server's counting leaves it: at its target.
PlayerSetup::Edit withTaskCounted(int taskId) {
  return [=](sandbox::Player& player) {
    // The target is read from the task table instead of being written here, so the setup follows
    // the table when a target changes.
    const int target = DataTable("AllData/st_mission.json").rowWhere("config_id", taskId).integer("param");
    withTask(taskId, kTaskComplete, target)(player);
  };
}

class Welfare : public GameTest {
protected:
  // A failed ASSERT in a helper like this one leaves the helper and not the test that called it.
  // The frames afterwards give the window time to settle before its cells are tapped.
  void openSignIn() {
    tap("Button_qiandao");
    ASSERT_TRUE(isOpen<GiftLayer>());
    frame(32);
  }
  void openTasks() {
    tapBuilding("Panel_kbs");
    ASSERT_TRUE(isOpen<GiftLayer>());
    frame(30);
  }
  ScrollView* list() { return dynamic_cast<ScrollView*>(widget("ScrollView_gundong")); }
  CheckBox* box(const char* name) { return dynamic_cast<CheckBox*>(widget(name)); }
  // Finds a cell by type and tag, as the list may hold other nodes too. It gives null when there
  // is none, and it needs the window open, since the list itself is not checked.
  template <class Cell>
  Cell* cell(int index) {
    for (const auto& node : list()->getChildren())
      if (auto* each = dynamic_cast<Cell*>(node.get()); each && each->getTag() == index) return each;
    return nullptr;
  }
  /// Taps the day's cell on its right, where no reward frame answers with its tip.
  void claimDay(int index) { tapAt(centerOf(cell<SiginInCell>(index)) + Vec2{150, 0}); }
  /// The marks of the days taken on the page shown, by place.
  int takenOnPage() {
    int taken = 0;
    // A place without a cell counts as not taken, because the lookup gives null and the second
    // half is then skipped.
    for (int index = 0; index < 30; ++index) taken += cell<SiginInCell>(index) && cell<SiginInCell>(index)->isTaken();
    return taken;
  }
  /// The cell of the task, scrolled into view.
  TaskCell* taskCell(int taskId) {
    for (const auto& node : list()->getChildren()) {
      auto* each = dynamic_cast<TaskCell*>(node.get());
      if (!each || each->taskId() != taskId) continue;
      // Moves the list's content so that the cell comes to a height of 200 in the view: a cell at
      // 900 needs the content at -700. Without this a tap could fall on a cell that lies outside
      // the visible part.
      list()->setInnerPosition({list()->getInnerPosition().x, 200 - each->getPosition().y});
      return each;
    }
    return nullptr;
  }
  // Does nothing when no reward popup is open, so callers need not check first.
  void closeReward() {
    if (auto* alert = findWindow<RewardAlert>(TAG_REWARD_POPUP)) alert->removeFromParent();
  }
  const SignInManager& calendar() { return *SignInManager::getInstence(); }
  // Taps the middle of the hole that the guide leaves open, so the test follows the tutorial's own
  // pointer instead of fixed coordinates. The message names the step at which the guide was lost.
  void tapGuide() {
    ASSERT_TRUE(isOpen<CCNewbieGuideLayer>()) << "no finger points, at step " << step();
    tapAt(window<CCNewbieGuideLayer>()->getHole().center());
  }
  int step() const { return profile().Enum_NewbieGuideIndex; }
};

TEST_F(Welfare, OneDayIsSignedAndTheNextOpensAtMidnight) {
  start(veteran());
  openSignIn();
  shot("welfare-sign-in");
  EXPECT_TRUE(cell<SiginInCell>(0)->isTouchEnabled());
  EXPECT_FALSE(cell<SiginInCell>(1)->isTouchEnabled());
  const int gold = profile().nGameCoin;
  claimDay(0);
  ASSERT_TRUE(isOpen<RewardAlert>());
  shot("welfare-sign-in-reward");
  // The counter holds the number of the next day to sign, one more than the days taken, so it
  // stands at 2 after the first claim.
  EXPECT_EQ(calendar().sign_times, 2);
  EXPECT_TRUE(cell<SiginInCell>(0)->isTaken());
  EXPECT_FALSE(cell<SiginInCell>(0)->isTouchEnabled());
  EXPECT_FALSE(cell<SiginInCell>(1)->isTouchEnabled()) << "tomorrow's";
  frame(2);
  EXPECT_EQ(profile().nGameCoin, gold + 1000);
  closeReward();
  tap("Button_close_0");
  EXPECT_FALSE(isOpen<GiftLayer>());

  // Twelve hours from noon reach midnight, and the extra minute puts the clock clearly past it.
  // The second that follows lets the client notice the new day before the window is opened.
  skipTime(kSecondsToMidnight + 60);
  advance(1);
  EXPECT_FALSE(calendar().is_today_signed) << "past midnight";
  openSignIn();
  EXPECT_TRUE(cell<SiginInCell>(1)->isTouchEnabled());
  claimDay(1);
  EXPECT_EQ(calendar().sign_times, 3);
  closeReward();
  expectFreshLoginAgrees();
}

TEST_F(Welfare, TheLastDayOfAPageKeepsItsMarksAndTheNextDayTurnsThePage) {
  // With the counter at 30, 29 days are taken and the page's last place, index 29, is the one to
  // claim.
  start(veteran().with([](sandbox::Player& player) { player.set_sign_times(30); }));
  openSignIn();
  EXPECT_EQ(takenOnPage(), 29);
  claimDay(29);
  closeReward();
  EXPECT_EQ(calendar().sign_times, 31);
  // The counter now points at day 31, which belongs to the next page, but the page must not turn
  // under the player; it turns when the window is opened on the next day.
  EXPECT_EQ(takenOnPage(), 30) << "page one is still shown";
  tap("Button_close_0");

  skipTime(kSecondsToMidnight + 60);
  advance(1);
  openSignIn();
  EXPECT_EQ(takenOnPage(), 0) << "page two";
  EXPECT_TRUE(cell<SiginInCell>(0)->isTouchEnabled()) << "day 31";
  shot("welfare-sign-in-page-two");
  claimDay(0);
  closeReward();
  EXPECT_EQ(calendar().sign_times, 32);
  expectFreshLoginAgrees();
}

TEST_F(Welfare, ACompleteTaskIsClaimedWithItsExperienceAndAGoButtonLeadsToItsScreen) {
  start(veteran().with(withTaskCounted(kDailyRounds)).with(withTask(kLuckyDip, kTaskInProgress)));
  openTasks();
  shot("welfare-daily-tasks");
  TaskCell* rounds = taskCell(kDailyRounds);
  ASSERT_TRUE(rounds);
  EXPECT_THAT(texts(rounds), Contains("10/10")) << "done at its target";
  EXPECT_TRUE(rounds->isTouchEnabled());
  EXPECT_FALSE(rounds->goButton()->isEnabled());
  // Level and experience are read before the claim, because the reward is reckoned with the level
  // held at that moment: at level 20 it would be 200. If the claim raises the level, the
  // experience no longer compares simply, so a higher level is accepted instead.
  const int level = profile().nLevel;
  const int exp = profile().nLevelExp;
  tapAt(centerOf(rounds));
  ASSERT_TRUE(isOpen<RewardAlert>());
  EXPECT_TRUE(profile().nLevel > level || profile().nLevelExp == exp + 10 * level);
  EXPECT_EQ(TaskManager::getInstence()->findTaskInfo(kDailyRounds)->status, kTaskTaken);
  closeReward();
  frame(30);

  TaskCell* dip = taskCell(kLuckyDip);
  ASSERT_TRUE(dip);
  EXPECT_FALSE(dip->isTouchEnabled()) << "in progress";
  // The search is limited to this cell, since the other task cells have a button of their own.
  tap("Button_go", dip);
  EXPECT_FALSE(isOpen<GiftLayer>());
  EXPECT_TRUE(isOpen<ShopNiudanLayer>());
  expectFreshLoginAgrees();
}

/// The level-up's way to the tasks opens the task window anew, also over one that stands, such as the one whose reward led
/// to the level: the new window takes the replies, and the one that it replaces, gone from the screen, no longer waits for
/// them.
TEST_F(Welfare, ATaskWindowOpenedOverOneThatStandsTakesItsPlaceAndItsReplies) {
  start(veteran());
  openTasks();
  openFeature(Feature::Tasks);
  // Waits until the client expects no more replies. Had the replaced window kept its claim on
  // them, the waiting would not end and this would time out.
  ASSERT_TRUE(advanceUntil([&] { return !isWaiting(); }));
  EXPECT_THAT(all<GiftLayer>(), SizeIs(1));
  EXPECT_TRUE(isOpen<GiftLayer>());
}

TEST_F(Welfare, EachStageWinCountsAlikeOnBothSides) {
  constexpr int kWins = 5;
  start(veteran());
  for (int win = 0; win < kWins; ++win) {
    ASSERT_EQ(OpenFB(10004, 0), 1);
    advance(kSettleSeconds);
    tap("Button_jingruzhandou");
    ASSERT_TRUE(runningBattle());
    playBattle(*this);
    ASSERT_TRUE(runningBattle()->isWin());
    ASSERT_TRUE(advanceUntil([&] { return widget("Button_TuiChu") != nullptr; }));
    advance(6);
    // A level-up window appears only after some of the wins, if at all, and would lie over the
    // exit button, so it is taken away when present.
    if (auto* levelUp = window<CCUpgradeLayer>()) levelUp->removeFromParent();
    tap("Button_TuiChu");
    advance(1);
    // Removes the stage screen, so that each round opens the stage from the same starting point.
    removeWindow<Node>(TAG_STAGE_HUB);
  }
  EXPECT_EQ(TaskManager::getInstence()->findTaskInfo(kDailyRounds)->finish, kWins);
  // Starts at -1 so that a task missing on the server fails the comparison and cannot pass for a
  // count of 0.
  int serverWins = -1;
  // Kept in a local, so the tasks walked below belong to an object that lives through the whole
  // loop.
  const sandbox::Player stored = server().player(kAccount);
  for (const auto& task : stored.tasks())
    if (task.mission_id() == kDailyRounds) serverWins = task.finish();
  EXPECT_EQ(serverWins, kWins);
  expectFreshLoginAgrees();  // whose task list is the server's
}

TEST_F(Welfare, TheTabsSwitchListsAndTheTouchedBoxEndsSelected) {
  start(veteran().with(withTaskCounted(kDailyRounds)));
  openTasks();
  tap("CheckBox_mission");
  frame(30);
  EXPECT_EQ(window<GiftLayer>()->currentTab(), GiftTab_Task);
  EXPECT_TRUE(box("CheckBox_mission")->getSelectedState());
  EXPECT_FALSE(box("CheckBox_hudong")->getSelectedState());
  EXPECT_TRUE(widget("redPoint", widget("CheckBox_hudong"))) << "a daily reward waits";
  shot("welfare-tasks");
  // A plain check box would switch itself off on a second touch; a tab has to stay selected.
  tap("CheckBox_mission");
  EXPECT_TRUE(box("CheckBox_mission")->getSelectedState()) << "touched again";
}

/// The list clips what lies beyond its edges, so a cell taller than the room between two cells' places loses its border at
/// the top of the list, and at its bottom once the list is scrolled there.
TEST_F(Welfare, EveryTaskCellStandsWholeInsideTheList) {
  start(veteran());
  openTasks();
  for (const char* tab : {"CheckBox_hudong", "CheckBox_mission"}) {
    tap(tab);
    frame(30);
    // The list and its cells are compared in world coordinates, as a cell's own position moves
    // with the scrolled content.
    const Rect shown = list()->toWorld().apply(list()->localBounds());
    auto cells = all<TaskCell>(list());
    // The overlap check compares each cell with the one before it, so the cells must come in order
    // from the top down.
    std::ranges::sort(cells, {}, &TaskCell::getTag);
    ASSERT_GE(cells.size(), 2u) << tab;
    for (const bool atTop : {true, false}) {
      atTop ? list()->jumpToTop() : list()->jumpToBottom();
      frame();
      // Holds the lower edge of the last visible cell. The huge start value lets the first visible
      // cell pass, having nothing above it.
      float below = std::numeric_limits<float>::max();
      for (const TaskCell* cell : cells) {
        const Rect box = cell->toWorld().apply(cell->localBounds());
        if (box.minY() >= shown.maxY() || box.maxY() <= shown.minY()) continue;  // scrolled out of sight
        EXPECT_TRUE(box.minX() >= shown.minX() && box.maxX() <= shown.maxX()) << tab << ", cell " << cell->getTag();
        // A cell may be cut by the edge that the list has been scrolled away from, so the top edge
        // counts only when scrolled to the top, and the bottom edge only at the bottom.
        EXPECT_TRUE(box.maxY() <= shown.maxY() || !atTop) << tab << ": cell " << cell->getTag() << " cut at the top";
        EXPECT_TRUE(box.minY() >= shown.minY() || atTop) << tab << ": cell " << cell->getTag() << " cut at the bottom";
        EXPECT_LE(box.maxY(), below) << tab << ": cell " << cell->getTag() << " over the one above it";
        below = box.minY();
      }
    }
  }
}

TEST_F(Welfare, ADoneStampIsDrawnWholeInsideItsRow) {
  start(veteran().with(withTaskCounted(kDailyRounds)));
  openTasks();
  TaskCell* rounds = taskCell(kDailyRounds);
  ASSERT_TRUE(rounds);
  frame();
  const auto& stamp = dynamic_cast<const ImageView&>(rounds->doneMark());
  ASSERT_TRUE(isShown(&stamp));
  const Rect picture = stamp.toWorld().apply(stamp.localBounds());
  // The box of what is really painted, as against the full rectangle of the picture, which may
  // have an empty margin.
  const Rect drawn = drawnBox(&stamp, stamp.getTexturePath());
  // A stamp that reaches its picture's edges has lost its corners there.
  EXPECT_GT(drawn.minX(), picture.minX());
  EXPECT_LT(drawn.maxX(), picture.maxX());
  EXPECT_GT(drawn.minY(), picture.minY());
  EXPECT_LT(drawn.maxY(), picture.maxY());
  const Rect row = rounds->toWorld().apply(rounds->localBounds());
  EXPECT_TRUE(drawn.minX() >= row.minX() && drawn.maxX() <= row.maxX()) << "over the row's side";
}

TEST_F(Welfare, TheTutorialClaimsTheFirstTaskAndLeadsIntoTheTeam) {
  start(newcomer().with(withTask(kFirstTask, kTaskComplete)));
  // The step is set by hand to skip the first stage, and the helper then plays on from there to
  // the welfare building.
  profile().Enum_NewbieGuideIndex = kGuideLeftFirstStage;
  guideToWelfareBuilding(kGuideToFirstReward);
  tapGuide();
  ASSERT_TRUE(isOpen<GiftLayer>());
  EXPECT_EQ(step(), kGuideOpenFirstTasks);
  frame(30);
  tapGuide();  // The tasks tab, on touch-down.
  EXPECT_EQ(step(), kGuideClaimFirstTask);
  EXPECT_TRUE(box("CheckBox_mission")->getSelectedState());
  frame(30);
  // Clears the record of sent messages, so the checks below see only what the next two taps cause.
  forgetSent();
  // The finger rests on the first task's stamp: a tap beside the task is swallowed, one on the stamp claims it.
  const Vec2 stamp = centerOf(&cell<TaskCell>(0)->doneMark());
  tapAt(stamp + Vec2{0, -150});
  EXPECT_EQ(step(), kGuideClaimFirstTask);
  EXPECT_THAT(sent(), IsEmpty());
  tapAt(stamp);
  EXPECT_FALSE(isOpen<CCNewbieGuideLayer>());
  EXPECT_EQ(step(), kGuideToEquipment);
  EXPECT_EQ(std::ranges::count(sent(), game_cmd::CGetMissionReward), 1) << "claimed once, on touch-down";
  closeReward();
  // Raised by hand so that the check after the team opens proves that opening it clears the flag.
  TeamManager::getInstence()->hasNew = true;
  // At this step of the tutorial, closing the welfare window leads straight into the team.
  tap("Button_close_0");
  EXPECT_TRUE(isOpen<TeamLayer>());
  EXPECT_EQ(step(), kGuidePickWearer);
  EXPECT_FALSE(TeamManager::getInstence()->hasNew) << "the team's red dot goes out as the tutorial opens it";
  frame(2);
  tapGuide();  // The pet that is to wear the reward.
  EXPECT_EQ(step(), kGuideToEquipSlot);
  expectFreshLoginAgrees();
}

TEST_F(Welfare, TheGoButtonWaitsForTheEndOfTheTutorial) {
  start(veteran().with(withTask(kLuckyDip, kTaskInProgress)));
  openTasks();
  // Set once the window is open. With the tutorial unfinished, the same button that otherwise
  // leads to the capsule machine must leave the window standing and explain itself in a dialog.
  profile().Enum_NewbieGuideIndex = kGuideToGrowth;
  tap("Button_go", taskCell(kLuckyDip));
  EXPECT_TRUE(isOpen<GiftLayer>());
  EXPECT_THAT(dialogText(), HasSubstr("tutorial"));
}

}  // namespace
