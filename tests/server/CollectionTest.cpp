#include <gmock/gmock.h>

#include <functional>

#include "data/CatchingRules.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/handbook.pb.h"
#include "net/msg/hold_pet.pb.h"
#include "tests/harness/SampleItems.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/game/Caller.h"

using namespace testing;
using namespace pro_hold_pet;

namespace {

constexpr int kAccepted = 1;
constexpr int kSecondsPerDay = 86'400;

class Collection : public StageTest {
protected:
  Collection() { m_caller.ask<login::SLogin>(game_cmd::CLogin, verified(server, "vera")); }

  template <class Reply>
  Reply ask(game_cmd::GameCmd command, const google::protobuf::Message& request = pro_hold_pet::CGetPetGird()) {
    return m_caller.ask<Reply>(command, request);
  }
  /// Every frame that a request brings, its reply last.
  std::vector<sandbox::Frame> sentFor(game_cmd::GameCmd command, const google::protobuf::Message& request = CGetPetGird()) {
    m_caller.sendBytes(sandbox::encodeFrame(command, request.SerializePartialAsString()));
    return m_caller.frames();
  }
  void edit(const std::function<void(sandbox::CatchContest&)>& change) {
    sandbox::Player player = server.player("vera");
    sandbox::CatchContest& contest = *player.mutable_contest();
    contest.set_day(kStartTime / kSecondsPerDay);
    change(contest);
    server.store("vera", player);
  }
  sandbox::CatchContest stored() { return server.player("vera").contest(); }
  /// The report of a catch of what the entry issued.
  static CFinshHoldPet reportOf(const SEnterHoldPet& wild, int rate, int specialBall = 0) {
    CFinshHoldPet report;
    report.set_pet_id(wild.pet_id());
    report.set_n(wild.n());
    report.set_x(wild.x());
    report.set_y2(rate);
    report.set_special_ball(specialBall);
    return report;
  }

