/*
 * Drives the map of an occupation area as a player would: the tests tap widgets, let frames pass,
 * and compare what is shown with the client's hold state, its sent messages and the server's
 * stored players. The fixture looks its layers up anew on each call, so a closed layer shows up as
 * null and no stale pointer is kept there. A test starts the client first and then reaches the map
 * through the overview. Another player's land is written straight into the server's store before
 * the overview opens, so that the client learns of it by asking.
 */
#include <fmt/format.h>

#include "Public/TimeText.h"
#include "activity/LuaLayer.h"
#include "data/Config.h"
#include "data/GlodalOCC.h"
#include "data/OccupationRules.h"
#include "data/TimeSyn.h"
#include "engine/ui/Widgets.h"
#include "net/msg/rascal.pb.h"
#include "occupation/CCOccAreaLayer.h"
#include "occupation/CCOccMinLayer.h"
#include "occupation/CCOccMyLandMinLayer.h"
#include "occupation/CCOccOtherLandMinLayer.h"
#include "occupation/CCOccupationLayer.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RewardAlert.h"
#include "ui/Window.h"

using namespace engine;
using namespace testing;

namespace {

/// Area 6 holds lands 46 to 54; a bot sits on 47, 50 and 53.
constexpr int kArea = 6;
constexpr int kFreeLand = 46;
constexpr int kBotsLand = 47;
constexpr int kNeighboursLand = 48;
constexpr const char* kNeighbour = "Hazel";

OccupationState& hold() { return *CGlodalOCC::GetInstance()->GetGlobalUserData(); }
int now() { return TimeSyn::getInstence()->getNowServerTime(); }
std::string numbered(const char* prefix, int land) { return prefix + std::to_string(land); }
// Bounds in world space, so that widgets under different parents can be compared.
Rect onScreen(const Node* node) { return node->toWorld().apply(node->localBounds()); }

class AreaMap : public GameTest {
protected:
  CCOccupationLayer* overview() { return findWindow<CCOccupationLayer>(CCOccupationLayer::kTag); }
  CCOccAreaLayer* map() { return overview() ? overview()->areaMap() : nullptr; }

