/*
 * Tests lands that players hold, rob from one another, harvest and settle for a reward, and packs
 * of potential sold beside them. Two clients are connected, the veteran through caller() and a
 * second player through m_rival, so that one can act on the other's land. Requests go out as
 * frames, and replyIn() picks the wanted reply from all that arrives, since notices can come along
 * unasked. passTime() moves the server's clock for the locks and settlements. Where a refusal must
 * cost nothing, a snapshot taken just before is compared with the record afterwards.
 */
#include <gmock/gmock.h>

#include "data/OccupationRules.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/login.pb.h"
#include "net/msg/rascal.pb.h"
#include "tests/harness/game/VeteranOnServer.h"

using namespace testing;
using namespace occupation;

namespace {

constexpr int kContested = 48;  // A free land of area 6, which yields this a day and pays this to a won rob.
constexpr int kDayOfGold = 3200;
constexpr int kDayOfPotential = 90;
constexpr int kRobbedGold = 800;
constexpr const char* kRival = "rob";
// Holds only while the day's count of harvests is 0, which is why the harvest test resets that
// count first.
constexpr int kFirstHarvestPrice = 20;  // Diamonds, for the first harvest of a day.

/// The reply of that command among what a request brings; its default when none came.
template <class Reply>
Reply replyIn(const std::vector<sandbox::Frame>& frames, game_cmd::GameCmd command) {
  // Parsing clears the message first, so if several frames carry the command, the last one is
  // returned. The partial parse accepts a body that lacks required fields.
  Reply reply;
  for (const sandbox::Frame& frame : frames)
    if (frame.command() == command) reply.ParsePartialFromString(frame.body());
  return reply;
}

bool contains(const std::vector<sandbox::Frame>& frames, game_cmd::GameCmd command) {
  return std::ranges::any_of(frames, [command](const sandbox::Frame& frame) { return frame.command() == command; });
}

// The holder and the seed are sent for a rob alone; for another type the arguments are ignored and
// the fields stay unset.
pro_rascal::COccupy occupyRequest(int domain, int type, int holder = 0, int seed = 0) {
  pro_rascal::COccupy request;
  request.set_domain_id(domain);
  request.set_type(type);
  if (type == kRob) {
    request.set_player_id(holder);
    request.set_seed(seed);
  }
  return request;
}

class OccupationOnServer : public VeteranOnServer {
protected:
  // The members are built before this body runs, in the order they are declared: the rival's
  // record is created first, then the connection is opened. The login here needs both.
  OccupationOnServer() { m_rival.ask<login::SLogin>(game_cmd::CLogin, verified(server, kRival)); }

  // Returns every frame that came, not just the reply, so that callers can also look for notices.
  std::vector<sandbox::Frame> send(Caller& who, game_cmd::GameCmd command, const google::protobuf::Message& request) {
    who.sendBytes(sandbox::encodeFrame(command, request.SerializePartialAsString()));
    return who.frames();
  }
  pro_rascal::SOccupy occupy(Caller& who, const pro_rascal::COccupy& request) {
    return replyIn<pro_rascal::SOccupy>(send(who, game_cmd::COccupy, request), game_cmd::SOccupy);
  }
  // Adds to the time already passed, because the server is given an absolute time. Setting the
  // clock elsewhere would leave m_now behind.
  void passTime(std::int64_t seconds) { server.setTime(m_now += seconds); }