  SandboxServer server{kStartTime};
  const sandbox::Player vera = server.create("vera", sandbox::VETERAN);

private:
  Caller m_caller{server, server.gamePort()};
};

TEST_F(Collection, AnEntrySpendsATryAndOnlyTheIssuedPetCanBeCaught) {
  const SGetPetGird opened = ask<SGetPetGird>(game_cmd::CGetPetGird);
  const int tries = opened.hold_num();
  ASSERT_GT(tries, 0);
  EXPECT_EQ(opened.pet_gird_size(), 0);

  const SEnterHoldPet wild = ask<SEnterHoldPet>(game_cmd::CEnterHoldPet);
  ASSERT_EQ(wild.result(), kAccepted);
  EXPECT_GE(wild.pet_id(), kFirstWildPet);
  EXPECT_EQ(stored().tries(), tries - 1);

  // Each lie about the throw is refused and changes nothing.
  CFinshHoldPet otherPet = reportOf(wild, wild.y());
  otherPet.set_pet_id(wild.pet_id() + 1);
  CFinshHoldPet otherRoll = reportOf(wild, wild.y());
  otherRoll.set_x(wild.x() - 1);
  const std::pair<const char*, CFinshHoldPet> lies[] = {
      {"another pet", otherPet},
      {"another roll", otherRoll},
      {"a rate above the pet's", reportOf(wild, wild.y() + 1)},
      {"a rate that does not beat the roll", reportOf(wild, wild.x())},
  };
  for (const auto& [lie, report] : lies) {
    EXPECT_NE(ask<SFinshHoldPet>(game_cmd::CFinshHoldPet, report).result(), kAccepted) << lie;
    EXPECT_EQ(stored().grid_size(), 0) << lie;
  }

  // The special ball always catches, for its price.
  const int diamonds = server.player("vera").info().diamond();
  const SFinshHoldPet caught = ask<SFinshHoldPet>(game_cmd::CFinshHoldPet, reportOf(wild, 0, 1));
  ASSERT_EQ(caught.result(), kAccepted);
  EXPECT_GT(caught.hold_pet().scroe(), 0);
  EXPECT_EQ(server.player("vera").info().diamond(), diamonds - 20);
  ASSERT_EQ(stored().grid_size(), 1);
  EXPECT_EQ(stored().grid(0).pet_id(), wild.pet_id());
  EXPECT_NE(ask<SFinshHoldPet>(game_cmd::CFinshHoldPet, reportOf(wild, 0, 1)).result(), kAccepted) << "a second catch of one pet";
}

TEST_F(Collection, ReleasingTakesTheShownPlaceAndRewards) {
  edit([](sandbox::CatchContest& contest) {
    for (const int pet : {6001, 6004, 6007}) {
      PetGird& entry = *contest.add_grid();
      entry.set_pet_id(pet);
      entry.set_strive(40);
    }
  });
  EXPECT_NE(ask<SEnterHoldPet>(game_cmd::CEnterHoldPet).result(), kAccepted) << "the grid is full";
  for (const int outside : {-1, 3}) {
    CPetRowei request;
    request.set_pos(outside);
    EXPECT_NE(ask<SPetRowei>(game_cmd::CPetRowei, request).result(), kAccepted) << outside;
  }
  CPetRowei request;
  request.set_pos(1);
  const SPetRowei released = ask<SPetRowei>(game_cmd::CPetRowei, request);
  ASSERT_EQ(released.result(), kAccepted);
  EXPECT_GT(released.reward_size(), 0);
  ASSERT_EQ(stored().grid_size(), 2);
  EXPECT_EQ(stored().grid(1).pet_id(), 6007);
}

TEST_F(Collection, TheFeaturedPrizeAndTriesFollowTheirLimits) {
  EXPECT_NE(ask<SGetReward>(game_cmd::CGetReward).result(), kAccepted) << "not earned";
  edit([](sandbox::CatchContest& contest) { contest.set_featured_reward(1); });
  EXPECT_EQ(ask<SGetReward>(game_cmd::CGetReward).result(), kAccepted);
  EXPECT_NE(ask<SGetReward>(game_cmd::CGetReward).result(), kAccepted) << "claimed already";

  edit([](sandbox::CatchContest& contest) { contest.set_tries(kMostTriesToBuyAt + 1); });
  EXPECT_NE(ask<SBuyHoldNum>(game_cmd::CBuyHoldNum).result(), kAccepted) << "above the ceiling";
  edit([](sandbox::CatchContest& contest) { contest.set_tries(0); });
  int bought = 0;
  while (ask<SBuyHoldNum>(game_cmd::CBuyHoldNum).result() == kAccepted && bought < 100) ++bought;
  EXPECT_EQ(bought, server.player("vera").info().buy_catch_times());
  EXPECT_EQ(stored().tries(), bought);
  EXPECT_GT(bought, 0);
  EXPECT_LT(bought, 100) << "the VIP level's limit holds";

  const SGetHoldPetTop top = ask<SGetHoldPetTop>(game_cmd::CGetHoldPetTop);
  ASSERT_GT(top.hold_pet_size(), 10);
  for (int i = 1; i < top.hold_pet_size(); ++i) EXPECT_GE(top.hold_pet(i - 1).scroe(), top.hold_pet(i).scroe());
}

}  // namespace

