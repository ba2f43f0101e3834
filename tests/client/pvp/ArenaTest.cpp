/*
 * Plays the arena through the client's own screens against the harness's server, and compares the
 * arena layer, the profile and the stored player. A test stores a player with start(), walks in
 * with enter(), picks an opponent by rank with challenge() and sees the fight out with
 * fightAndReturn(). enter() has to come first, since the other helpers read the running arena
 * layer and its list. onRank() writes rank and points into the stored player, so that a test need
 * not earn them.
 */
#include <set>

#include "battle_view/CCGamePKLayer.h"
#include "data/ArenaRules.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalPVP.h"
#include "engine/core/Settings.h"
#include "hub/CCCollectionPvpLayer.h"
#include "hub/MainLayer.h"
#include "hub/RollBackgroundLayer.h"
#include "net/GameSend.h"
#include "net/msg/chat.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pvp.pb.h"
#include "net/msg/shop.pb.h"
#include "pvp/CCPvPHistoryLayer.h"
#include "pvp/CCPvPLayer.h"
#include "pvp/CCPvPUserLayer.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"

using namespace testing;

namespace {

constexpr const char* kRival = "rival";

// The best rank is set along with the rank, so that the two agree at the start. A fight costs 5
// points: the default pays for one, 10 for two, and 0 leaves the player unable to fight.
PlayerSetup onRank(const PlayerSetup& player, int rank, int points = 5) {
  return player.with([=](sandbox::Player& stored) {
    stored.mutable_arena()->set_rank(rank);
    stored.mutable_arena()->set_best_rank(rank);
    stored.mutable_info()->set_arena_point(points);
  });
}

class Arena : public GameTest {
protected:
  void enter() {
    tapBuilding("Panel_jjc");
    tap("Button_50", widget("Image_jingjichang"));
    // Waits for the list as well as the layer, because the layer can be running while its list is
    // still empty, and the rank helpers read that list.
    ASSERT_TRUE(advanceUntil([] { return CCPvPLayer::running() && !CCPvPLayer::running()->m_userList.empty(); }));
  }

  // Dereferences the running layer, so call it while the arena is up; after leaving, ask
  // CCPvPLayer::running() itself, which is then null.
  CCPvPLayer& arenaScreen() { return *CCPvPLayer::running(); }

  std::vector<int> shownRanks() {
    std::vector<int> ranks;
    for (const tagPVPUserInfo& entry : arenaScreen().m_userList) ranks.push_back(entry.rank);
    return ranks;
  }

  // The position in m_userList doubles as the key of the card inside ScrollView_21, so list and
  // cards must keep the same order. The result is -1 if no entry has the rank.
  int indexOfRank(int rank) {
    const auto& list = arenaScreen().m_userList;
    const auto found = std::ranges::find(list, rank, &tagPVPUserInfo::rank);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
  }

  void challenge(int rank) {
    const int index = indexOfRank(rank);
    ASSERT_GE(index, 0) << "no card of rank " << rank;
    tap("Button_PK", widget(index, widget("ScrollView_21")));
  }

  /// Watches the fight that runs, and goes back from its result to the arena.
  void fightAndReturn() {
    ASSERT_TRUE(advanceUntil([] { return runningBattle() != nullptr; }));
    watchBattle(*this);
    // A fatal failure inside leaveBattleReport() ends just that call; the macro ends this helper
    // too, instead of waiting for the arena while the report still stands.
    ASSERT_NO_FATAL_FAILURE(leaveBattleReport(*this));
    ASSERT_TRUE(advanceUntil([] { return CCPvPLayer::running() && CCPvPLayer::running()->isVisible(); }));
    advance(1);
  }

