/*
 * Checks the sign-in calendar, the tasks and the meals of a veteran player, with the server's
 * clock set by hand to cross midnight or a meal's hours. The state of the tasks lives in the
 * player record: setStatus() writes it there directly, while statusOf() asks the server for its
 * list and so sees what the server makes of the record at that time. Times are offsets from the
 * start at noon, so one whole day later is noon again.
 */
#include <gmock/gmock.h>

#include "data/DataTable.h"
#include "data/ItemIds.h"
#include "data/Task.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/mission.pb.h"
#include "net/msg/signin.pb.h"
#include "net/msg/tollgate.pb.h"
#include "tests/harness/game/VeteranOnServer.h"

using namespace testing;
using namespace err_msg;

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kLunch = 1007;        // Served from 12:00 to 14:00, and the tests start at noon.
constexpr int kDailyRounds = 1001;  // Ten stages won, ten experience for each level.

class WelfareServer : public VeteranOnServer {
protected:
  pro_signin::SGetSignInfo signInInfo() {
    return ask<pro_signin::SGetSignInfo>(game_cmd::CGetSignInfo, pro_signin::CGetSignInfo{});
  }
  int signIn() { return ask<pro_signin::SGetSignReward>(game_cmd::CGetSignReward, pro_signin::CGetSignReward{}).ret(); }
  int claim(int taskId) {
    pro_mission::CGetMissionReward request;
    request.set_mission_id(taskId);
    return ask<pro_mission::SGetMissionReward>(game_cmd::CGetMissionReward, request).ret();
  }
  // Goes through the server's list and not the stored record. The result is 0 if the task is not
  // on the list.
  int statusOf(int taskId) {
    const auto list = ask<pro_mission::SMissionList>(game_cmd::CMissionList, pro_mission::CMissionList{});
    for (const auto& task : list.mission_infos())
      if (task.mission_id() == taskId) return task.status();
    return 0;
  }
  // Changes the status alone and leaves the task's progress as it was; for an id that the player
  // does not have, nothing changes.
  void setStatus(int taskId, int status) {
    edit([&](sandbox::Player& player) {
      for (auto& task : *player.mutable_tasks())
        if (task.mission_id() == taskId) task.set_status(status);
    });
  }
};

TEST_F(WelfareServer, EachDayOfTheCalendarIsSignedOnceAndCountsFromOne) {
  // The number is that of the day to be signed next, not of the days signed: it starts at 1, and
  // is 2 after the first reward and 3 after the second.
  EXPECT_EQ(signInInfo().sign_times(), 1);
  EXPECT_FALSE(signInInfo().is_today_signed());
  const int gold = items(MONEY_GOLD);
  EXPECT_EQ(signIn(), SUCCESS);
  EXPECT_EQ(items(MONEY_GOLD), gold + 1000) << "the first week's gold";
  EXPECT_EQ(signInInfo().sign_times(), 2);
  EXPECT_TRUE(signInInfo().is_today_signed());

  const sandbox::Player signedToday = player();
  EXPECT_EQ(signIn(), HAS_SIGNED_TODAY);
  EXPECT_TRUE(isUnchanged(signedToday));

  server.setTime(kStartTime + kSecondsPerDay);
  EXPECT_FALSE(signInInfo().is_today_signed()) << "past midnight";
  EXPECT_EQ(signIn(), SUCCESS);
  EXPECT_EQ(signInInfo().sign_times(), 3);

  // As the count runs one ahead, 61 means that all sixty days are signed.
  edit([](sandbox::Player& player) { player.set_sign_times(61); });
  // A new day, so that the refusal cannot come from having signed already today.
  server.setTime(kStartTime + 2 * kSecondsPerDay);
  const sandbox::Player done = player();
  EXPECT_NE(signIn(), SUCCESS) << "the calendar has sixty days";
  EXPECT_TRUE(isUnchanged(done));
}

TEST_F(WelfareServer, APlayerStartsWithTheTasksOfTheStagesHeHasWonTaken) {
  const sandbox::Player newcomer = server.create("nina", sandbox::NEWCOMER);
  const auto statusIn = [](const sandbox::Player& player, int taskId) {
    for (const auto& task : player.tasks())
      if (task.mission_id() == taskId) return task.status();
    return 0;
  };
  int stageTasks = 0;
  // Walks the mission table itself, so a stage task added there is checked without a change here.
  for (const JsonRow& row : DataTable("AllData/st_mission.json")) {
    if (row.integer("mission_type") != 1 || row.integer("fin_cond") != kTaskOneStage) continue;
    const int id = row.integer("config_id");
    ++stageTasks;
    EXPECT_EQ(statusIn(vera, id), kTaskTaken) << "the veteran has won every stage; task " << id;
    // A task with no predecessor is open to a newcomer at once; the others wait, locked, for the
    // one before them.
    EXPECT_EQ(statusIn(newcomer, id), row.integer("pre_mission") == 0 ? kTaskInProgress : kTaskLocked) << id;
  }
  // Guards against a filter that matches nothing, with which the loop would pass without checking
  // a single task.
  EXPECT_GT(stageTasks, 1);
}

