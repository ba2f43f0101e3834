/*
 * Tests the list of an area's lands, where a slot is chosen by its checkbox and then occupied or
 * robbed from the panel that fits it, and the plain rules behind the land states. Most cases start
 * a player whom the tutorial leaves alone, walk from the town through the tower's menus to the
 * list, act, and compare widgets, the client's hold state and sent messages. Others follow the
 * tutorial's own pointer, or push server messages that nobody asked for. The client must be
 * started before the fixture's helpers are used.
 */
#include <fmt/format.h>

#include "Public/TimeText.h"
#include "battle_view/CCGamePKLayer.h"
#include "data/GlodalOCC.h"
#include "data/OccupationRules.h"
#include "data/TimeSyn.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "net/msg/rascal.pb.h"
#include "occupation/CCOccupationLayer.h"
#include "profile/RoleXxLayer.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/RewardAlert.h"
#include "ui/Window.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kMiddleLands = 6;
/// Area 6 holds domains 46 to 54; a bot sits on 47, 50 and 53, and the rest are free.
constexpr int kFreeSlot = 2;
// Slots count from 0 and domains of this area from 46, so slot 1 is domain 47 and slot 2 is domain
// 48.
constexpr int kBotSlot = 1;

/// A player who has trained with potential before, so that the practice's tutorial stays away.
PlayerSetup seasoned() {
  return veteran().with([](sandbox::Player& player) { player.mutable_info()->set_potential(100); });
}

OccupationState& hold() { return *CGlodalOCC::GetInstance()->GetGlobalUserData(); }
// World space makes widgets from different parents comparable.
Rect onScreen(const Node* node) { return node->toWorld().apply(node->localBounds()); }

class Occupation : public GameTest {
protected:
  /// Also while a rob fight hides it.
  CCOccupationLayer* lands() { return findWindow<CCOccupationLayer>(CCOccupationLayer::kTag); }

  // Follows the way from the town: the tower, its menu, then the practice window. It suits a
  // player without a tutorial, since it taps by name and pays no heed to the guide.
  void openLands() {
    tapBuilding("Panel_bqt");
    tap("Button_01", widget("Image_xiuxing"));
    tap("Button_1", widget("Image_zhongji"));
    ASSERT_TRUE(isOpen<CCOccupationLayer>());
  }
  // The widgets are numbered from 1, so slot 2 is Image_tubiao3. Choosing sends no occupation by
  // itself; that takes a button on the panel.
  void chooseLand(int slot) { tap("CheckBox_xuanzhong", widget("Image_tubiao" + std::to_string(slot + 1))); }
  /// Found whether it is enabled or not.
  Widget* panel(const char* name) { return lands()->find(name); }
};

TEST(OccupationRules, TheStateFollowsTheTimeSinceTheLandWasTaken) {
  // The rows stand on both sides of each limit: 900, 7200 and 21600 seconds. At 899 the state is 1
  // and at 900 it is 2. With isOccupy set, the state is already 3 at 0 seconds.
  for (const auto& [isOccupy, elapsed, state] : {std::tuple{false, 899, 1},
                                                 {false, 900, 2},
                                                 {false, 7199, 2},
                                                 {false, 7200, 3},
                                                 {false, 21599, 3},
                                                 {false, 21600, 4},
                                                 {true, 0, 3},
                                                 {true, 21600, 4}})
    EXPECT_EQ(occupation::occupationState(isOccupy, elapsed), state) << isOccupy << " " << elapsed;
  EXPECT_EQ(occupation::domainOf(6, 0), 46);
  // Slot 8, the last of area 6, is the domain that the tutorial later occupies.
  EXPECT_EQ(occupation::domainOf(6, 8), occupation::kOwnTeamDomain);
}

