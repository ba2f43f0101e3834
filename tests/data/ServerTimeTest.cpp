/*
 * Drives the server clock and the sign-in calendar with a clock that the tests set and step by
 * hand. In the first half, wait() moves time on second by second, TimeSyn calls the methods
 * registered on an Alarm, and the letters and dots in m_rung show what rang when. The second half
 * sets local dates and writes calendar tables for SignInManager.
 */
#include "Public/TimeText.h"
#include "data/SignInManager.h"
#include "data/TimeSyn.h"
#include "engine/core/Clock.h"
#include "tests/data/DataTest.h"

namespace {

constexpr int kLoginTime = 5000;

TimeSyn& serverClock() { return *TimeSyn::getInstence(); }

struct Alarm : engine::Ref {
  explicit Alarm(std::string& record) : rung(record) {}

  void ringA() { rung += 'a'; }
  void ringB() { rung += 'b'; }
  // Registers itself again from within its own call, so TimeSyn's list changes while a listener is
  // being served.
  void snooze() {
    rung += 'z';
    serverClock().addTimeListener(serverClock().getNowServerTime() + 2, this, &Alarm::snooze);
  }

  std::string& rung;
};

class ServerTime : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    setLocalTime(5, 1, 12);
    serverClock().setServerTime(kLoginTime);
  }

  /// What rang in that time, with a dot for each second.
  std::string wait(int seconds) {
    // The clock has to move before the scheduler runs, so that listeners see the new second. The
    // dot comes last: a letter stands before the dot of the second in which it rang.
    for (; seconds > 0; --seconds) {
      engine::clock::step(1);
      engine::scheduler().update(1);
      m_rung += '.';
    }
    return std::exchange(m_rung, {});
  }

  std::string m_rung;
  Alarm m_alarm{m_rung};
};

TEST_F(ServerTime, CallsComeAtTheirTimeTheNewerFirstAndAtOnceWhenDue) {
  serverClock().addTimeListener(kLoginTime, &m_alarm, &Alarm::ringB);
  serverClock().addTimeListener(kLoginTime + 1, &m_alarm, &Alarm::ringA);
  // Takes the place of the ringA asked for at +1, since target and method are the same. No 'a'
  // comes in the first second.
  serverClock().addTimeListener(kLoginTime + 3, &m_alarm, &Alarm::ringA);
  serverClock().addTimeListener(kLoginTime + 3, &m_alarm, &Alarm::ringB);
  // The first 'b' was due when it was registered, so it stands before any dot. At +3 ringB goes
  // ahead of ringA, which was registered earlier.
  EXPECT_EQ(wait(4), "b..ba..");

  m_log.clear();
  wait(2);
  EXPECT_THAT(m_log, testing::IsEmpty()) << "with nothing to wait for, the clock does not tick";
}

TEST_F(ServerTime, ACallMayAskForTheNextAndOneThatAReconnectSkipsStillComes) {
  serverClock().addTimeListener(kLoginTime + 100, &m_alarm, &Alarm::snooze);
  serverClock().setServerTime(kLoginTime + 500);
  // The jump to +500 rings nothing by itself. The overdue call comes with the next tick, at +501,
  // and then every two seconds, at +503 and +505.
  EXPECT_EQ(wait(5), "z..z..z.");
  serverClock().removeListener(&m_alarm, &Alarm::snooze);
  // Without the removal the call asked for at +507 would ring here.
  EXPECT_EQ(wait(3), "...");
}

TEST_F(ServerTime, NoCallReachesATargetThatHasGoneOrOutlastsAReset) {
  auto* gone = new Alarm(m_rung);
  serverClock().addTimeListener(kLoginTime + 1, gone, &Alarm::ringA);
  serverClock().addTimeListener(kLoginTime + 2, &m_alarm, &Alarm::ringB);
  // The registration must not keep its target alive, or the 'a' due one second later would still
  // ring.
  gone->release();
  EXPECT_EQ(wait(1), ".");
  TimeSyn::reset();
  EXPECT_EQ(wait(2), "..");
  EXPECT_EQ(serverClock().getNowServerTime(), getNowTime());
}

TEST_F(ServerTime, DayLastsFromSixToSixByTheServersClock) {
  for (const auto& [hour, isDay] : {std::pair{6, true}, {18, false}}) {
    setLocalTime(5, 1, hour);
    const int turn = static_cast<int>(getNowTime());
    // Local noon is daytime in both cases, so an answer taken from the local clock would fail one
    // of the checks.
    setLocalTime(5, 1, 12);
    serverClock().setServerTime(turn - 1);
    EXPECT_NE(serverClock().isDaytime(), isDay);
    wait(1);
    EXPECT_EQ(serverClock().isDaytime(), isDay);
  }
}

using SignIn = DataTest;

TEST_F(SignIn, TheNextOneIsAtLocalMidnightAlsoAroundSummerTime) {
  // Exactly midnight must lead to the following midnight. The dates in March and October are there
  // because a day on which the clocks change does not last 24 hours.
  const int claims[][4] = {{5, 1, 23, 50}, {5, 31, 0, 0}, {3, 30, 23, 30}, {3, 31, 0, 30}, {10, 27, 0, 30}};
  for (const auto& [month, day, hour, minute] : claims) {
    setLocalTime(month, day, hour, minute);
    SignInManager::getInstence()->setNextGetTime();
    // For the 31st this day lies past the end of the month, and setLocalTime has to carry it into
    // the next.
    setLocalTime(month, day + 1, 0);
    EXPECT_EQ(SignInManager::getInstence()->getNextGetTime(), getNowTime()) << month << '/' << day;
  }
}

TEST_F(SignIn, ReadsItsCalendarOncePerOpeningAndIgnoresOtherDays) {
  SignInManager& store = *SignInManager::getInstence();
  writeTable("st_sign_in", R"([{'config_id': 0}, {'config_id': 61}, {'config_id': 60, 'item_type1': 5, 'item_id1': 2,
                                'item_number1': 30, 'item_type3': 1, 'item_id3': 101, 'item_number3': 100}])");
  store.loadConfig();
  writeTable("st_sign_in", "[]");
  // The table is empty by now, but the rows already read stay until clearConfig.
  store.loadConfig();

  std::vector<RewardItem> rewards(3);
  store.getRewardData(store.getSignInCfg(60), rewards);
  EXPECT_EQ(rewards, (std::vector<RewardItem>{{reward_type_prop, 2, 30}, {}, {reward_type_pet, 101, 100}}));
  // A day without a usable row gets a blank one, not null. The row for 61 is ignored although the
  // table has it.
  for (const int day : {0, 1, 61}) EXPECT_EQ(store.getSignInCfg(day)->config_id, 0);

  store.clearConfig();
  store.loadConfig();
  EXPECT_EQ(store.getSignInCfg(60)->config_id, 0);
}

}  // namespace
