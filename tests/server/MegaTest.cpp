/*
 * Takes a player through a chain of missions that ends in a pet's new form, and through a direct
 * transformation that is paid for with gold and items. Requests go to the test server, and runAt()
 * places the player at a chosen mission so that a test need not play the earlier ones. Progress is
 * read back with current(), and petOf() shows whether a pet kept its id when its species changed.
 * The mission requests answer 1 for success and 0 for a refusal, while the transformation answers
 * with an error code.
 */
#include <gmock/gmock.h>

#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/mega_relic.pb.h"
#include "net/msg/pet.pb.h"
#include "net/msg/tollgate.pb.h"
#include "tests/harness/SampleItems.h"
#include "tests/harness/game/VeteranOnServer.h"

using namespace testing;
using namespace pro_mega_relic;

namespace {

// The gold the veteran starts with; the last test expects 20'000 less, which is 6'830'000.
constexpr int kGold = 6'850'000;
// The Kilnstripe chain: win a key stage, win at a gym, hold three Moonseeds, win the chain's last stage.
constexpr int kFirstMission = 101;
constexpr int kFirstStage = 10007;
constexpr int kLastMission = 104;

class MegaServer : public VeteranOnServer {
protected:
  SGetCurMission current() { return ask<SGetCurMission>(game_cmd::CGetCurMission, CGetCurMission()); }
  int next(int missionId) {
    CNextMission request;
    request.set_pet_config_id(kKilnstripe);
    request.set_cur_mission_id(missionId);
    return ask<SNextMission>(game_cmd::CNextMission, request).result();
  }
  // Puts the run at this mission with this many wins, creating the run if the player has none. The
  // missions before it are not played or checked.
  void runAt(int missionId, int wins) {
    edit([=](sandbox::Player& player) {
      sandbox::MegaRun& run = *player.mutable_mega();
      run.set_pet_config_id(kKilnstripe);
      run.set_mission_id(missionId);
      run.set_wins(wins);
    });
  }
  // Returns the first pet of that species, or 0 when the player has none.
  int petOf(int configId) {
    const sandbox::Player now = player();
    for (const pro_pet::PetInfo& pet : now.pets())
      if (pet.config_id() == configId) return pet.pet_id();
    return 0;
  }
  // No answer comes while the target is not reached, so the request goes out as a bare frame and
  // whatever came back is searched for the notice.
  bool hearsTargetReached() {
    caller().sendBytes(sandbox::encodeFrame(game_cmd::CTargetReach, ""));
    const auto frames = caller().frames();
    return std::ranges::any_of(frames, [](const sandbox::Frame& frame) { return frame.command() == game_cmd::STargetReach; });
  }
};

TEST_F(MegaServer, AChainCountsItsStagesAndItemsAndMovesOnOnlyWhenAMissionIsDone) {
  EXPECT_EQ(current().result(), 0) << "no mission yet";
  EXPECT_FALSE(current().has_mission_data());
  EXPECT_FALSE(hearsTargetReached());

  CAcceptMission accept;
  accept.set_pet_config_id(kKilnstripe);
  EXPECT_EQ(ask<SAcceptMission>(game_cmd::CAcceptMission, accept).result(), 1);
  EXPECT_EQ(ask<SAcceptMission>(game_cmd::CAcceptMission, accept).result(), 0) << "one chain at a time";
  EXPECT_EQ(current().mission_data().mission_id(), kFirstMission);
  EXPECT_EQ(next(kFirstMission), 0) << "not won yet";

  // A sweep of the mission's stage is a win of it, and one of another stage is not.
  for (const int stage : {kFirstStage + 1, kFirstStage}) {
    // The other stage goes first, while the count is still 0; after the right one the count would
    // stand at 1 and the check for 0 would fail.
    pro_tollgate::CSweepTollgate sweep;
    sweep.set_tollgate_id(stage);
    sweep.set_sweep_times(1);
    ASSERT_EQ(ask<pro_tollgate::SSweepTollgate>(game_cmd::CSweepTollgate, sweep).ret(), err_msg::SUCCESS);
    EXPECT_EQ(current().mission_data().finsh_num(), stage == kFirstStage ? 1 : 0);
  }
  EXPECT_TRUE(hearsTargetReached());
  // The mission is won by now, so only the wrong id can be the reason for this refusal.
  EXPECT_EQ(next(kFirstMission + 1), 0) << "not the running mission";
  EXPECT_EQ(next(kFirstMission), 1);
  EXPECT_EQ(current().mission_data().mission_id(), kFirstMission + 1);
  // The win does not carry over: the next mission starts counting from 0.
  EXPECT_EQ(current().mission_data().finsh_num(), 0);

  // Items count as they are held, up to what the mission asks.
  runAt(kFirstMission + 2, 0);
  // Mission 103 counts items in the bag, not wins. Two held count as 2, while nine count as 3, the
  // number it asks for.
  edit([](sandbox::Player& player) { (*player.mutable_items())[kMoonseed] = 2; });
  EXPECT_EQ(current().mission_data().finsh_num(), 2);
  edit([](sandbox::Player& player) { (*player.mutable_items())[kMoonseed] = 9; });
  EXPECT_EQ(current().mission_data().finsh_num(), 3);

  // Giving up ends the run, after which current() answers as it did before the chain was accepted.
  EXPECT_EQ(ask<SGiveMission>(game_cmd::CGiveMission, CGiveMission()).result(), 1);
  EXPECT_EQ(current().result(), 0);
}

TEST_F(MegaServer, TheLastMissionTurnsAnUnlockedPetOfTheSpeciesIntoItsForm) {
  const int kiln = petOf(kKilnstripe);
  // One request is reused for all the tries. Its mission stays the same, while the run and the pet
  // change between them, so each refusal has its own cause.
  CFinshMission finish;
  finish.set_pet_id(kiln);
  finish.set_mission_id(kLastMission);
  EXPECT_EQ(ask<SFinshMission>(game_cmd::CFinshMission, finish).result(), 0) << "no mission";
  runAt(kLastMission, 0);
  EXPECT_EQ(ask<SFinshMission>(game_cmd::CFinshMission, finish).result(), 0) << "not won yet";
  runAt(kLastMission, 1);
  // The mission counts as won from here on, which leaves the pet's species as the only thing
  // wrong.
  finish.set_pet_id(petOf(kWickpaw));
  EXPECT_EQ(ask<SFinshMission>(game_cmd::CFinshMission, finish).result(), 0) << "another species";
  finish.set_pet_id(kiln);
  EXPECT_EQ(ask<SFinshMission>(game_cmd::CFinshMission, finish).result(), 1);
  // The pet is changed in place: the new species is found under the old id.
  EXPECT_EQ(petOf(kPrimeKilnstripe), kiln);
  EXPECT_FALSE(player().has_mega());

  CAcceptMission again;
  again.set_pet_config_id(kKilnstripe);
  EXPECT_EQ(ask<SAcceptMission>(game_cmd::CAcceptMission, again).result(), 0) << "no Kilnstripe is left, and its form is owned";
}

TEST_F(MegaServer, ATransformTakesItsPriceSilentlyFromAFreePetOfTheOffer) {
  const int wickpaw = petOf(kWickpaw);
  pro_pet::CPetTransform request;
  request.set_pet_id(wickpaw);
  request.set_target_config_id(kTindertail);
  // Two Moonseeds are the item price. The refusals that are not about items include this edit, so
  // that a shortage of seeds cannot hide the cause they test.
  const Edit seeds = [](sandbox::Player& player) { (*player.mutable_items())[kMoonseed] = 2; };
  // The gold row has 19'999 of the 20'000 needed, and the items row one seed of two.
  expectRefusals<pro_pet::SPetTransform>(
      game_cmd::CPetTransform, request,
      {{"gold", [&](sandbox::Player& player) { seeds(player), player.mutable_info()->set_gold_coin(19'999); },
        err_msg::LACK_OF_GOLDCOIN},
       {"items", [](sandbox::Player& player) { (*player.mutable_items())[kMoonseed] = 1; }, err_msg::LACK_OF_PROP},
       {"locked",
        [&](sandbox::Player& player) {
          // The lock is set on top of a payable price, so it alone stands in the way.
          seeds(player);
          for (pro_pet::PetInfo& pet : *player.mutable_pets())
            if (pet.pet_id() == wickpaw) pet.set_is_locked(true);
        },
        err_msg::ERROR_PET_ID}});
  request.set_pet_id(petOf(kKilnstripe));
  EXPECT_EQ(ask<pro_pet::SPetTransform>(game_cmd::CPetTransform, request).ret(), err_msg::ERROR_PET_ID) << "it fights";

  // Exactly one price in seeds. The refused offer that comes first must not spend them, or the
  // transformation after it could not be paid and would not end at 0.
  edit(seeds);
  request.set_pet_id(wickpaw);
  request.set_target_config_id(kPrimeKilnstripe);
  EXPECT_EQ(ask<pro_pet::SPetTransform>(game_cmd::CPetTransform, request).ret(), err_msg::FAILUE) << "no such offer";
  request.set_target_config_id(kTindertail);
  EXPECT_EQ(ask<pro_pet::SPetTransform>(game_cmd::CPetTransform, request).ret(), err_msg::SUCCESS);
  EXPECT_EQ(player().info().gold_coin(), kGold - 20'000);
  EXPECT_EQ(items(kMoonseed), 0);
  EXPECT_EQ(petOf(kTindertail), wickpaw);
}

}  // namespace
