/*
 * Checks the camp battle at two levels: two plain tests feed numbers to the rules in teambattle,
 * and the TeamBattle fixture drives the client's map against the harness's server. A fixture test
 * starts a player, opens the map through its building, and then either taps buttons and waits for
 * the reply or pushes a hand-made message and looks at the map afterwards. Areas are numbered from
 * 1 in messages and button names, with 0 for the base, while map().area() counts from 0. An index
 * is therefore one less than its area's number.
 */
#include "battle_view/CCGamePKLayer.h"
#include "common/CCCatchPetRank.h"
#include "data/Config.h"
#include "data/TeamBattleRules.h"
#include "data/TimeSyn.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/team_fight.pb.h"
#include "shell/ScreenRegistry.h"
#include "teambattle/CCTBAreaMessageLayer.h"
#include "teambattle/CCTBStatisticsLayer.h"
#include "teambattle/CCTBVideoLayer.h"
#include "teambattle/CCTeamBattleLayer.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"
#include "ui/UIDialogLayer.h"

using namespace engine;
using namespace testing;
using namespace pro_team_fight;

namespace {

using teambattle::TimeOfDay;

TEST(TeamBattleRules, TheClockCountsTheRoundOrTheNextWindow) {
  EXPECT_THAT(teambattle::parseStartHours("12#20#"), ElementsAre(12, 20));
  // An entry counts once a '#' closes it: "a/12#" gives 12, "x/y/20#" gives 20, and the 7 at the
  // end has no '#' and is dropped. For the same reason the next input, which has no '#' at all,
  // gives an empty list.
  EXPECT_THAT(teambattle::parseStartHours("a/12#x/y/20#7"), ElementsAre(12, 20)) << "after the last '/', up to each '#'";
  EXPECT_THAT(teambattle::parseStartHours("12 20"), IsEmpty());

  const std::vector<int> hours{12, 20};
  struct Case {
    TimeOfDay time;
    bool anyFight;
    int seconds;
    int state;
  };
  // The results are one second short of the plain distance: from 12:10:00 to 20:00:00 is 28200
  // seconds, and 28199 is expected. State 1 counts down the round, state 2 the wait for a window.
  // 20:29:59 still belongs to the window and 20:30:00 does not, so from there the clock runs to
  // noon of the next day, 55800 seconds less one. Without a fight in any area even 12:10 waits for
  // eight o'clock.
  for (const auto& [time, anyFight, seconds, state] :
       {Case{{12, 10, 0}, false, 28199, 2}, Case{{12, 10, 0}, true, 119, 1}, Case{{20, 29, 59}, true, 0, 1},
        Case{{20, 30, 0}, true, 55799, 2}, Case{{19, 0, 0}, true, 3599, 2}, Case{{12, 40, 0}, true, 26399, 2}}) {
    int found = 0;
    EXPECT_EQ(teambattle::timeRemaining(hours, time, anyFight, found), seconds) << time.hour << ":" << time.minute;
    EXPECT_EQ(found, state) << time.hour << ":" << time.minute;
  }
  // With no start hours the result is 0 and the state argument keeps its old value, so a caller
  // must give it one beforehand.
  int untouched = 7;
  EXPECT_EQ(teambattle::timeRemaining({}, {12, 0, 0}, true, untouched), 0);
  EXPECT_EQ(untouched, 7);
}

TEST(TeamBattleRules, CampOnesShareNeverDividesByNobody) {
  struct Case {
    int state, their, white, black, percent;
  };
  // In state 1 the share comes from the head counts, so 1 white and 3 black give 25. In state 2
  // the counts are ignored and the camp in their has the whole area: 100 for camp 1, 0 for camp 2.
  // Counts of 2 and -2 add up to 0 and would break a plain division; a negative count is taken as
  // nobody, which makes it 2 of 2, and -1 against 0 reads 50 like an empty area.
  for (const auto& [state, their, white, black, percent] :
       {Case{1, 1, 0, 0, 50}, Case{1, 1, 3, 0, 100}, Case{1, 1, 0, 2, 0}, Case{1, 2, 1, 3, 25}, Case{2, 1, 0, 9, 100},
        Case{2, 2, 9, 0, 0}, Case{1, 1, 2, -2, 100}, Case{1, 1, -1, 0, 50}})
    EXPECT_EQ(teambattle::peoplePercent(state, their, white, black), percent) << white << " " << black;
}

class TeamBattle : public GameTest {
protected:
  // Follows the running map without a check, so call it after openMap() and before the map is
  // closed.
  CCTeamBattleLayer& map() { return *CCTeamBattleLayer::running(); }