TEST_F(Occupation, AFreeLandIsOccupiedLockedForFiveMinutesAndAFreshLoginAgrees) {
  start(seasoned());
  openLands();
  EXPECT_EQ(hold().area, kMiddleLands);
  // The list opens with its first land already chosen.
  EXPECT_TRUE(dynamic_cast<CheckBox*>(widget("CheckBox_xuanzhong", widget("Image_tubiao1")))->getSelectedState());
  EXPECT_TRUE(isShown(widget("Label_name", widget("Image_tubiao2")))) << "a bot holds the second land";
  shot("occupation-lands");

  chooseLand(kFreeSlot);
  // Which panel is enabled tells the kind of land: Panel_zhanling for a free one, Panel_qiangduo
  // for another holder's, Panel_zhanling2 for the player's own.
  EXPECT_TRUE(panel("Panel_zhanling")->isEnabled());
  EXPECT_FALSE(panel("Panel_qiangduo")->isEnabled());
  tap("Button_zhanling");
  // The numbers are the land's potential and gold, the same 90 and 3200 that are paid out when its
  // day ends.
  EXPECT_EQ(dialogText(), lang("OCC_blank_land", 90, 3200));
  confirm();
  frame(2);
  ASSERT_TRUE(hold().has_rescal);
  EXPECT_EQ(hold().do_main, occupation::domainOf(kMiddleLands, kFreeSlot));
  EXPECT_TRUE(hold().is_occupy);
  EXPECT_TRUE(panel("Panel_zhanling2")->isEnabled());
  EXPECT_EQ(textOf("Label_88", panel("Panel_zhanling2")), profile().szNickName);
  shot("occupation-own-land");

  // Slot 3 is free as well, yet the lock keeps its button from being touched, because it holds for
  // the player and not for one land.
  chooseLand(kFreeSlot + 1);
  EXPECT_TRUE(isShown(widget("Label_68_0"))) << "the lock runs for five minutes";
  EXPECT_FALSE(widget("Button_zhanling")->isTouchEnabled());
  advance(100);
  const int left = hold().occupy_time + occupation::kLockSeconds - TimeSyn::getInstence()->getNowServerTime();
  // The lock lasts 300 seconds and 100 have passed; the tolerance allows for the frames in
  // between.
  EXPECT_NEAR(left, 200, 1);
  EXPECT_EQ(textOf("Label_68_0"), GetTimeString(kHoursMinutesSeconds, left));
  // Together with the 100 seconds before, this makes 302, just past the end of the lock.
  advance(202);
  EXPECT_FALSE(isShown(widget("Label_68_0")));
  EXPECT_TRUE(widget("Button_zhanling")->isTouchEnabled());
  expectFreshLoginAgrees();
  EXPECT_TRUE(hold().has_rescal);
  // Checked again after the fresh login, so that the land is known to outlast the session.
  EXPECT_EQ(hold().do_main, occupation::domainOf(kMiddleLands, kFreeSlot));
}

TEST_F(Occupation, AHoldersNameStandsClearOfItsLandsTimer) {
  start(seasoned());
  openLands();
  int held = 0;
  for (int slot = 0; slot < occupation::kLandsPerArea; ++slot) {
    // Free lands are passed over, as the check concerns a holder's name beside the timer.
    if (!lands()->landAt(slot).is_taken) continue;
    ++held;
    Widget* cell = widget("Image_tubiao" + std::to_string(slot + 1));
    EXPECT_TRUE(onScreen(widget("Label_name", cell)).intersection(onScreen(widget("Label_time", cell))).isEmpty()) << slot;
  }
  // Without a held land the loop would compare nothing and the test would pass empty.
  EXPECT_GT(held, 0) << "the bots' lands";
}