  void openOverview() {
    ASSERT_TRUE(LuaLayer::getInstence()->scripts().executeString("CCOccupationLayer:showOverview()"));
    frame();
    ASSERT_TRUE(overview() && overview()->isOverview());
  }
  void openMap(int area = kArea) {
    if (!overview()) {
      // An ASSERT inside a helper leaves that helper alone; this wrapper makes a failed overview
      // stop openMap as well.
      ASSERT_NO_FATAL_FAILURE(openOverview());
    }
    tap(numbered("Button_", area));
    frame(2);
    ASSERT_TRUE(map());
  }
  /// A held land's glow is hidden and still takes the touch.
  void touchLand(int land) {
    Widget* picture = widget(numbered("Image_", land), map());
    ASSERT_TRUE(picture);
    const Size size = picture->getContentSize();
    // Aims at a position instead of a named widget, so that whatever lies over the picture's
    // centre takes the touch, the hidden glow included.
    tapAt(picture->convertToWorldSpace({size.width / 2, size.height / 2}));
    frame(2);
  }
  Widget* bubble(int land) { return map()->find(numbered("Image_tips", land)); }
  // Changes the server's store and tells the client nothing, so it belongs before the lands are
  // opened. The role must have been created by then. Taken as of now, the land has its whole hold
  // time ahead.
  void neighbourHolds(int land) {
    sandbox::Player neighbour = server().player(kNeighbour);
    neighbour.mutable_land()->set_domain_id(land);
    neighbour.mutable_land()->set_occupy_time(now());
    neighbour.mutable_land()->set_is_occupy(true);
    server().store(kNeighbour, neighbour);
  }
  // Needs an open map and a player without a lock. The popup stays open afterwards, so callers
  // close it before they touch something else.
  void occupyFreeLand() {
    tap(numbered("Image_guang", kFreeLand));
    tap("Button_fight", overview()->emptyLandPopup());
    confirm();
    frame(2);
  }
  /// Occupies the free land and opens the own land from the overview.
  void openOwnLand() {
    openMap();
    occupyFreeLand();
    tap("Button_close", overview()->emptyLandPopup());
    tap("Button_close", map());
    frame();
    tap("Button_wodedipan");
    ASSERT_TRUE(overview()->myLandPopup());
    // Clears the record of what was sent on the way here, so that later checks see what the test
    // itself caused.
    forgetSent();
  }
};

TEST_F(AreaMap, TheOverviewOpensAnAreasMapWithItsFreeAndHeldLands) {
  // The role has to exist on the server before neighbourHolds() can give it a land.
  createRole(veteran(), kNeighbour);
  start(veteran());
  neighbourHolds(kFreeLand);  // the first land, whose holder the overview shows
  openOverview();
  EXPECT_FALSE(widget("Button_1")->isTouchEnabled()) << "the package has no lands in area 1";
  // Before the map has been opened, area 6 still shows its unheld picture although the neighbour
  // is already on land 46; line by line the state changes below.
  EXPECT_TRUE(isShown(widget("Image_wurenzhanling", widget("Button_6"))));
  openMap();
  EXPECT_TRUE(isShown(widget("Image_zhanling", overview()->find("Button_6")))) << "the first land's holder is known now";
  shot("occupation-overview-map");
  tap("Button_close", map());
  frame();
  shot("occupation-overview");
  openMap();
  EXPECT_TRUE(isShown(map()->find(numbered("Image_guang", kNeighboursLand))));
  EXPECT_FALSE(isShown(bubble(kNeighboursLand)));
  // The bot's land and the neighbour's look alike: no glow, a bubble with its picture, and no
  // timer, which is kept for the player's own land.
  for (int land : {kBotsLand, kFreeLand}) {
    EXPECT_FALSE(isShown(map()->find(numbered("Image_guang", land)))) << land;
    EXPECT_TRUE(isShown(bubble(land)->child("Image_biaoqing"))) << land;
    EXPECT_FALSE(isShown(bubble(land)->child("Label_time"))) << land;
  }
  EXPECT_EQ(textOf("Label_id", bubble(kFreeLand)), server().player(kNeighbour).info().name());
  // Zero stands for no land of one's own, because the index counts from one.
  EXPECT_EQ(map()->myLandIndex(), 0);
  EXPECT_FALSE(map()->isCountingDown());

  // A land that runs out while the map is open turns into a glow on the tick after its day.
  skipTime(occupation::kHoldSeconds);
  advance(1.1);
  // The neighbour's land was taken at the start, so skipping the whole hold time frees it without
  // any touch or a newly opened map.
  EXPECT_TRUE(isShown(map()->find(numbered("Image_guang", kFreeLand))));
  EXPECT_FALSE(isShown(bubble(kFreeLand)));

  tap("Button_close", map());
  frame();
  EXPECT_FALSE(map());
}

TEST_F(AreaMap, AFreeLandIsOccupiedFromItsPopupAndHarvestedFromTheOwnLands) {
  start(veteran().withDiamonds(500));
  openMap();
  tap(numbered("Image_guang", kFreeLand));
  CCOccMinLayer* popup = overview()->emptyLandPopup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->domainId(), kFreeLand);
  const DataTable lands("AllData/st_rascal.json");
  // The expected yields come from the land table, so that new numbers there need no change in this
  // test.
  const JsonRow row = occupation::landRow(lands, kFreeLand);
  EXPECT_EQ(textOf("Label_num1", popup), "x" + std::to_string(row.integer("potential")));
  EXPECT_EQ(textOf("Label_num2", popup), "x" + std::to_string(row.integer("gold")));
  EXPECT_EQ(textOf("Label_tili2", popup), "5");
  EXPECT_TRUE(widget("Button_fight", popup)->isBright()) << "without a land there is no lock";
  shot("occupation-free-land-popup");

  tap("Button_fight", popup);
  // The question before occupying names the same potential and gold that the popup has just shown.
  EXPECT_EQ(dialogText(), lang("OCC_blank_land", row.integer("potential"), row.integer("gold")));
  confirm();
  frame(2);
  ASSERT_TRUE(hold().has_rescal);
  EXPECT_EQ(hold().do_main, kFreeLand);
  // Land 46 is the first of its area and so has index 1, not 0.
  EXPECT_EQ(map()->myLandIndex(), 1);
  EXPECT_TRUE(isShown(bubble(kFreeLand)->child("Label_time")));
  EXPECT_FALSE(isShown(bubble(kFreeLand)->child("Image_biaoqing")));
  EXPECT_EQ(textOf("Label_time", bubble(kFreeLand)->child("Label_time")), "24:00:00");
  tap("Button_close", popup);
  frame();
  EXPECT_FALSE(overview()->emptyLandPopup());