  void openMap() {
    tapBuilding("Panel_gate");
    ASSERT_TRUE(advanceUntil([] { return CCTeamBattleLayer::running() != nullptr; }));
    advance(kSettleSeconds);
  }

  /// The first area where the other camp has people, from 1.
  int areaWithFoes() {
    // A black player looks for white people, and a player of another camp value looks for black
    // ones. The index is returned plus one, which leaves 0 free to say that no area has foes.
    for (int i = 0; i < teambattle::kAreas; ++i) {
      const TBAreaInfo& area = map().area(i);
      if ((profile().nCamp == teambattle::kBlack ? area.white_num : area.black_num) > 0) return i + 1;
    }
    return 0;
  }

  std::string areaButton(int area) { return "Button_judian" + std::to_string(area); }
  int dialogCount() { return static_cast<int>(all<UIDialogLayer>().size()); }
  void closeDialogs() {
    // The number is taken once, before the first confirm, so each dialog open at that moment gets
    // one tap. Dialogs can lie on top of each other, and each gets its settling time first.
    for (int open = dialogCount(); open > 0; --open) {
      advance(kSettleSeconds);
      confirm();
    }
  }

  /// Watches the fight on the battle screen and goes back to the map.
  void watchAndReturn() {
    ASSERT_TRUE(advanceUntil([] { return runningBattle() != nullptr; }));
    // The map stays alive behind the battle and is merely hidden. That is why the way back is
    // recognised by its visibility and not by its existence alone.
    EXPECT_FALSE(map().isVisible());
    watchBattle(*this);
    ASSERT_NO_FATAL_FAILURE(leaveBattleReport(*this));
    ASSERT_TRUE(advanceUntil([this] { return CCTeamBattleLayer::running() && map().isVisible(); }));
    advance(1);
  }