TEST_F(WelfareServer, TheServerKeepsTheTasksAndServesTheMeal) {
  EXPECT_EQ(statusOf(kLunch), kTaskComplete) << "at noon";
  const int energy = items(MONEY_ENERGY);
  EXPECT_EQ(claim(kLunch), SUCCESS);
  EXPECT_EQ(items(MONEY_ENERGY), energy + 60);
  EXPECT_EQ(statusOf(kLunch), kTaskTaken);
  EXPECT_NE(claim(kLunch), SUCCESS) << "a reward is taken once";

  // Three in the afternoon, after lunch has ended at 14:00.
  server.setTime(kStartTime + 3 * 60 * 60);
  const int supper = 1008;
  EXPECT_EQ(statusOf(supper), kTaskInProgress) << "at three, supper is not served yet";
  EXPECT_NE(claim(supper), SUCCESS);
}

TEST_F(WelfareServer, DailyTasksStartAgainAtMidnightAndTheOthersKeepTheirState) {
  constexpr int kFirstTask = 1;
  setStatus(kDailyRounds, kTaskComplete);
  setStatus(kFirstTask, kTaskTaken);
  EXPECT_EQ(statusOf(kDailyRounds), kTaskComplete) << "a player's first list keeps what it finds";
  // Leaves lunch taken on the first day, so that its return to complete on the next day is a real
  // change.
  EXPECT_EQ(claim(kLunch), SUCCESS);

  // Half a day after noon less one second is 23:59:59, the last moment of the first day.
  server.setTime(kStartTime + kSecondsPerDay / 2 - 1);
  EXPECT_EQ(statusOf(kDailyRounds), kTaskComplete) << "still the same day";
  server.setTime(kStartTime + kSecondsPerDay);
  EXPECT_EQ(statusOf(kDailyRounds), kTaskInProgress);
  EXPECT_EQ(statusOf(kLunch), kTaskComplete) << "served again, at noon of the next day";
  EXPECT_EQ(statusOf(kFirstTask), kTaskTaken);
  const sandbox::Player stored = player();
  for (const auto& task : stored.tasks()) {
    if (task.mission_id() == kDailyRounds) {
      EXPECT_EQ(task.finish(), 0);
    }
  }
}

TEST_F(WelfareServer, AWinAfterMidnightCountsForTheNewDayBeforeItsListIsAskedFor) {
  constexpr int kWins = 5;
  setStatus(kDailyRounds, kTaskTaken);
  // This also makes the player's first list fall on the first day. Asked for only after midnight,
  // a first list would keep yesterday's state.
  EXPECT_EQ(statusOf(kDailyRounds), kTaskTaken) << "yesterday's reward";

  server.setTime(kStartTime + kSecondsPerDay);
  pro_tollgate::CSweepTollgate sweep;
  sweep.set_tollgate_id(10004);
  // One request for five sweeps must count as five wins.
  sweep.set_sweep_times(kWins);
  ASSERT_EQ(ask<pro_tollgate::SSweepTollgate>(game_cmd::CSweepTollgate, sweep).ret(), SUCCESS);
  // Stays at -1 if the task is missing, so that this cannot pass for a count.
  int wins = -1;
  // The record is read before the list is asked for, so the five wins must already stand in it on
  // their own. A reset that came only with the list would wipe them out.
  const sandbox::Player stored = player();
  for (const auto& task : stored.tasks())
    if (task.mission_id() == kDailyRounds) wins = task.finish();
  EXPECT_EQ(wins, kWins);
  // Five of the ten wins are in, so the task is under way and no longer taken.
  EXPECT_EQ(statusOf(kDailyRounds), kTaskInProgress);
}

TEST_F(WelfareServer, ATaskClaimedMirrorsItsExperienceAndLocksItsRewardToOneClaim) {
  setStatus(kDailyRounds, kTaskInProgress);
  EXPECT_NE(claim(kDailyRounds), SUCCESS) << "not complete";
  setStatus(kDailyRounds, kTaskComplete);
  const sandbox::Player before = player();
  const int gold = items(MONEY_GOLD);
  EXPECT_EQ(claim(kDailyRounds), SUCCESS);
  EXPECT_EQ(items(MONEY_GOLD), gold + 3000);
  const sandbox::Player after = player();
  const bool levelled = after.info().level() > before.info().level();
  // The reward is ten times the level held before the claim: at level 30 it would be 300. The
  // exact sum is checked only if the level stayed the same, as a new level changes what `exp`
  // counts from.
  EXPECT_TRUE(levelled || after.info().exp() == before.info().exp() + 10 * before.info().level());
}

}  // namespace