  // The lock of the first five minutes, on another free land 100 seconds later.
  advance(100);
  // This is land 48, free here because the test stores no neighbour. The lock belongs to the
  // player and not to a land, so it shows on this one too.
  tap(numbered("Image_guang", kFreeLand + 2));
  popup = overview()->emptyLandPopup();
  ASSERT_TRUE(popup);
  Widget* fight = widget("Button_fight", popup);
  EXPECT_FALSE(fight->isBright());
  EXPECT_FALSE(fight->isTouchEnabled());
  // The lock runs from the moment of taking: 100 of its 300 seconds have passed, so about 200 are
  // left.
  const int left = hold().occupy_time + occupation::kLockSeconds - now();
  // The label may be one tick behind the clock, hence the second accepted text.
  EXPECT_THAT(textOf("Label_time_0", fight),
              AnyOf(GetTimeString(kMinutesSeconds, left), GetTimeString(kMinutesSeconds, left + 1)));
  // With 200 seconds left, integer division gives 20000 / 300 = 66 per cent; the tolerance of 1
  // takes up the rounding and the tick.
  EXPECT_NEAR(dynamic_cast<LoadingBar*>(fight->child("ProgressBar_5_0"))->getPercent(), left * 100 / occupation::kLockSeconds, 1);
  shot("occupation-free-land-locked");
  // Goes past the end of the lock by more than the second that the label may lag.
  advance(left + 1.5);
  EXPECT_TRUE(fight->isBright());
  EXPECT_TRUE(fight->isTouchEnabled());
  EXPECT_FALSE(isShown(fight->child("Label_time_0")));
  tap("Button_close", popup);
  frame();

  // The own land: its harvest asks first, is paid in diamonds and pays out.
  touchLand(kFreeLand);
  CCOccMyLandMinLayer* mine = overview()->myLandPopup();
  ASSERT_TRUE(mine);
  const int allowance = Config::getInstence()->getVipCfg(profile().nVIP)->practice_times;
  const int price = overview()->harvestPrice(1);
  // With a price of 0 the later check on the diamonds would prove nothing.
  ASSERT_GT(price, 0);
  EXPECT_EQ(textOf("Label_num", mine), std::to_string(allowance));
  EXPECT_EQ(textOf("Label_price", mine), std::to_string(price));
  shot("occupation-own-land-popup");
  // Balances are copied before the harvest, so that the checks afterwards compare differences and
  // do not depend on the starting player.
  const int diamonds = profile().nRMBCoin;
  const int potential = profile().nPotential;
  tap("Button_kuaisuzhandou", mine);
  EXPECT_EQ(dialogText(), lang("OCC_Practice", price, allowance, allowance));
  // Forgetting comes after the question and before the answer, so the CPractice found below was
  // sent by the confirmation.
  forgetSent();
  confirm();
  frame(2);
  const auto harvest = lastSent<pro_rascal::CPractice>(game_cmd::CPractice);
  ASSERT_TRUE(harvest);
  EXPECT_EQ(harvest->id(), kFreeLand);
  EXPECT_TRUE(isOpen<RewardAlert>());
  EXPECT_EQ(profile().nRMBCoin, diamonds - price);
  EXPECT_EQ(profile().nPractice_times, 1);
  // A harvest pays the row's rob_potential, which is another column than the potential shown in
  // the popup for the free land.
  EXPECT_EQ(profile().nPotential, potential + row.integer("rob_potential"));
  EXPECT_EQ(textOf("Label_num", mine), std::to_string(allowance - 1));
  expectFreshLoginAgrees();
  // Read once more after the fresh login, since both the land and the count of harvests have to
  // outlast the session.
  EXPECT_EQ(hold().do_main, kFreeLand);
  EXPECT_EQ(profile().nPractice_times, 1);
}

TEST_F(AreaMap, ArenaPointsBoughtFromALandPopUpShowInIt) {
  // Four points are one short of the 5 that the popup asks for an occupation.
  start(veteran().with([](sandbox::Player& player) { player.mutable_info()->set_arena_point(4); }));
  openMap();
  tap(numbered("Image_guang", kFreeLand));
  CCOccMinLayer* popup = overview()->emptyLandPopup();
  ASSERT_TRUE(popup);
  tap("Button_plus_1", popup);
  confirm();
  // Guards the next check: had nothing been bought, the label could still match the old number.
  ASSERT_GT(profile().nPvpTL, 4);
  EXPECT_EQ(textOf("Label_tili_1", popup), fmt::format("{}/{}", profile().nPvpTL, profile().nPvpMaxTL));
}

TEST_F(AreaMap, AHarvestThatNobodyAskedForIsNeitherCountedNorCharged) {
  start(veteran().withDiamonds(500));
  openOwnLand();
  const int diamonds = profile().nRMBCoin;
  const int harvests = profile().nPractice_times;
  pro_rascal::SPractice reply;
  reply.set_result(1);
  // The reply comes without a CPractice before it. A client that took it at its word would take
  // off diamonds and count a harvest.
  server().push(game_cmd::SPractice, reply);
  frame(2);
  EXPECT_EQ(profile().nRMBCoin, diamonds);
  EXPECT_EQ(profile().nPractice_times, harvests);
}