  /// The tab that is not showing is hidden, and takes the touch that shows it.
  void tapHiddenTab(const char* name) { tapAt(centerOf(arenaScreen().find(name))); }
};

TEST_F(Arena, AChallengeWonClimbsTheLadderAndPaysTheNewBest) {
  start(veteran());
  enter();
  const int rank = arenaScreen().GetRank();
  // The player stands on 301 and is offered five ranks 15 apart, from 301 - 75 = 226 to 301 - 15 =
  // 286.
  EXPECT_THAT(shownRanks(), ElementsAre(226, 241, 256, 271, 286, rank)) << "a newcomer below every bot, with his card last";
  shot("arena");

  // Both are read after enter(), because entering can itself pay friendship for the rank held the
  // day before, which would mix with the pay for the fight.
  const int diamonds = profile().nRMBCoin;
  const int friendship = profile().nFriendship;
  challenge(286);
  fightAndReturn();
  EXPECT_EQ(arenaScreen().GetRank(), 286);
  EXPECT_EQ(arenaScreen().GetHistoryRank(), 286);
  // The fight spends the five points that the veteran starts with, which is why the next challenge
  // is turned down.
  EXPECT_EQ(profile().nPvpTL, 0);
  EXPECT_EQ(profile().nFriendship, friendship + arena::kFriendshipPerFight);
  EXPECT_EQ(profile().nRMBCoin, diamonds + arena::diamondsForClimb(rank, 286));
  EXPECT_EQ(server().player(kAccount).arena().rank(), 286);
  EXPECT_EQ(shownRanks().back(), 286) << "the list was asked for again after the win";
  shot("arena-climbed");

  // Index 4 is the nearest opponent above the player, so the refusal comes from the lack of points
  // and not from the choice of rank.
  challenge(shownRanks()[4]);
  EXPECT_EQ(dialogText(), lang("no_PVPTL"));
  confirm();
  expectFreshLoginAgrees();
  enter();
  EXPECT_EQ(arenaScreen().GetRank(), 286);
}

TEST_F(Arena, EveryKeeperOnTheBoardGoesByANameOfTheirOwn) {
  // Far down the ladder the opponents stand twenty-five ranks apart.
  start(onRank(veteran(), 500));
  enter();
  // A set drops repeated names, so its size equals the number of entries just when no two of them
  // share a name.
  const auto namesShown = [this] {
    std::set<std::string> names;
    for (const tagPVPUserInfo& entry : arenaScreen().m_userList) names.insert(entry.name);
    return names;
  };
  EXPECT_THAT(shownRanks(), ElementsAre(375, 400, 425, 450, 475, 500));
  EXPECT_EQ(namesShown().size(), 6u);
  shot("arena-far-down");
  tapHiddenTab("Image_guanjun");
  // The challenges are six entries, so a longer list shows that the ranking has taken their place.
  ASSERT_TRUE(advanceUntil([this] { return arenaScreen().m_userList.size() > 6; }));
  EXPECT_EQ(namesShown().size(), arenaScreen().m_userList.size()) << "the ranking";
}

TEST_F(Arena, ALostChallengeKeepsTheRanksAndIsReplayedAndShared) {
  start(onRank(veteran(), 6));
  enter();
  EXPECT_THAT(shownRanks(), ElementsAre(1, 2, 3, 4, 5, 6));
  challenge(1);
  fightAndReturn();
  EXPECT_EQ(arenaScreen().GetRank(), 6);
  EXPECT_EQ(server().player(kAccount).arena().rank(), 6);

  tap("Button_zhandoujilu");
  ASSERT_TRUE(isOpen<CCPvPHistoryLayer>());
  const auto& fights = CGlodalPVP::GetInstance()->GetGlobalHistoryInfo();
  ASSERT_THAT(fights, SizeIs(1));
  EXPECT_EQ(fights[0].result, 1) << "a defeat as the player sees it";
  EXPECT_EQ(fights[0].rank_change, 0);
  shot("arena-history");

  const int seed = fights[0].seed;
  tap("Button_replay");
  ASSERT_TRUE(advanceUntil([] { return runningBattle() != nullptr; }));
  // The start type tells a replay from a new challenge, and the seed must be the recorded one for
  // the same fight to be shown.
  EXPECT_EQ(runningBattle()->m_startType, PKSTART_REPLAY);
  EXPECT_EQ(runningBattle()->m_seed, seed);
  fightAndReturn();

  ASSERT_TRUE(isOpen<CCPvPHistoryLayer>()) << "the replay comes back to the history";
  // Clears what was sent before, so that lastSent() can find a chat message here just if the share
  // button sent it.
  forgetSent();
  tap("Button_share");
  const auto shared = lastSent<pro_chat::CSendToWorld>(game_cmd::CSendToWorld);
  ASSERT_TRUE(shared.has_value());
  tap("Button_5");
  EXPECT_FALSE(isOpen<CCPvPHistoryLayer>());
  expectFreshLoginAgrees();
}

TEST_F(Arena, AReplayThatTheServerCannotSendStartsNoBattle) {
  start(veteran().with([](sandbox::Player& player) {
    // The record is written straight into the stored history, so the test has something to replay
    // without fighting first.
    pro_pvp::PVPHistoryPack& record = *player.mutable_arena()->add_history()->mutable_record();
    record.set_replayer_id(77);
    record.set_attack_player_id(player.info().player_id());
    record.set_attack_player_name(player.info().name());
    record.set_defend_player_name("Bramble");
    record.set_seed(5);
  }));
  enter();
  tap("Button_zhandoujilu");
  ASSERT_TRUE(advanceUntil([this] { return isOpen<CCPvPHistoryLayer>() && !isWaiting(); }));
  // The refusal is set up once the history is open, so that the list itself loads and the request
  // for the replay is what fails.
  server().refuse(game_cmd::CRePlayerInfoPack, 0);
  tap("Button_replay");
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }));
  // Leaves a few frames in which a battle could still start, so that the null check below means
  // something.
  frame(4);
  EXPECT_EQ(runningBattle(), nullptr);
  EXPECT_EQ(dialogText(), lang("battle_refused"));
  shot("arena-replay-refused");
  confirm();
  EXPECT_TRUE(isOpen<CCPvPHistoryLayer>() && arenaScreen().isVisible()) << "the player stays where he was";
  expectFreshLoginAgrees();
}