TEST_F(Occupation, AHeldLandIsSettledOnceItsDayHasPassed) {
  start(seasoned());
  openLands();
  chooseLand(kFreeSlot);
  tap("Button_zhanling");
  confirm();
  frame(2);
  // The land list has no harvest: the own land's panel promises only what the end of its day pays.
  EXPECT_EQ(textOf("Label_payday", panel("Panel_zhanling2")), "What it yields is yours when its day is out.");
  // Taken after the occupation, so that the differences below hold the day's yield alone.
  const int gold = profile().nGameCoin;
  const int potential = profile().nPotential;
  // Stops two seconds short of the end, so that the day runs out while the client is ticking; the
  // three seconds that follow cross it.
  skipTime(occupation::kHoldSeconds - 2);
  // Stands between the skip and the last seconds, so the CClientClear found below must have been
  // sent as the day ended.
  forgetSent();
  advance(3);
  const auto cleared = lastSent<pro_rascal::CClientClear>(game_cmd::CClientClear);
  ASSERT_TRUE(cleared);
  // The client itself reports the end of the day, naming the land; the payment follows in the
  // frames after it.
  EXPECT_EQ(cleared->do_main(), occupation::domainOf(kMiddleLands, kFreeSlot));
  frame(2);
  EXPECT_TRUE(isOpen<RewardAlert>());
  EXPECT_EQ(profile().nGameCoin, gold + 3200);
  EXPECT_EQ(profile().nPotential, potential + 90);
  // Settling gives the land up, so the player holds none afterwards.
  EXPECT_FALSE(hold().has_rescal);
  shot("occupation-settled");
  expectFreshLoginAgrees();
  EXPECT_FALSE(hold().has_rescal);
}

TEST_F(Occupation, ABotsLandIsRobbedInAnAutomaticFight) {
  start(seasoned());
  openLands();
  chooseLand(kBotSlot);
  ASSERT_TRUE(panel("Panel_qiangduo")->isEnabled());
  shot("occupation-rob");
  tap("Button_qiang");
  frame(2);
  const auto rob = lastSent<pro_rascal::COccupy>(game_cmd::COccupy);
  ASSERT_TRUE(rob);
  // Robbing uses the same message as occupying and differs in its type.
  EXPECT_EQ(rob->type(), occupation::kRob);
  EXPECT_EQ(rob->seed(), lands()->getSeed());
  EXPECT_TRUE(isOpen<CCGamePKLayer>());
  // The list is hidden and not closed, so lands() still finds it behind the fight.
  EXPECT_FALSE(isShown(lands()));
}

TEST_F(Occupation, ATownLeftBareByAnAnswerLostOnAReconnectTakesTouchesAgain) {
  // Losing the connection and getting it back takes far longer than an ordinary answer, so these
  // waits get their own limit.
  constexpr double kLongestWaitSeconds = 40;
  start(seasoned());
  openLands();
  chooseLand(kBotSlot);
  tap("Button_qiang");
  frame(2);
  watchBattle(*this);
  ASSERT_NO_FATAL_FAILURE(leaveBattleReport(*this));
  // The reward can open while the client still waits for the server, and a tap then might not
  // arrive, so both have to be settled.
  ASSERT_TRUE(advanceUntil([&] { return isOpen<RewardAlert>() && !isWaiting(); }));
  tap("Button_close", window<RewardAlert>());
  ASSERT_TRUE(isShown(lands())) << "the lands stand again over a town whose touches are off";
  tap("Button_back", lands());
  ASSERT_TRUE(isOpen<RoleXxLayer>());

  // Set before the tap, so that the request for the lands goes unanswered and is still open when
  // the connection drops.
  server().ignore(game_cmd::CGetRescal);
  tap("Button_1", widget("Image_zhongji"));
  ASSERT_FALSE(isOpen<RoleXxLayer>()) << "the practice makes way for the lands that its request asks for";
  server().drop();
  // The server has to answer normally again before the client reconnects, or the login itself
  // could stall.
  server().behave();
  ASSERT_TRUE(advanceUntil([&] { return !isWaiting() && dialogText() == lang("net_err_reconnect"); }, kLongestWaitSeconds));
  advance(kSettleSeconds);
  confirm();
  ASSERT_TRUE(advanceUntil([&] { return !isWaiting(); }, kLongestWaitSeconds));
  // Nothing asks for the lands a second time after the reconnect, so the player is left in the
  // bare town.
  ASSERT_FALSE(isOpen<CCOccupationLayer>()) << "the list of the lands was lost";

  // This is the point of the test: the town's touches, turned off under the lands, must work again
  // although the list never came.
  tapBuilding("Panel_bqt");
  EXPECT_TRUE(isShown(widget("Image_xiuxing"))) << "the tower's menu opens from the town";
}