TEST_F(AreaMap, AHarvestWithoutDiamondsIsRefused) {
  start(veteran().withDiamonds(0));
  openOwnLand();
  tap("Button_kuaisuzhandou", overview()->myLandPopup());
  // The first confirmation accepts the price; the shortage is reported after it, and the second
  // one closes that message.
  confirm();
  EXPECT_EQ(dialogText(), lang("no_RMBCoin"));
  confirm();
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CPractice)));
}

TEST_F(AreaMap, NoHarvestIsOfferedOnceTheDaysAreDone) {
  start(veteran().withDiamonds(500).with([](sandbox::Player& player) { player.mutable_info()->set_pratice_times(99); }));
  openOwnLand();
  tap("Button_kuaisuzhandou", overview()->myLandPopup());
  // With 99 harvests behind the player the refusal follows the tap at once, with no question about
  // a price before it.
  EXPECT_EQ(dialogText(), lang("Number_over"));
  confirm();
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CPractice)));
}

TEST_F(AreaMap, AnotherPlayersLandShowsItsHolderAndIsRobbed) {
  start(veteran());
  openMap();
  forgetSent();
  touchLand(kBotsLand);
  const auto query = lastSent<pro_rascal::CGetRescalPlayer>(game_cmd::CGetRescalPlayer);
  ASSERT_TRUE(query);
  // Touching a held land asks the server who holds it, and the popup is filled from the holder's
  // data.
  EXPECT_EQ(query->id(), kBotsLand);
  CCOccOtherLandMinLayer* popup = overview()->otherLandPopup();
  ASSERT_TRUE(popup);
  const tagOccOtherInfo& holder = popup->holder();
  EXPECT_EQ(textOf("Label_56", popup), holder.name);
  // The popup has five places for pets. A holder with three fills the first three, and places 4
  // and 5 stay hidden.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(isShown(widget("Image_pet" + std::to_string(i + 1), popup)), i < std::ssize(holder.pets)) << i;
  // The player has taken no land yet, so no lock stands in the way of robbing.
  EXPECT_TRUE(widget("Button_fight", popup)->isBright());
  shot("occupation-other-land-popup");

  tap("Button_fight", popup);
  frame(2);
  const auto rob = lastSent<pro_rascal::COccupy>(game_cmd::COccupy);
  ASSERT_TRUE(rob);
  EXPECT_EQ(rob->type(), occupation::kRob);
  EXPECT_EQ(rob->domain_id(), kBotsLand);
  EXPECT_EQ(rob->player_id(), holder.player_id);
}

TEST_F(AreaMap, TheLockOfARobStandsClearOfWhatRobbingCosts) {
  start(veteran());
  openMap();
  // Occupying a land first starts the lock, without which the bar and the time would not be on
  // show.
  occupyFreeLand();
  tap("Button_close", overview()->emptyLandPopup());
  frame();
  touchLand(kBotsLand);
  CCOccOtherLandMinLayer* popup = overview()->otherLandPopup();
  ASSERT_TRUE(popup);
  Widget* fight = widget("Button_fight", popup);
  ASSERT_FALSE(fight->isBright()) << "the lock of the first five minutes";
  shot("occupation-other-land-locked");
  const Rect cost = onScreen(widget("Label_tili_0", popup));
  // Both parts of the lock are compared with the cost label on the screen, since they hang under
  // the button and the label need not.
  for (const char* lock : {"ProgressBar_5", "Label_time"})
    EXPECT_TRUE(onScreen(widget(lock, fight)).intersection(cost).isEmpty()) << lock;
}

TEST_F(AreaMap, ALandWhoseHolderHasGoneTurnsFree) {
  createRole(veteran(), kNeighbour);
  start(veteran());
  neighbourHolds(kNeighboursLand);
  openMap();
  sandbox::Player neighbour = server().player(kNeighbour);
  // The holder leaves while the map is open, so the client still draws the land as held until the
  // touch makes it ask.
  neighbour.clear_land();
  server().store(kNeighbour, neighbour);
  touchLand(kNeighboursLand);
  EXPECT_EQ(dialogText(), lang("OCC_land_no_USER"));
  confirm();
  EXPECT_FALSE(overview()->otherLandPopup());
  // The map corrects itself on the spot: the glow comes back and the bubble goes, without the map
  // being opened again.
  EXPECT_TRUE(isShown(map()->find(numbered("Image_guang", kNeighboursLand))));
  EXPECT_FALSE(isShown(bubble(kNeighboursLand)));
}

}  // namespace
