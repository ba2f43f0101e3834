/*
 * Trains pets on the hub's training tab, one level at a press or in an automatic run, and checks
 * costs, buttons and requests. A step takes the same amount from the experience pool and from the
 * gold. Its reply raises the level and starts a count-up that blocks touches, and in a run the
 * next request follows. The tests therefore let `kStepSeconds` pass for each step before they
 * count requests or press again.
 */
#include "data/GlobalUserInfo.h"
#include "pets/PetStrengthXunlian.h"
#include "tests/client/pets/GrowthTabsTest.h"

using namespace testing;

namespace {

/// Free in the veteran's bag at level 25, below the player's 60.
constexpr int kFreeKit = 6001;
// 40 + 500 + 1250 = 1790, charged once to the pool and once to the gold.
constexpr int kFreeKitAtLevel25Cost = 40 + 20 * 25 + 2 * 25 * 25;
constexpr int kOneOfAKind = 6002;
/// A count-up of 51 frames, and the reply.
constexpr double kStepSeconds = 1.2;

// Changes each pet of that kind, so the one that `firstPetOf` finds has the level whichever it is.
PlayerSetup withKindAtLevel(const PlayerSetup& player, int configId, int level) {
  return player.with([=](sandbox::Player& saved) {
    for (pro_pet::PetInfo& info : *saved.mutable_pets())
      if (info.config_id() == configId) info.set_level(level);
  });
}

PlayerSetup withPool(const PlayerSetup& player, int points) {
  return player.with([=](sandbox::Player& saved) { saved.mutable_info()->set_pet_exp_pool(points); });
}

class PetTraining : public GrowthTabsTest {};

TEST_F(PetTraining, OneStepCostsTheMissingExperienceInPoolAndGoldAndAFreshLoginAgrees) {
  openTab(veteran(), "Image_xunlian", kFreeKit);
  ASSERT_TRUE(isOpen<PetStrengthXunlian>());
  const int petId = firstPetOf(kFreeKit);
  EXPECT_EQ(textOf("AtlasLabel_propneed"), std::to_string(kFreeKitAtLevel25Cost));
  EXPECT_EQ(textOf("AtlasLabel_jinbi2"), std::to_string(kFreeKitAtLevel25Cost));
  EXPECT_EQ(textOf("Label_petlvnum"), "25");
  EXPECT_EQ(textOf("Label_petlvnum1"), "26");
  EXPECT_EQ(textOf("Label_lvlimit"), "60");
  shot("pet-train");

  const int gold = profile().nGameCoin, pool = profile().nPetExp;
  tap("Button_lvup");
  EXPECT_EQ(lastSent<pro_pet::CPetTrain>(game_cmd::CPetTrain)->pet_id(), petId);
  EXPECT_EQ(pet(petId).level, 26);
  EXPECT_EQ(profile().nGameCoin, gold - kFreeKitAtLevel25Cost);
  EXPECT_EQ(profile().nPetExp, pool - kFreeKitAtLevel25Cost);
  // The count-up keeps the tab and the hub from touches.
  EXPECT_FALSE(canTap("Button_lvup"));
  advance(kStepSeconds);
  EXPECT_TRUE(canTap("Button_lvup"));
  EXPECT_EQ(textOf("Label_petlvnum"), "26");
  EXPECT_EQ(count(sent(), game_cmd::CPetTrain), 1);
  expectFreshLoginAgrees();
}

TEST_F(PetTraining, AnAutomaticRunStopsAtThePlayersLevel) {
  openTab(withKindAtLevel(veteran(), kOneOfAKind, 56), "Image_xunlian", kOneOfAKind);
  tap("Button_lvup10");
  // From 56 to 60 takes four steps. The time for two more lets a run that failed to stop show
  // itself as a fifth request.
  for (int step = 0; step < 6; ++step) advance(kStepSeconds);
  EXPECT_EQ(count(sent(), game_cmd::CPetTrain), 4);
  EXPECT_EQ(pet(firstPetOf(kOneOfAKind)).level, 60);
  EXPECT_FALSE(widget("Button_lvup")->isBright());
  EXPECT_FALSE(widget("Button_lvup10")->isBright());
  EXPECT_EQ(dialogText(), "");
  expectFreshLoginAgrees();
}

TEST_F(PetTraining, ShortGoldIsNamedAtThePressAndAShortPoolWithholdsTheButtons) {
  // 1000 gold is less than the 1790 needed. The button stays bright and the press explains what is
  // missing, whereas a short pool, tried below, makes both buttons impossible to tap.
  openTab(veteran().withGold(1'000), "Image_xunlian", kFreeKit);
  EXPECT_TRUE(isShort("AtlasLabel_jinbi"));
  EXPECT_FALSE(isShort("AtlasLabel_propown"));
  EXPECT_TRUE(widget("Button_lvup")->isBright());
  tap("Button_lvup");
  EXPECT_EQ(dialogText(), lang("not_enough_gold"));
  confirm();
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CPetTrain)));

  openTab(withPool(veteran(), 100), "Image_xunlian", kFreeKit);
  EXPECT_TRUE(isShort("AtlasLabel_propown"));
  EXPECT_FALSE(canTap("Button_lvup"));
  EXPECT_FALSE(canTap("Button_lvup10"));
}

TEST_F(PetTraining, TheButtonsFollowThePlayersAndThePetsLevels) {
  struct Case {
    const char* name;
    PlayerSetup player;
    int kind;
    bool step;
    bool autoRun;
  };
  // The pets are at level 25 under a player of 29, at 60 under 60, and at 80 under 80. Only the
  // first has room to grow, and its player is still too low for the automatic run.
  const Case cases[] = {
      {"below level 30, one step only", veteran().withLevel(29), kFreeKit, true, false},
      {"at the player's level", veteran(), 6009, false, false},
      {"at the top level", withKindAtLevel(veteran().withLevel(80), kOneOfAKind, 80), kOneOfAKind, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    openTab(test.player, "Image_xunlian", test.kind);
    EXPECT_EQ(canTap("Button_lvup"), test.step);
    EXPECT_EQ(canTap("Button_lvup10"), test.autoRun);
  }
  // Checked once, on the tab that the last case left open. The case at the top level must stay
  // last, since there is no next step to price there and all four labels read 0.
  for (const char* label : {"AtlasLabel_propown", "AtlasLabel_propneed", "AtlasLabel_jinbi", "AtlasLabel_jinbi2"})
    EXPECT_EQ(textOf(label), "0") << label;
}

TEST_F(PetTraining, ARefusedReplyEndsTheRunWithoutACountUp) {
  openTab(withKindAtLevel(veteran(), kOneOfAKind, 50), "Image_xunlian", kOneOfAKind);
  // The refusal is in place before the press and lifted right after it. Any further request of the
  // run would thus succeed and raise the level, so a pet still at 50 shows that the run ended with
  // the first reply.
  server().refuse(game_cmd::CPetTrain, err_msg::LACK_OF_PET_EXP_POOL);
  tap("Button_lvup10");
  server().behave();
  // No time has passed since the press: without a count-up the button is free at once.
  EXPECT_TRUE(canTap("Button_lvup"));
  advance(kStepSeconds);
  EXPECT_EQ(count(sent(), game_cmd::CPetTrain), 1);
  EXPECT_EQ(pet(firstPetOf(kOneOfAKind)).level, 50);
}

}  // namespace