  void push(int command, const google::protobuf::Message& message) {
    server().push(command, message);
    // The message is taken in while frames run, so a check made straight after the push would
    // still see the old state.
    frame(2);
  }
};

TEST_F(TeamBattle, ARoundIsMarchedIntoFoughtCountedAndReplayed) {
  start(veteran().withDiamonds(100));
  openMap();
  EXPECT_FALSE(map().isAllAreaNoBattle()) << "the battle starts at noon";
  EXPECT_EQ(map().m_timeState, 1);
  EXPECT_EQ(map().m_curMove, 0);
  EXPECT_FALSE(map().find<Button>("Button_back")->isTouchEnabled()) << "at the base";
  shot("team-battle-map");

  // The target must hold foes, or the next round would bring the team no fight to watch.
  const int area = areaWithFoes();
  ASSERT_NE(area, 0);
  tap(areaButton(area));
  ASSERT_TRUE(isOpen<CCTBAreaMessageLayer>());
  EXPECT_TRUE(canTap("Button_qingchucd_1"));
  shot("team-battle-area");

  tap("Button_qingchucd_1");
  // m_curMove changes when the server's reply arrives, not with the tap, so the test waits for it
  // before it looks at the cooldown.
  ASSERT_TRUE(advanceUntil([&] { return map().m_curMove == area; }));
  EXPECT_NE(map().m_moveTime, 0);
  EXPECT_EQ(textOf("Label_yidongcd_0"), "06:00");
  // The clock label is already right, but the button's state is read one frame later.
  frame();
  EXPECT_FALSE(map().find<Button>("Button_qingchucd_1")->isTouchEnabled()) << "the cooldown runs";
  EXPECT_EQ(server().player(kAccount).team_battle().area(), area);

  // Both numbers are read before the reset, so that the price can be checked against the client's
  // purse and the server's alike.
  const int diamonds = profile().nRMBCoin;
  const int price = Config::getInstence()->getConstDataInt("team_cd_diamond");
  tap("Button_qingchucd");
  EXPECT_EQ(dialogText(), lang("TB_ResetCD", price));
  confirm();
  ASSERT_TRUE(advanceUntil([&] { return map().m_moveTime == 0; }));
  EXPECT_EQ(profile().nRMBCoin, diamonds - price);
  EXPECT_EQ(server().player(kAccount).info().diamond(), diamonds - price) << "paid once";
  EXPECT_EQ(server().player(kAccount).team_battle().moved_at(), 0);
  // The map has a Button_close of its own, so the search is limited to the pop-up's layer.
  tap("Button_close", map().areaLayer());
  EXPECT_FALSE(isOpen<CCTBAreaMessageLayer>());

  // The next round begins and the team fights a foe of the area.
  skipTime(teambattle::kRoundSeconds);
  watchAndReturn();
  // This copy holds the server's record as it was after the fight. The pop-up checks below compare
  // against it, and part refers into it, so it has to live to the end of the test.
  const sandbox::Player stored = server().player(kAccount);
  const auto& part = stored.team_battle();
  ASSERT_EQ(part.fights_size(), 1);
  EXPECT_EQ(map().m_killNum, 0) << "the kill count comes with the next snapshot";
  // A draw is stored as a fight but counts as neither a kill nor a loss; another result adds one
  // to exactly one of the two.
  EXPECT_EQ(part.kills() + part.losses(), part.fights(0).result() == teambattle::kDraw ? 0 : 1);

  tap("Button_tongji");
  ASSERT_TRUE(advanceUntil([] { return isShowing<CCTBStatisticsLayer>(); }));
  // The pop-up has one column for each camp, 1 for white and 2 for black. The player's single
  // fight must appear in the column of his own camp.
  const bool white = profile().nCamp != teambattle::kBlack;
  EXPECT_EQ(textOf(white ? "Label_vic1" : "Label_vic2"), std::to_string(part.kills()));
  EXPECT_EQ(textOf(white ? "Label_def1" : "Label_def2"), std::to_string(part.losses()));
  shot("team-battle-statistics");
  tap("Button_close", map().statisticsLayer());

  tap("Button_tongji_0");
  ASSERT_TRUE(advanceUntil([] { return isShowing<CCTBVideoLayer>(); }));
  ASSERT_THAT(all<CCTBVideoImage>(), SizeIs(1));
  // The row carries the seed of the stored fight, which ties the replay to the fight that the
  // server recorded.
  EXPECT_EQ(all<CCTBVideoImage>()[0]->m_seed, part.fights(0).seed());
  shot("team-battle-replays");
  tap("Button_video");
  watchAndReturn();
  EXPECT_TRUE(isShowing<CCTBVideoLayer>()) << "the list waits behind the map";
  tap("Button_close", map().videoLayer());

  tap("Button_paihangbang");
  ASSERT_TRUE(advanceUntil([] { return isShowing<CCCatchPetRank>(); }));
  shot("team-battle-ranking");
  tap("Button_close", window<CCCatchPetRank>());

  // Going back to the base is a move to place 0, and here too the client's value follows the
  // server's reply.
  tap("Button_back");
  ASSERT_TRUE(advanceUntil([&] { return map().m_curMove == 0; }));
  EXPECT_EQ(server().player(kAccount).team_battle().area(), 0);
  EXPECT_THAT(map().m_petList, Each(Field(&TowerPetC::cur_hp, Gt(0)))) << "home again the team is whole";
  tap("Button_close");
  EXPECT_EQ(CCTeamBattleLayer::running(), nullptr);
  expectFreshLoginAgrees();
}

TEST_F(TeamBattle, AMoveIsRefusedDuringTheCooldownAndOutsideTheWindow) {
  // Five diamonds are less than the reset costs. The client must notice this itself: the dialog
  // appears and no CResetCD leaves.
  start(veteran().withDiamonds(5));
  openMap();
  tap(areaButton(1));
  tap("Button_qingchucd_1");
  ASSERT_TRUE(advanceUntil([&] { return map().m_curMove == 1; }));
  tap("Button_qingchucd");
  confirm();
  EXPECT_EQ(dialogText(), lang("no_RMBCoin")) << "the price is more than the player has";
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CResetCD)));
  closeDialogs();
  tap("Button_close", map().areaLayer());

  // A forged request while the cooldown runs.
  pro_team_fight::CMove request;
  request.set_area_id(2);
  // The request is sent directly, past the disabled button, so the refusal comes from the server's
  // rules. The wait works because closeDialogs() has left no text behind.
  GAME_SEND(game_cmd::CMove, &request, true);
  ASSERT_TRUE(advanceUntil([&] { return !dialogText().empty(); }));
  EXPECT_EQ(dialogText(), lang("TB_CDING"));
  closeDialogs();
  tap("Button_close");

  GAME_SEND(game_cmd::CMove, &request, true);
  ASSERT_TRUE(advanceUntil([&] { return !dialogText().empty(); }));
  EXPECT_EQ(dialogText(), lang("TB_CDING")) << "shown with the map closed too";
  closeDialogs();

  // Forty minutes after noon the first window, which ends at 12:30, is over and the cooldown has
  // run out too. What remains until 20:00 is a little under 7:20:00, hence a clock at 07:19 whose
  // seconds are left open.
  skipTime(40 * 60);
  openMap();
  EXPECT_TRUE(map().isAllAreaNoBattle());
  EXPECT_EQ(map().m_timeState, 2);
  EXPECT_THAT(textOf("Label_zhandoushijian"), StartsWith("07:19:")) << "to the window at eight";
  tap(areaButton(2));
  EXPECT_FALSE(canTap("Button_qingchucd_1")) << "no area takes part";
  shot("team-battle-area-waiting");
  expectFreshLoginAgrees();
}