TEST_F(Occupation, TheTutorialOccupiesItsOwnLandAndLeadsBackToPractice) {
  // Plain veteran() here, not seasoned(), so that the practice's tutorial does start.
  start(veteran());
  tapBuilding("Panel_bqt");
  // Looks the guide up at each call, because its hole moves on with every step and an earlier
  // position would miss.
  const auto hole = [this] { return window<CCNewbieGuideLayer>()->getHole().center(); };
  tapAt(hole());
  press(hole());
  release();
  frame(2);
  ASSERT_TRUE(isOpen<CCOccupationLayer>());
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideToFreePlot);
  // Cell 9 is slot 8, the own team's domain, so the guide leads to a land that no bot sits on.
  EXPECT_TRUE(widget("CheckBox_xuanzhong", widget("Image_tubiao9"))->hitTest(hole()));
  advance(0.5);  // the professor's words slide in
  shot("occupation-guide");

  tapAt(hole());
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideOccupyPlot);
  EXPECT_TRUE(widget("Button_zhanling")->hitTest(hole()));
  // The record is cleared before the tap on the occupy button, so the COccupy checked next comes
  // from that tap.
  forgetSent();
  tapAt(hole());
  frame(2);
  const auto occupied = lastSent<pro_rascal::COccupy>(game_cmd::COccupy);
  ASSERT_TRUE(occupied);
  // The message must name the own team's domain, and the guide moves on to leaving the plot.
  EXPECT_EQ(occupied->domain_id(), occupation::kOwnTeamDomain);
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideLeavePlot);
  EXPECT_EQ(hold().do_main, occupation::kOwnTeamDomain);
  EXPECT_TRUE(panel("Panel_zhanling2")->isEnabled());

  // The guide's last hole here is the way out, which closes the lands and brings the practice
  // window back.
  tapAt(hole());
  frame();
  EXPECT_FALSE(isOpen<CCOccupationLayer>());
  EXPECT_TRUE(isOpen<RoleXxLayer>());
  expectFreshLoginAgrees();
  EXPECT_EQ(hold().do_main, occupation::kOwnTeamDomain);
}

TEST_F(Occupation, OnAWideScreenTheTutorialsFingerPointsAtEachTargetOfTheLands) {
  // The wider screen moves the widgets, which would show a hole placed for another width.
  start(veteran(), {1136, 640});
  tapBuilding("Panel_bqt");
  const auto tapGuided = [this](Widget* target) {
    ASSERT_TRUE(isOpen<CCNewbieGuideLayer>());
    const Rect hole = window<CCNewbieGuideLayer>()->getHole();
    const Vec2 centre = target->convertToWorldSpace(target->localBounds().center());
    // Checks that the hole covers the target's centre before tapping there, so a misplaced finger
    // fails with both positions in the message. The ASSERT leaves the lambda alone, not the test
    // around it.
    ASSERT_TRUE(hole.contains(centre)) << "the finger is at (" << hole.center().x << ", " << hole.center().y << "), "
                                       << target->getName() << " at (" << centre.x << ", " << centre.y << ")";
    tapAt(centre);
    frame(2);
  };
  tapGuided(widget("Button_01", widget("Image_xiuxing")));
  tapGuided(widget("Button_1", widget("Image_zhongji")));
  ASSERT_TRUE(isOpen<CCOccupationLayer>());
  shot("occupation-guide-wide");
  tapGuided(widget("CheckBox_xuanzhong", widget("Image_tubiao9")));
  // Searched inside its panel, so that the name cannot match a button elsewhere.
  tapGuided(widget("Button_zhanling", panel("Panel_zhanling")));
  EXPECT_EQ(hold().do_main, occupation::kOwnTeamDomain);
  tapGuided(widget("Button_back", lands()));
  EXPECT_FALSE(isOpen<CCOccupationLayer>());
  EXPECT_TRUE(isOpen<RoleXxLayer>());
}