TEST_F(Arena, AChallengeOutsideTheOfferedListIsRefused) {
  start(veteran());
  enter();
  const int rank = arenaScreen().GetRank();
  // The message is built by hand because the screen has no card for this opponent; the server has
  // to turn it down by itself.
  pro_pvp::CDefendPK forged;
  forged.set_player_id(1'000'000'000 + 1);  // the bot at the top, far out of reach
  forged.set_seed(7);
  GAME_SEND(game_cmd::CDefendPK, &forged, true);
  ASSERT_TRUE(advanceUntil([&] { return !isWaiting(); }));
  frame(4);
  EXPECT_EQ(dialogText(), lang("update_PVP"));
  EXPECT_EQ(runningBattle(), nullptr);
  EXPECT_EQ(arenaScreen().GetRank(), rank);
  EXPECT_EQ(server().player(kAccount).arena().rank(), rank);
  EXPECT_EQ(profile().nPvpTL, 5) << "a refused challenge costs nothing";
  expectFreshLoginAgrees();
}

TEST_F(Arena, AnotherPlayersTeamIsFoughtAndTheRanksSwap) {
  // The rival is put on 286, the nearest rank offered to a player on 301, so his card stands where
  // the first test met a bot.
  createRole(onRank(newcomer().withLevel(20), 286), kRival);
  start(veteran());
  enter();
  const int rank = arenaScreen().GetRank();
  ASSERT_EQ(rank, 301);
  const int index = indexOfRank(286);
  ASSERT_GE(index, 0);
  EXPECT_EQ(arenaScreen().m_userList[index].name, server().player(kRival).info().name());
  EXPECT_THAT(arenaScreen().m_userList[index].pets, SizeIs(5));

  // The card itself is tapped here, not its Button_PK, and that opens the keeper's details instead
  // of a fight.
  tap(index, widget("ScrollView_21"));
  ASSERT_TRUE(isOpen<CCUserInfoLayer>());
  shot("arena-keeper");
  tapAt({480, 320});
  EXPECT_FALSE(isOpen<CCUserInfoLayer>());

  challenge(286);
  fightAndReturn();
  ASSERT_EQ(server().player(kAccount).arena().rank(), 286);
  // The winner moves from 301 to 286 and the loser takes the 301 that he left.
  EXPECT_EQ(server().player(kRival).arena().rank(), 301);
  ASSERT_EQ(server().player(kRival).arena().history_size(), 1);
  // A record tells the result from the side of the player who holds it: 1 is a defeat here, as it
  // is in the player's own history after a lost challenge.
  EXPECT_EQ(server().player(kRival).arena().history(0).record().result(), 1) << "the rival lost";
  expectFreshLoginAgrees();
}

TEST_F(Arena, PointsAreBoughtAndTheShopAndTeamAreReached) {
  start(onRank(veteran(), 40, 0));
  enter();
  const int diamonds = profile().nRMBCoin;
  tap("Button_goumai");
  EXPECT_EQ(dialogText(), lang("buy_PVP_TL", Config::getInstence()->getConsumeByType(kConsumeArenaAttempt, 1)));
  shot("arena-buy-points");
  confirm();
  // One purchase takes the points from 0 to the maximum, at the price that the dialog named.
  EXPECT_EQ(profile().nPvpTL, profile().nPvpMaxTL);
  EXPECT_EQ(profile().nRMBCoin, diamonds - Config::getInstence()->getConsumeByType(kConsumeArenaAttempt, 1));
  EXPECT_EQ(profile().nPVPBuyTimes, 1);
  EXPECT_EQ(textOf("Label_Num1"), std::to_string(profile().nPvpTL));

  ASSERT_GT(arenaScreen().m_userList.size(), 5u);
  // The challenges are scrolled to their end first, so that the checks below prove that the
  // ranking does not take over their offset.
  drag("ScrollView_21", {-2000, 0});
  advance(2);
  ASSERT_FALSE(arenaScreen().find("Image_you")->isVisible()) << "the challenges scrolled to their right end";
  tapHiddenTab("Image_guanjun");
  ASSERT_TRUE(advanceUntil([&] { return !isWaiting(); }));
  EXPECT_FALSE(arenaScreen().isShowingChallenges());
  EXPECT_THAT(shownRanks(), SizeIs(20));
  EXPECT_FALSE(arenaScreen().find("Image_zuo")->isVisible()) << "the ranking starts at its left end";
  EXPECT_TRUE(arenaScreen().find("Image_you")->isVisible()) << "and goes on to the right";
  shot("arena-ranking");

  forgetSent();
  tap("Button_shangdian");
  const auto shop = lastSent<pro_shop::CGetShopItems>(game_cmd::CGetShopItems);
  ASSERT_TRUE(shop.has_value());
  EXPECT_EQ(shop->shop_id(), 2);
  expectFreshLoginAgrees();
}

/// In compatibility mode a fight destroys the town and builds it again under the arena, which covers it; outside that mode the
/// town is only hidden.
class ArenaWaysOut : public Arena, public WithParamInterface<bool> {
protected:
  // The parameter is negated: false stores 1 and true stores 0. It is stored in the constructor,
  // so that it holds before the test body starts the client.
  ArenaWaysOut() { engine::settings().setInt("isUseSpecialMode", !GetParam()); }
};

TEST_P(ArenaWaysOut, EachWayOutAfterFightsLeavesTheTownTouchable) {
  constexpr int kSecondsAway = 51;
  // Each row pairs the button that leaves the arena with the step that then uncovers the town.
  const struct {
    const char* exit;
    std::function<void()> toTown;
  } ways[] = {
      {"Button_guanbi", [this] { tap("Button_close", window<CCCollectionPvpLayer>()); }},
      // The pet cup is a script that the package does not have, and only its dialog stands over the town.
      {"Button_9", [this] { confirm(); }},
  };
  for (const auto& [exit, toTown] : ways) {
    SCOPED_TRACE(exit);
    // Ten points pay for the two fights. The fight against rank 1 is a lost one, so the player
    // stays on 6 and the card of rank 1 is still offered the second time.
    start(onRank(veteran(), 6, 10));
    enter();
    for (int fight = 0; fight < 2; ++fight) {
      challenge(1);
      fightAndReturn();
      goToBackground();
      skipTime(kSecondsAway);
      returnToForeground();
    }
    tap(exit);
    toTown();
    EXPECT_FALSE(CCPvPLayer::running());
    ASSERT_TRUE(isShown(mainLayer()));
    EXPECT_TRUE(mainLayer()->isTouchEnabled()) << "nothing covers the town, which takes no touch";
    // The flag alone cannot show that nothing lies over the town, so a building is tapped as well.
    tapBuilding("Panel_jjc");
    EXPECT_TRUE(isOpen<CCCollectionPvpLayer>());
    tap("Button_close", window<CCCollectionPvpLayer>());
    expectFreshLoginAgrees();
  }
}

INSTANTIATE_TEST_SUITE_P(BothModes, ArenaWaysOut, Bool());

}  // namespace