TEST_F(TeamBattle, ACooldownThatRanOutWhileThePopUpWasClosedIsClearedOnOpening) {
  start(veteran());
  openMap();
  for (const auto& [since, clock, offersReset] :
       {std::tuple{100, "04:20", true}, {400, "00:00", false}, {teambattle::kMoveCooldown + 1, "00:00", false}}) {
    // m_moveTime holds the moment of the move, so moving it into the past stands in for waiting.
    // Of the 360 seconds of cooldown 100 are gone in the first case, which leaves 260, shown as
    // 04:20. In the other two the time has run out, and opening the pop-up sets the field to 0 and
    // offers no reset.
    map().m_moveTime = TimeSyn::getInstence()->getNowServerTime() - since;
    tap(areaButton(1));
    EXPECT_EQ(textOf("Label_yidongcd_0"), clock) << since;
    EXPECT_EQ(map().m_moveTime != 0, offersReset) << since;
    EXPECT_EQ(canTap("Button_qingchucd"), offersReset) << since;
    tap("Button_close", map().areaLayer());
  }
}

/// The client as the server's pushes and replies drive it, whatever they say.
TEST_F(TeamBattle, SnapshotsAndPushesAreAppliedWithinTheSixAreas) {
  start(veteran());
  openMap();
  SGetTeamFight snapshot;
  // Areas 2 and 5 exist; 9 and -1 lie outside 1 to 6 and must be skipped without touching a
  // neighbour.
  for (const int id : {2, 5, 9, -1}) {
    AreaData& area = *snapshot.add_area_data();
    area.set_area_id(id);
    area.set_white_num(3);
    area.set_black_num(1);
    area.set_state(1);
    area.set_their(2);
  }
  snapshot.set_cd(0);
  snapshot.set_cur_move(7);
  snapshot.set_kill_num(4);
  snapshot.set_self_rank(2);
  push(game_cmd::SGetTeamFight, snapshot);
  EXPECT_THAT(all<CCTeamBattleLayer>(), SizeIs(1)) << "one map";
  // The areas that the snapshot leaves out go back to state -1 and to their home camp: 1 for areas
  // 1 and 3, 2 for areas 4 and 6.
  for (const auto& [index, their] : {std::pair{0, 1}, {2, 1}, {3, 2}, {5, 2}}) {
    EXPECT_EQ(map().area(index).state, -1) << index;
    EXPECT_EQ(map().area(index).their, their) << index;
    EXPECT_FALSE(map().find(areaButton(index + 1))->child("Image_bg")->isVisible());
  }
  EXPECT_EQ(map().area(1).white_num, 3);
  // Three white and one black make 75 for camp 1. The area's their is 2, but in state 1 the counts
  // decide.
  EXPECT_EQ(map().GetAreaPeoplePercent(1), 75);
  EXPECT_EQ(map().m_curMove, 0) << "no eighth place";
  EXPECT_EQ(textOf("Label_zhandoucishu"), "4");
  EXPECT_FALSE(map().m_petList.empty()) << "without fighters the team formation stands in";

  SUpdateArea update;
  AreaData& area = *update.add_area_data();
  area.set_area_id(2);
  area.set_white_num(0);
  area.set_black_num(0);
  area.set_state(1);
  area.set_their(1);
  // Each update raises a dialog of its own, so three pushes stack three. The update names no rank,
  // and the 2 from the snapshot falls back to 0.
  for (int i = 0; i < 3; ++i) push(game_cmd::SUpdateArea, update);
  EXPECT_EQ(dialogCount(), 3);
  EXPECT_EQ(dialogText(), lang("TB_NO_PK"));
  EXPECT_EQ(map().m_selfRank, 0) << "without a rank";
  EXPECT_EQ(map().GetAreaPeoplePercent(1), 50);
  closeDialogs();

  // Camp 2 from area 3 to area 5, and then out of area 2, where nobody is left to leave.
  SMoveArea moved;
  moved.set_area_src(3);
  moved.set_camp(2);
  moved.set_area_dest(5);
  moved.set_name("Wren");
  const int before3 = map().area(2).black_num;
  const int before5 = map().area(4).black_num;
  const std::size_t armatures = all<Armature>().size();
  push(game_cmd::SMoveArea, moved);
  // The snapshot did not list area 3, so it may have nobody to lose; the count then stays at 0
  // instead of going negative.
  EXPECT_EQ(map().area(2).black_num, std::max(before3 - 1, 0));
  EXPECT_EQ(map().area(4).black_num, before5 + 1);
  EXPECT_EQ(all<Armature>().size(), armatures + 1) << "a figure runs";
  shot("team-battle-figure");
  // The message is reused, so fields that are not set again keep their values: the name stays
  // Wren, and the later move from place 9 still has camp 7 and destination 0.
  moved.set_area_src(2);
  moved.set_area_dest(0);
  moved.set_camp(7);
  push(game_cmd::SMoveArea, moved);
  EXPECT_EQ(map().area(1).black_num, 0) << "any camp but 1 is camp 2, and counts stay at nobody";
  moved.set_area_src(9);
  push(game_cmd::SMoveArea, moved);
  ASSERT_THAT(map().m_reportList, SizeIs(2)) << "a place off the map is ignored";
  // The move into an area is reported with text 4, the move to place 0 with text 5.
  EXPECT_EQ(map().m_reportList[0], lang("TB_battle_report_4", lang("TB_Camp_2"), "Wren"));
  EXPECT_EQ(map().m_reportList[1], lang("TB_battle_report_5", lang("TB_Camp_2"), "Wren"));

  // The reset's reply carries no total: one that nobody asked for takes nothing.
  const int diamonds = profile().nRMBCoin;
  SResetCD reset;
  reset.set_result(1);
  push(game_cmd::SResetCD, reset);
  EXPECT_EQ(profile().nRMBCoin, diamonds);
}