namespace {

class CollectionBook : public Collection {
protected:
  CollectionBook() {
    sandbox::Player player = server.player("vera");
    pro_handbook::HandBookData& entry = *player.mutable_handbook()->add_hand_book_data();
    entry.set_pet_id(kLostBoar);
    entry.set_can_use(1);
    entry.set_activated(1);
    entry.set_star(3);
    (*player.mutable_info()).set_pet_coin(5000);
    server.store("vera", player);
  }
  pro_handbook::SPetReCall recall(int petId, int star, int mode) {
    pro_handbook::CPetReCall request;
    request.set_pet_id(petId);
    request.set_star(star);
    request.set_consume_mode(mode);
    return ask<pro_handbook::SPetReCall>(game_cmd::CPetReCall, request);
  }
};

TEST_F(CollectionBook, OnlyAPetWhoseFamilyHasLeftIsRecalledUpToItsStars) {
  EXPECT_NE(recall(kLostBoar, 4, 1).result(), kAccepted) << "more stars than the book holds";
  EXPECT_NE(recall(6001, 1, 1).result(), kAccepted) << "its family is in the bag";
  const pro_handbook::SPetReCall recalled = recall(kLostBoar, 2, 1);
  ASSERT_EQ(recalled.result(), kAccepted);
  EXPECT_EQ(server.player("vera").info().pet_coin(), 5000 - recalled.consume());
  EXPECT_NE(recall(kLostBoar, 2, 1).result(), kAccepted) << "now its family is back";
}

TEST_F(CollectionBook, AnOwnedEntryIsActivatedOnceAndPaidFor) {
  (void)ask<pro_handbook::SGetHandBook>(game_cmd::CGetHandBook, pro_handbook::CGetHandBook());
  pro_handbook::CActiveHandBookPet request;
  request.set_pet_id(6001);
  request.set_active_type(2);
  const int diamonds = server.player("vera").info().diamond();
  const auto activated = ask<pro_handbook::SActiveHandBookPet>(game_cmd::CActiveHandBookPet, request);
  ASSERT_EQ(activated.result(), kAccepted);
  ASSERT_EQ(activated.hand_book_data_size(), 1);
  EXPECT_EQ(activated.hand_book_data(0).activated(), 1);
  EXPECT_LT(server.player("vera").info().diamond(), diamonds);
  EXPECT_NE(ask<pro_handbook::SActiveHandBookPet>(game_cmd::CActiveHandBookPet, request).result(), kAccepted) << "twice";
  request.set_pet_id(6016 + 1);
  EXPECT_NE(ask<pro_handbook::SActiveHandBookPet>(game_cmd::CActiveHandBookPet, request).result(), kAccepted) << "never owned";
}

}  // namespace

namespace {

TEST_F(CollectionBook, APetOfANewKindJoinsTheBookAndTheClientHearsOfItAheadOfTheReply) {
  (void)ask<pro_handbook::SGetHandBook>(game_cmd::CGetHandBook, pro_handbook::CGetHandBook());
  sandbox::Player player = server.player("vera");
  const auto& entries = player.handbook().hand_book_data();
  ASSERT_FALSE(std::ranges::any_of(entries, [](const auto& entry) { return entry.pet_id() == kLostBoar + 1; }));
  pro_pet::PetInfo& pet = *player.add_pets();
  pet.set_pet_id(999'999);
  pet.set_config_id(kLostBoar + 1);
  server.store("vera", player);

  const std::vector<sandbox::Frame> frames = sentFor(game_cmd::CGetPetGird);
  ASSERT_GE(frames.size(), 2);
  EXPECT_EQ(frames.back().command(), game_cmd::SGetPetGird);
  pro_handbook::SAddPetToHandBook added;
  ASSERT_EQ(frames[frames.size() - 2].command(), game_cmd::SAddPetToHandBook);
  ASSERT_TRUE(added.ParseFromString(frames[frames.size() - 2].body()));
  ASSERT_EQ(added.hand_book_data_size(), 1);
  EXPECT_EQ(added.hand_book_data(0).pet_id(), kLostBoar + 1);
  const sandbox::Player stored = server.player("vera");
  EXPECT_TRUE(
      std::ranges::any_of(stored.handbook().hand_book_data(), [](const auto& entry) { return entry.pet_id() == kLostBoar + 1; }));

  for (const sandbox::Frame& frame : sentFor(game_cmd::CGetPetGird))
    EXPECT_NE(frame.command(), game_cmd::SAddPetToHandBook) << "only once";
}

}  // namespace