namespace {

constexpr std::int64_t kArenaDay = 24 * 60 * 60;

TEST_F(Arena, ARanksRewardIsPaidOnceForEachNewDay) {
  start(onRank(veteran(), 40));
  // Read before enter(), because entering is what pays the reward.
  const int friendship = profile().nFriendship;
  enter();
  EXPECT_EQ(profile().nFriendship, friendship + arena::rewardOfRank(40)) << "the day before was held on the ladder";
  tap("Button_guanbi");
  ASSERT_TRUE(isOpen<CCCollectionPvpLayer>()) << "the arena goes back to the battle menu";
  // The battle menu is already open, so enter(), which starts at the building in the town, would
  // not fit here.
  tap("Button_50", widget("Image_jingjichang"));
  ASSERT_TRUE(advanceUntil([] { return CCPvPLayer::running() != nullptr; }));
  EXPECT_EQ(profile().nFriendship, friendship + arena::rewardOfRank(40)) << "once a day";

  launch();
  // The clock moves on by a day before the login. The arena has then been entered three times on
  // two days, so two rewards are due and not three.
  skipTime(kArenaDay);
  logIn();
  enter();
  EXPECT_EQ(profile().nFriendship, friendship + 2 * arena::rewardOfRank(40));
  expectFreshLoginAgrees();
}

}  // namespace