TEST_F(TeamBattle, TheReportKeepsTenLinesNewestOnTop) {
  start(veteran());
  openMap();
  // The pop-up is opened before the first report, because the test compares the lines it collects
  // with the shorter list that the map keeps.
  tap("Button_tongji");
  ASSERT_TRUE(advanceUntil([] { return isShowing<CCTBStatisticsLayer>(); }));
  SKillBroadCast kill;
  kill.set_player_name_a(std::string(300, 'A'));
  kill.set_camp_a(1);
  kill.set_player_name_b("Bo");
  kill.set_camp_b(2);
  kill.set_kill_num(3);
  kill.set_flag(0);
  push(game_cmd::SKillBroadCast, kill);
  // A name of 300 bytes does not fit the line, and the last byte of the buffer is left for the
  // terminator.
  EXPECT_EQ(map().m_reportList.back().size(), CCTeamBattleLayer::kReportLineBytes - 1) << "cut to the line's buffer";
  // With flag 0, one kill takes text 1 and three take text 2. A flag of 2 takes text 3 whatever
  // the number is, as the cases with 1 and 5 kills show.
  for (const auto& [killNum, flag, key] : {std::tuple{1, 0, "TB_battle_report_1"},
                                           {3, 0, "TB_battle_report_2"},
                                           {1, 2, "TB_battle_report_3"},
                                           {5, 2, "TB_battle_report_3"}}) {
    kill.set_player_name_a("Ash");
    kill.set_kill_num(killNum);
    kill.set_flag(flag);
    push(game_cmd::SKillBroadCast, kill);
    // Text 2 alone has a place for the number of kills.
    const std::string expected = std::string(key) == "TB_battle_report_2"
                                     ? lang(key, lang("TB_Camp_1"), "Ash", lang("TB_Camp_2"), "Bo", killNum)
                                     : lang(key, lang("TB_Camp_1"), "Ash", lang("TB_Camp_2"), "Bo");
    EXPECT_EQ(map().m_reportList.back(), expected) << key;
  }
  for (int i = 0; i < 6; ++i) {
    kill.set_player_name_a("News" + std::to_string(i));
    push(game_cmd::SKillBroadCast, kill);
  }
  // One long line, four from the cases and six more make eleven. The long one drops out, which
  // leaves the first line about Ash at the front.
  ASSERT_THAT(map().m_reportList, SizeIs(10)) << "the eleventh line pushes out the first";
  EXPECT_EQ(map().m_reportList.front(), lang("TB_battle_report_1", lang("TB_Camp_1"), "Ash", lang("TB_Camp_2"), "Bo"));
  const CCTBStatisticsLayer* statistics = map().statisticsLayer();
  ASSERT_NE(statistics, nullptr);
  EXPECT_THAT(statistics->reportLines(), SizeIs(11)) << "the open pop-up keeps all that came";
  EXPECT_THAT(texts(map().statisticsLayer()), Contains(map().m_reportList.back()));
  shot("team-battle-report");
}

