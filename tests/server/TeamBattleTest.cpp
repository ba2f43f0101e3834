/*
 * Plays a team battle between two players of opposite camps on one sandbox server, and checks what
 * each of them is sent and what the server stores. The fixture gives both their camps, logs the
 * rival in and lets both join before a test begins. Time moves only when a test moves it, so
 * cooldowns and rounds can be checked exactly. Replies and news arrive on the same connection, so
 * the tests read batches of frames and pick out one command from each.
 */
#include <gmock/gmock.h>

#include "data/TeamBattleRules.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/login.pb.h"
#include "net/msg/team_fight.pb.h"
#include "tests/harness/game/VeteranOnServer.h"

using namespace testing;
using namespace pro_team_fight;

namespace {

constexpr const char* kRival = "wren";
/// "team_cd_diamond" of the sample package.
constexpr int kCooldownPrice = 10;

// Keeps the order of arrival and skips frames of other commands; the result is empty when none
// match.
template <class Reply>
std::vector<Reply> allIn(const std::vector<sandbox::Frame>& frames, game_cmd::GameCmd command) {
  std::vector<Reply> found;
  for (const sandbox::Frame& frame : frames)
    if (frame.command() == command) found.emplace_back().ParsePartialFromString(frame.body());
  return found;
}

/// Vera and a rival of the other camp, both in the battle that begins at noon.
class TeamBattleOnServer : public VeteranOnServer {
protected:
  // Both camps are stored before anyone joins, so that the two enter the battle on opposite sides.
  // The rival's record already exists here, because members are initialised before this body.
  TeamBattleOnServer() {
    edit([](sandbox::Player& player) { player.mutable_info()->set_camp(teambattle::kWhite); });
    sandbox::Player rival = server.player(kRival);
    rival.mutable_info()->set_camp(teambattle::kBlack);
    server.store(kRival, rival);
    m_rival.ask<login::SLogin>(game_cmd::CLogin, verified(server, kRival));
    for (Caller* who : {&caller(), &m_rival}) join(*who);
  }

  // Also serves as a query: the tests join again to read the counts of the areas and the cooldown.
  SGetTeamFight join(Caller& who) { return who.ask<SGetTeamFight>(game_cmd::CGetTeamFight, CGetTeamFight{}); }
  std::vector<sandbox::Frame> march(Caller& who, int area) {
    CMove request;
    request.set_area_id(area);
    who.sendBytes(sandbox::encodeFrame(game_cmd::CMove, request.SerializePartialAsString()));
    return who.frames();
  }
  // -99 means that no reply to the move came at all, which keeps it apart from -1, the server's
  // own answer for an unknown area.
  int resultOf(const std::vector<sandbox::Frame>& frames) {
    const auto replies = allIn<SMove>(frames, game_cmd::SMove);
    return replies.empty() ? -99 : replies.back().result();
  }
  // The server takes an absolute time, so m_now carries the sum of all steps; setting the clock by
  // another way would leave it behind.
  void passTime(std::int64_t seconds) { server.setTime(m_now += seconds); }