  const sandbox::Player rivalRecord = server.create(kRival, sandbox::VETERAN);
  std::int64_t m_now = kStartTime;
  Caller m_rival{server, server.gamePort()};
};

TEST_F(OccupationOnServer, ARobOfAnotherPlayersLandIsFoughtAgainAndTellsTheLoserAlone) {
  ASSERT_EQ(occupy(m_rival, occupyRequest(kContested, kOccupyEmpty)).result(), kOccupied);
  EXPECT_EQ(occupy(caller(), occupyRequest(kContested, kOccupyEmpty)).result(), kChangedHands) << "one holder a land";
  // The id is off by one, so the request names someone who does not hold the land. The answer
  // carries the real holder, whom the client can then challenge.
  const auto wrongHolder = occupy(caller(), occupyRequest(kContested, kRob, rivalRecord.info().player_id() + 1, 1));
  EXPECT_EQ(wrongHolder.result(), kChangedHandsAgain);
  EXPECT_EQ(wrongHolder.new_rescal_data().player_id(), rivalRecord.info().player_id());

  // The seed decides the fight; a lost rob changes nothing, so the seeds are tried until one wins.
  const int gold = items(MONEY_GOLD);
  // Starts as a loss so that the loop is entered. It then tries seeds 1 to 39 and stops at the
  // first win.
  int result = kRobLost;
  for (int seed = 1; seed < 40 && result == kRobLost; ++seed) {
    const auto rob = occupy(caller(), occupyRequest(kContested, kRob, rivalRecord.info().player_id(), seed));
    result = rob.result();
    // The teams of both sides come with the result, whether the rob is won or lost.
    EXPECT_FALSE(rob.attack_pet().empty());
    EXPECT_FALSE(rob.defend_pet().empty());
    if (result == kRobLost) {
      EXPECT_EQ(items(MONEY_GOLD), gold);
    }
  }
  // If none of the 39 seeds wins, the test stops here, before it checks a change of hands that did
  // not happen.
  ASSERT_EQ(result, kRobWon);
  EXPECT_EQ(player().land().domain_id(), kContested);
  EXPECT_FALSE(player().land().is_occupy());
  // The gold was read before the first try. Lost robs cost nothing, so the whole difference is the
  // reward of the one win.
  EXPECT_EQ(items(MONEY_GOLD), gold + kRobbedGold);
  EXPECT_FALSE(server.player(kRival).has_land());
  // The rival sent nothing since taking the land, so this notice reached it unasked. It names the
  // new holder.
  const auto news = m_rival.frames();
  ASSERT_TRUE(contains(news, game_cmd::SUpdaterescal));
  EXPECT_EQ(replyIn<pro_rascal::SUpdaterescal>(news, game_cmd::SUpdaterescal).data().player_id(), vera.info().player_id());
  EXPECT_FALSE(contains(caller().frames(), game_cmd::SUpdaterescal));
}

TEST_F(OccupationOnServer, AHoldLocksForFiveMinutesAndIsSettledOnceADayAfterItBegan) {
  ASSERT_EQ(occupy(caller(), occupyRequest(kContested, kOccupyEmpty)).result(), kOccupied);
  // At exactly kLockSeconds the hold is still locked, so the lock includes its last second.
  passTime(kLockSeconds);
  EXPECT_EQ(occupy(caller(), occupyRequest(kContested + 1, kOccupyEmpty)).result(), 0) << "still locked";

  const int gold = items(MONEY_GOLD);
  const int potential = items(MONEY_POTENTIAL);
  pro_rascal::CClientClear clear;
  clear.set_do_main(kContested);
  // The lock's time has already passed and is taken off here: kLockSeconds + (kHoldSeconds -
  // kLockSeconds - 1) is one second short of a full hold.
  passTime(kHoldSeconds - kLockSeconds - 1);
  EXPECT_EQ(replyIn<pro_rascal::SClientClear>(send(caller(), game_cmd::CClientClear, clear), game_cmd::SClientClear).result(), 0)
      << "a second early";
  passTime(1);
  const auto settled = replyIn<pro_rascal::SClientClear>(send(caller(), game_cmd::CClientClear, clear), game_cmd::SClientClear);
  EXPECT_EQ(settled.result(), 1);
  // One entry for gold and one for potential, the two balances checked next.
  EXPECT_EQ(settled.balance_data().reward_data_size(), 2);
  EXPECT_EQ(items(MONEY_GOLD), gold + kDayOfGold);
  EXPECT_EQ(items(MONEY_POTENTIAL), potential + kDayOfPotential);
  // Settling also ends the hold, which is why the second request finds nothing to settle.
  EXPECT_FALSE(player().has_land());
  EXPECT_EQ(replyIn<pro_rascal::SClientClear>(send(caller(), game_cmd::CClientClear, clear), game_cmd::SClientClear).result(), 0)
      << "settled once";
}

TEST_F(OccupationOnServer, TheTutorialsLandIsFreeToEveryoneAndFewPointsAreRefusedElsewhere) {
  // Both players take the same land in turn and both succeed, unlike the contested land, where the
  // second is turned away.
  EXPECT_EQ(occupy(m_rival, occupyRequest(kOwnTeamDomain, kOccupyEmpty)).result(), kOccupied);
  EXPECT_EQ(occupy(caller(), occupyRequest(kOwnTeamDomain, kOccupyEmpty)).result(), kOccupied);
  // The tutorial's land is taken away first, so that holding one already cannot be the reason for
  // the refusal. The points are set to the fewest that are refused, right at the edge.
  edit([](sandbox::Player& record) {
    record.clear_land();
    record.mutable_info()->set_arena_point(kFewestPointsRefused);
  });
  const sandbox::Player before = player();
  EXPECT_EQ(occupy(caller(), occupyRequest(kContested, kOccupyEmpty)).result(), 0);
  EXPECT_EQ(occupy(caller(), occupyRequest(7, kOccupyEmpty)).result(), 0) << "no land of the sandbox";
  EXPECT_TRUE(isUnchanged(before));
}

TEST_F(OccupationOnServer, AHarvestIsTheHoldersOwnAndTheDaysAreCounted) {
  pro_rascal::CPractice harvest;
  harvest.set_id(kContested);
  // Captures the request by reference, so the id changed near the end of this test is the one that
  // gets sent.
  const auto harvestOnce = [&] {
    return replyIn<pro_rascal::SPractice>(send(caller(), game_cmd::CPractice, harvest), game_cmd::SPractice);
  };
  EXPECT_EQ(harvestOnce().result(), 0) << "no land held";
  ASSERT_EQ(occupy(caller(), occupyRequest(kContested, kOccupyEmpty)).result(), kOccupied);
  // A count of 0 makes this the first harvest of the day and so fixes its price at 20 diamonds.
  edit([](sandbox::Player& record) { record.mutable_info()->set_pratice_times(0); });
  const int diamonds = items(MONEY_DIAMOND);
  const auto paid = harvestOnce();
  ASSERT_EQ(paid.result(), 1);
  EXPECT_EQ(paid.balance_data().reward_data_size(), 2);
  EXPECT_EQ(items(MONEY_DIAMOND), diamonds - kFirstHarvestPrice);
  EXPECT_EQ(player().info().pratice_times(), 1);

  // Puts the count beyond the day's allowance while the land is still held, so the allowance alone
  // refuses.
  edit([](sandbox::Player& record) { record.mutable_info()->set_pratice_times(99); });
  sandbox::Player before = player();
  EXPECT_EQ(harvestOnce().result(), 0) << "none left today";
  EXPECT_TRUE(isUnchanged(before));
  harvest.set_id(kContested + 1);
  // The allowance is given back, so the refusal that follows can only come from asking for a land
  // the player does not hold.
  edit([](sandbox::Player& record) { record.mutable_info()->set_pratice_times(0); });
  // Taken anew, because the edit just above changed the record and the old snapshot no longer
  // fits.
  before = player();
  EXPECT_EQ(harvestOnce().result(), 0) << "another's land";
  EXPECT_TRUE(isUnchanged(before));
}

TEST_F(OccupationOnServer, APotentialPackIsSoldWithinItsStockAndTheDaysAllowance) {
  const auto buy = [&](int pack) {
    pro_rascal::CBuyPotential request;
    request.set_id(pack);
    request.set_num(1);
    return replyIn<pro_rascal::SBuyPotential>(send(caller(), game_cmd::CBuyPotential, request), game_cmd::SBuyPotential);
  };
  // Level, count and purse are set high enough that none of them stands in the way. After the
  // first pack 5000 - 480 = 4520 diamonds are left, so the second is refused for its stock and not
  // for its price.
  edit([](sandbox::Player& record) {
    record.mutable_info()->set_buy_potential_times(0);
    record.mutable_info()->set_vip_level(15);
    record.mutable_info()->set_diamond(5000);
  });
  const int potential = items(MONEY_POTENTIAL);
  const auto bought = buy(4);  // 1500 potential for 480 diamonds, one a day
  // This reply uses 0 for success, the other way round from harvesting and settling, where 1 is
  // success. The refusals below therefore expect anything but 0.
  ASSERT_EQ(bought.result(), 0);
  EXPECT_EQ(bought.cur_diamond(), 5000 - 480);
  EXPECT_EQ(bought.reward_data().item_num(), 1500);
  EXPECT_EQ(items(MONEY_POTENTIAL), potential + 1500);
  const auto hold =
      replyIn<pro_rascal::SHasRescal>(send(caller(), game_cmd::CHasRescal, pro_rascal::CHasRescal()), game_cmd::SHasRescal);
  // The reply about holdings also lists the packs bought, here a single entry: pack 4, once. That
  // is how the client learns what is sold out.
  ASSERT_EQ(hold.potential_data_size(), 1);
  EXPECT_EQ(hold.potential_data(0).id(), 4);
  EXPECT_EQ(hold.potential_data(0).num(), 1);

  sandbox::Player before = player();
  EXPECT_NE(buy(4).result(), 0) << "sold out";
  EXPECT_NE(buy(9).result(), 0) << "no such pack";
  EXPECT_TRUE(isUnchanged(before));
  // A different pack is tried with 10 diamonds, because pack 4 is sold out and would be refused
  // for that instead.
  edit([](sandbox::Player& record) { record.mutable_info()->set_diamond(10); });
  before = player();
  EXPECT_NE(buy(1).result(), 0) << "too few diamonds";
  EXPECT_TRUE(isUnchanged(before));
}

}  // namespace
