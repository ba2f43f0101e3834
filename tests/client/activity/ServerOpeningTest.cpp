/*
 * Follows the server opening event from its button in the town: a window with seven day tabs, each
 * with a title, six prize counts and a ranking asked from the server. The tests go through taps
 * where a player could and call setDay or push a reply where the values lie outside the week.
 * Labels are read back by widget name, so most checks concern what is on screen. The ranking opens
 * as a second window on top and is closed before the next day is chosen.
 */
#include "activity/ActivityKaifu.h"
#include "activity/ActivityRankLayer.h"
#include "engine/ui/CheckBox.h"
#include "hub/CCChampionRoadLayer.h"
#include "net/msg/active.pb.h"
#include "tests/harness/game/GameTest.h"

namespace {

using testing::ElementsAre;

constexpr int kServerOpeningButton = 7101;

class ServerOpening : public GameTest {
protected:
  void open() {
    tap(kServerOpeningButton);
    ASSERT_TRUE(isOpen<ActivityKaifu>());
  }
  // Reads the six prize labels in slot order. An emptied label stays in the list as an empty
  // string, so the result has six entries for any day.
  std::vector<std::string> counts() {
    std::vector<std::string> shown;
    for (int slot = 1; slot <= 6; ++slot) shown.push_back(textOf("Label_Num" + std::to_string(slot)));
    return shown;
  }
  /// The days whose tabs are drawn as chosen.
  std::vector<int> markedDays() {
    std::vector<int> marked;
    for (int day = 1; day <= 7; ++day) {
      const auto* tab = dynamic_cast<const engine::CheckBox*>(widget("Button_day" + std::to_string(day)));
      if (tab && tab->getSelectedState()) marked.push_back(day);
    }
    return marked;
  }
  // Waits for the reply and then for the ranking window to settle, so callers can read its labels
  // or close it right away.
  void askRanking() {
    tap("Button_rank");
    ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }));
    advance(kSettleSeconds);
  }
};

TEST_F(ServerOpening, TheTownsButtonOpensDayOneAndEachDayShowsItsPrizesAndItsRanking) {
  start(veteran());
  open();
  EXPECT_EQ(textOf("Label_name"), "Day 1: Rising Trainers");
  // The first place's pet shows as one, whatever its stars; a third row of the same reward id is not shown.
  EXPECT_THAT(counts(), ElementsAre("x1", "x60000", "x150", "x30000", "x100", "x20000"));
  shot("server-opening");

  tap("Button_day4");
  EXPECT_EQ(textOf("Label_name"), "Day 4: Busy Hands");
  EXPECT_THAT(counts(), ElementsAre("x300", "x60000", "x150", "x30000", "x100", "x20000"));
  askRanking();
  // The request carries the number of the day on show, so day 4 asks for ranking 4. The header of
  // the value column changes with it.
  EXPECT_EQ(lastSent<pro_active::CGetFixedActive>(game_cmd::CGetFixedActive)->active_type(), 4);
  ASSERT_TRUE(isOpen<ActivityRankLayer>());
  EXPECT_EQ(textOf("Label_218_0_1"), "Tasks");
  tap("Button_close", window<ActivityRankLayer>());
  EXPECT_FALSE(isOpen<ActivityRankLayer>());

  tap("Button_day3");
  askRanking();
  EXPECT_EQ(textOf("Label_218_0_1"), "Enhancement");  // the longest header, inside its pill
  shot("server-opening-ranking-enhancement");
  tap("Button_close", window<ActivityRankLayer>());

  tap("Button_day1");
  askRanking();
  const auto* ranking = window<ActivityRankLayer>();
  ASSERT_TRUE(ranking);
  const std::vector<std::string> shown = texts(const_cast<ActivityRankLayer*>(ranking));
  const std::vector<std::string> veteranFirst = {"Level", "1", profile().szNickName, std::to_string(profile().nLevel)};
  // Compares without regard to order and allows further texts, since the window also holds its
  // other labels and rows.
  EXPECT_THAT(shown, testing::IsSupersetOf(veteranFirst));
  shot("server-opening-ranking");
  tap("Button_close", window<ActivityRankLayer>());
  tap("Button_close", window<ActivityKaifu>());
  EXPECT_FALSE(isOpen<ActivityKaifu>());
  expectFreshLoginAgrees();
}

TEST_F(ServerOpening, TheTabOfTheShownDayIsMarked) {
  start(veteran());
  open();
  EXPECT_THAT(markedDays(), ElementsAre(1));
  // Tapping the marked tab again keeps it marked.
  for (const int day : {4, 4, 7, 1}) {
    tap("Button_day" + std::to_string(day));
    // ElementsAre with a single day demands exactly one marked tab, so the tab of the day before
    // must have lost its mark. The second 4 in the list is the repeated tap.
    EXPECT_THAT(markedDays(), ElementsAre(day)) << "after a tap on day " << day;
  }
  tap("Button_day5");
  shot("server-opening-day-five");
}

TEST_F(ServerOpening, TheOpenWindowKeepsTheTownFromTouches) {
  start(veteran());
  // The building's place is taken while the town is still uncovered; later the test taps that bare
  // point whatever lies on top.
  const engine::Vec2 championRoad = centerOf(widget("Panel_bqt"));
  open();
  tap("Button_day3");
  const auto* first = window<ActivityKaifu>();
  tapAt(centerOf(widget(kServerOpeningButton)));
  tapAt(championRoad);
  advance(kSettleSeconds);
  EXPECT_EQ(window<ActivityKaifu>(), first);
  EXPECT_FALSE(isOpen<CCChampionRoadLayer>()) << "a building opened beneath the window";
  // Day 3 was chosen before the stray taps. A window opened anew would show day 1, so the title
  // confirms what the pointer comparison says.
  EXPECT_EQ(textOf("Label_name"), "Day 3: Sharp Gear");
  // The window holds touches back from the town only; its own buttons still have to work.
  askRanking();
  EXPECT_TRUE(isOpen<ActivityRankLayer>());
}

TEST_F(ServerOpening, DaysAndRankingsOutsideTheWeekShowNothingAndReadNothingAmiss) {
  start(veteran());
  open();
  // The tabs offer days 1 to 7 only, so setDay is called directly. The values lie just below, just
  // above and well below that range.
  for (const int day : {0, 8, -3}) {
    window<ActivityKaifu>()->setDay(day);
    EXPECT_THAT(counts(), ElementsAre("", "", "", "", "", "")) << day;
    EXPECT_EQ(textOf("Label_name"), "") << day;
  }
  pro_active::SGetFixedActive lie;
  // 99 is no day of the week of events. The ranking window still opens for this reply, with an
  // empty header in place of a column name.
  lie.set_active_type(99);
  lie.add_datas()->set_name("Nobody");
  server().push(game_cmd::SGetFixedActive, lie);
  frame(3);
  advance(kSettleSeconds);
  ASSERT_TRUE(isOpen<ActivityRankLayer>());
  EXPECT_EQ(textOf("Label_218_0_1"), "");
}

}  // namespace