  const sandbox::Player rivalRecord = server.create(kRival, sandbox::VETERAN);
  std::int64_t m_now = kStartTime;
  Caller m_rival{server, server.gamePort()};
};

TEST_F(TeamBattleOnServer, AMarchIsToldToTheOtherCampAndCountedInTheArea) {
  // Areas are numbered from 1 but listed from index 0, so area 3 is area_data(2). Number 0 is the
  // base, which is where the march below starts from.
  const int before = join(m_rival).area_data(2).white_num();
  EXPECT_EQ(resultOf(march(caller(), 3)), teambattle::kMoved);
  const auto news = allIn<SMoveArea>(m_rival.frames(), game_cmd::SMoveArea);
  ASSERT_THAT(news, SizeIs(1));
  EXPECT_EQ(news[0].area_src(), 0);
  EXPECT_EQ(news[0].area_dest(), 3);
  EXPECT_EQ(news[0].camp(), teambattle::kWhite);
  EXPECT_EQ(news[0].name(), vera.info().name());
  EXPECT_EQ(join(m_rival).area_data(2).white_num(), before + 1);

  EXPECT_EQ(resultOf(march(caller(), 4)), teambattle::kCoolingDown);
  // The cooldown is still running, yet the answer is -1: an unknown area is reported as such and
  // not as a cooldown.
  EXPECT_EQ(resultOf(march(caller(), 9)), -1) << "no such place";
  EXPECT_EQ(player().team_battle().area(), 3);
  const std::int64_t movedAt = player().team_battle().moved_at();
  EXPECT_EQ(resultOf(march(caller(), 0)), teambattle::kMoved) << "home is always open";
  EXPECT_EQ(player().team_battle().moved_at(), movedAt) << "and starts no cooldown";
  // `cd` carries the moment of the last march that started a cooldown, not the seconds that are
  // left.
  EXPECT_EQ(join(caller()).cd(), movedAt);
}

TEST_F(TeamBattleOnServer, TheCooldownIsPaidAwayOnlyWhileItRunsAndSilently) {
  const int price = kCooldownPrice;
  const int diamonds = items(MONEY_DIAMOND);
  EXPECT_EQ(ask<SResetCD>(game_cmd::CResetCD, CResetCD{}).result(), 0) << "no cooldown runs";
  EXPECT_EQ(items(MONEY_DIAMOND), diamonds);
  ASSERT_EQ(resultOf(march(caller(), 2)), teambattle::kMoved);
  EXPECT_EQ(items(MONEY_DIAMOND), diamonds);
  // Sent by hand, because the test has to count every frame that comes back. A CResetCD with no
  // field set serialises to an empty body.
  caller().sendBytes(sandbox::encodeFrame(game_cmd::CResetCD, ""));
  const auto frames = caller().frames();
  ASSERT_THAT(frames, SizeIs(1)) << "no change of diamonds goes before the reply";
  EXPECT_EQ(allIn<SResetCD>(frames, game_cmd::SResetCD).at(0).result(), 1);
  EXPECT_EQ(items(MONEY_DIAMOND), diamonds - price);
  // The clock has not moved since the march to area 2, so only the paid reset can have opened the
  // way.
  EXPECT_EQ(resultOf(march(caller(), 5)), teambattle::kMoved);
}

TEST_F(TeamBattleOnServer, EachRoundFightsOnceAndTheKillsRankThePlayers) {
  ASSERT_EQ(resultOf(march(caller(), 1)), teambattle::kMoved);
  (void)m_rival.frames();
  // Whether a round brings a fight is left open: each update adds 1 if it carries a replay and 0
  // if not, and the later checks compare with this sum.
  int fights = 0;
  for (int round = 1; round <= 3; ++round) {
    passTime(teambattle::kRoundSeconds);
    const auto updates = allIn<SUpdateArea>(caller().frames(), game_cmd::SUpdateArea);
    ASSERT_THAT(updates, SizeIs(1)) << "once a round, round " << round;
    EXPECT_THAT(updates[0].area_data(), SizeIs(teambattle::kAreas));
    fights += updates[0].has_replayer_data();
    // The extra five seconds add up, so the third round is read at three rounds and ten seconds
    // after noon. That works as long as the drift stays shorter than a round.
    passTime(5);
    EXPECT_THAT(allIn<SUpdateArea>(caller().frames(), game_cmd::SUpdateArea), IsEmpty()) << "and no more";
  }
  const sandbox::Player stored = player();
  EXPECT_EQ(stored.team_battle().fights_size(), fights);
  // The rival's earlier frames were read before the first round, so an update found here could
  // only come from the rounds.
  EXPECT_THAT(allIn<SUpdateArea>(m_rival.frames(), game_cmd::SUpdateArea), IsEmpty()) << "the rival stayed at base";

  const auto replays = ask<SGetReplayerList>(game_cmd::CGetReplayerList, CGetReplayerList{});
  EXPECT_EQ(replays.replayer_data_size(), fights);
  const auto info = ask<STeamFightInfo>(game_cmd::CTeamFightInfo, CTeamFightInfo{});
  // Vera is the only player of the white camp, so the camp's totals must equal her own. What she
  // lost, the black camp won.
  EXPECT_EQ(info.white_win_num(), stored.team_battle().kills());
  EXPECT_EQ(info.white_loss_num(), stored.team_battle().losses());
  EXPECT_EQ(info.black_win_num(), info.white_loss_num());
  const auto top = ask<SKillTop>(game_cmd::CKillTop, CKillTop{});
  // The ranking lists only players with a kill, so it is empty if she lost or drew every fight.
  EXPECT_EQ(top.kill_top_data_size(), stored.team_battle().kills() > 0 ? 1 : 0);

  // Half past twelve the window is over.
  passTime(30 * 60);
  EXPECT_EQ(resultOf(march(caller(), 2)), teambattle::kBattleOver);
  EXPECT_THAT(join(caller()).area_data(), IsEmpty());
}

}  // namespace