TEST_F(TeamBattle, AReplayRowPutsCampOneLeftAndMarksTheWinner) {
  start(veteran());
  openMap();
  SGetReplayerList list;
  // The first fight is attacked and won by camp 2, the second is attacked by camp 1 and drawn. The
  // other camp is 3 minus the attacker's, and the seeds come out as 42 and 41, so they also show
  // that the rows keep the message's order.
  for (const auto& [camp, result] : {std::pair{2, 1}, {1, 0}}) {
    ReplayerData& fight = *list.add_replayer_data();
    fight.set_attack_player_id(1);
    fight.set_attack_player_level(10);
    fight.set_attack_player_name(camp == 1 ? "White attacker" : "Black attacker");
    fight.set_defend_player_id(2);
    fight.set_defend_player_level(10);
    fight.set_defend_player_name(camp == 1 ? "Black defender" : "White defender");
    fight.set_attack_camp(camp);
    fight.set_defend_camp(3 - camp);
    fight.set_seed(40 + camp);
    fight.set_result(result);
  }
  push(game_cmd::SGetReplayerList, list);
  ASSERT_TRUE(isShowing<CCTBVideoLayer>());
  const auto rows = all<CCTBVideoImage>();
  ASSERT_THAT(rows, SizeIs(2));
  // Camp 1 stands on the left even when it defended, so the row of an attack by camp 2 has its
  // sides exchanged, and the winner's mark moves with them.
  EXPECT_TRUE(rows[0]->m_swapped);
  EXPECT_EQ(rows[0]->m_seed, 42);
  EXPECT_EQ(rows[0]->find("Image_result")->getPosition(), (Vec2{139, -18})) << "camp 2 attacked and won: on the right";
  EXPECT_FALSE(rows[1]->m_swapped);
  EXPECT_EQ(rows[1]->find("Image_result")->getPosition(), (Vec2{-1, -18})) << "a draw in the middle";
  // Three rows fill the visible height of the list, and the earlier fight stands higher.
  const float rowHeight = map().videoLayer()->find<ScrollView>("ScrollView_27")->getSize().height / 3;
  EXPECT_FLOAT_EQ(rows[0]->getPositionY() - rows[1]->getPositionY(), rowHeight);
  shot("team-battle-replay-rows");
}

}  // namespace