TEST_F(Occupation, FewArenaPointsRefuseOccupyingAndRobbing) {
  // Four arena points are too few for an occupation as well as for a robbery.
  start(seasoned().with([](sandbox::Player& player) { player.mutable_info()->set_arena_point(4); }));
  openLands();
  for (const auto& [slot, button] : {std::pair{kFreeSlot, "Button_zhanling"}, {kBotSlot, "Button_qiang"}}) {
    chooseLand(slot);
    forgetSent();
    tap(button);
    // Occupying asks before it looks at the points, so its question is confirmed first; robbing
    // refuses straight after the tap.
    if (slot == kFreeSlot) confirm();
    EXPECT_EQ(dialogText(), lang("PVP_TL_NO")) << button;
    // Closes the refusal, so that the next round can reach the list again.
    confirm();
    EXPECT_THAT(sent(), Not(Contains(game_cmd::COccupy))) << button;
  }
}

TEST_F(Occupation, ArenaPointsBoughtHereShowAtOnce) {
  start(seasoned().with([](sandbox::Player& player) { player.mutable_info()->set_arena_point(4); }));
  openLands();
  tap("Button_+");
  confirm();
  // Makes sure that points were really bought; otherwise the label would agree with an unchanged
  // number.
  ASSERT_GT(profile().nPvpTL, 4);
  EXPECT_EQ(textOf("Label_zongcishu"), fmt::format("{}/{}", profile().nPvpTL, profile().nPvpMaxTL));
  expectFreshLoginAgrees();
}

TEST_F(Occupation, ASecondListOfTheLandsBringsTheOpenScreenUpToDate) {
  start(seasoned());
  openLands();
  ASSERT_TRUE(lands()->landAt(kBotSlot).is_taken);
  // The pushed list holds a single land, so it shows whether the client replaces its old lands or
  // merely adds to them.
  pro_rascal::SGetRescal again;
  pro_rascal::RescalData& land = *again.add_rescal_data();
  land.set_domain_id(lands()->domainOfSlot(kFreeSlot));
  land.set_name("Bramble");
  // One more than the player's own id, so that the land counts as somebody else's.
  land.set_player_id(profile().nUserId + 1);
  land.set_occupy_time(TimeSyn::getInstence()->getNowServerTime());
  server().push(game_cmd::SGetRescal, again);
  frame(2);
  // The second list must refresh the open layer and not lay another one over it.
  EXPECT_THAT(all<CCOccupationLayer>(), SizeIs(1));
  EXPECT_TRUE(lands()->landAt(kFreeSlot).is_taken);
  EXPECT_EQ(lands()->landAt(kFreeSlot).name, "Bramble");
  EXPECT_FALSE(lands()->landAt(kBotSlot).is_taken) << "the new list no longer has the bot";
}

TEST_F(Occupation, AnOccupationThatNobodyAskedForHoldsNoLand) {
  start(seasoned());
  openLands();
  ASSERT_FALSE(hold().has_rescal);
  pro_rascal::SOccupy reply;
  reply.set_result(occupation::kOccupied);
  // No COccupy was sent, so the result kOccupied answers nothing. Neither the hold state nor the
  // chosen area's lands may change through it.
  server().push(game_cmd::SOccupy, reply);
  frame(2);
  EXPECT_FALSE(hold().has_rescal);
  EXPECT_FALSE(lands()->landAt(kFreeSlot).is_taken);
}

}  // namespace
