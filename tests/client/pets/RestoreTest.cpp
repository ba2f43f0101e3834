/*
 * Restores pets on the hub's restore tab and checks the refund shown, the refund paid and the
 * pet's return to level 1. The tab announces the refund, a press sends the request, and the reply
 * changes the pet and the player's balances and opens the reward popup. A pet with nothing to give
 * back is stopped by the tab itself, while a lack of diamonds is left to the server.
 */
#include "data/Config.h"
#include "data/GlobalPropInfo.h"
#include "data/PetGrowthRules.h"
#include "pets/PetStrengthHuanyuan.h"
#include "tests/client/pets/GrowthTabsTest.h"
#include "tests/harness/SampleItems.h"
#include "ui/RewardAlert.h"
#include "ui/WindowTags.h"

using namespace testing;

namespace {

/// Seated first in the veteran's team, at level 60 and advance 5.
constexpr int kTeamLeader = 6009;
constexpr int kFreeKit = 6001;

int held(int itemId) { return CGlobalPropInfo::GetInstance()->propNum(itemId); }
// Read from the game's constants, so the expected price follows the data.
int price() { return Config::getInstence()->getConstDataInt("pet_restore"); }

class PetRestore : public GrowthTabsTest {
protected:
  PetStrengthHuanyuan* tab() const { return window<PetStrengthHuanyuan>(); }
};

TEST_F(PetRestore, ATeamPetGoesBackToTheStartWithItsRefundAndAFreshLoginAgrees) {
  // Some way into level 60: all of that goes with the restore, or the next training would cost less than nothing.
  openTab(veteran().with([](sandbox::Player& player) { player.mutable_pets(0)->set_exp(4000); }), "Image_huanyuan");
  ASSERT_NE(tab(), nullptr);
  // A reference to the pet itself, so the checks after the restore read its new values through it.
  PetItem& leader = *hub()->getSelectedPet();
  ASSERT_EQ(leader.config_id, kTeamLeader);
  // Level 60 counts as 59 steps: 59 to the fourth power is 12117361, and a quarter of it, rounded
  // down, is 3029340. The division must come last, or the rounding changes. The 4000 experience
  // set above adds nothing to it.
  const int refund = 59 * 59 * 59 * 59 / 4;
  // The first items of its five advance steps: 2, 5, 8, 11 and 14 growth crystals.
  const int crystals = 40;
  EXPECT_EQ(textOf("Label_gold"), std::to_string(refund));
  EXPECT_EQ(textOf("Label_exp"), std::to_string(refund));
  EXPECT_EQ(textOf("Label_prop"), std::to_string(crystals));
  EXPECT_EQ(textOf("Label_prop1"), "0");
  EXPECT_EQ(textOf("AtlasLabel_propneed"), std::to_string(price()));
  EXPECT_EQ(textOf("AtlasLabel_propown"), std::to_string(profile().nRMBCoin));
  EXPECT_FALSE(isShort("AtlasLabel_propneed"));
  shot("pet-restore");

  const int gold = profile().nGameCoin;
  const int pool = profile().nPetExp;
  const int diamonds = profile().nRMBCoin;
  const int crystalsHeld = held(kGrowthCrystal);
  tap("Button_huanyuan");
  EXPECT_EQ(profile().nRMBCoin, diamonds - price());
  EXPECT_EQ(profile().nGameCoin, gold + refund);
  EXPECT_EQ(profile().nPetExp, pool + refund);
  EXPECT_EQ(held(kGrowthCrystal), crystalsHeld + crystals);
  EXPECT_EQ(leader.level, 1);
  EXPECT_EQ(leader.advance, 0);
  EXPECT_EQ(leader.exp, 0);
  EXPECT_GE(growth::trainingCost(leader), 0);
  EXPECT_TRUE(isOpen<RewardAlert>());
  shot("pet-restore-refund");
  // The popup is taken away so that the tab's button can be tapped again.
  removeWindow<RewardAlert>(TAG_REWARD_POPUP);

  // The tab is filled again for a pet with nothing left to give back.
  EXPECT_EQ(textOf("Label_gold"), "0");
  EXPECT_EQ(textOf("Label_prop"), "0");
  // Without this, the first request would still be in the log and the check for an empty one would
  // fail.
  forgetSent();
  tap("Button_huanyuan");
  EXPECT_EQ(dialogText(), lang("can_not_huanyuan"));
  EXPECT_THAT(sent(), IsEmpty());
  confirm();
  expectFreshLoginAgrees();
}

TEST_F(PetRestore, APetAtLevelOneWithAdvanceStepsGivesBackOnlyItems) {
  openTab(withFreePet(veteran(), kFreeKit, [](pro_pet::PetInfo& pet) { pet.set_advance(2); }), "Image_huanyuan");
  // The added pet comes last in the carousel and has to be chosen by hand. The frame lets the tab
  // fill itself for it.
  hub()->setSelectPet(hub()->carousel().back());
  frame();
  EXPECT_EQ(textOf("Label_gold"), "0");
  // Two advance steps give back 2 + 5 = 7 crystals.
  EXPECT_EQ(textOf("Label_prop"), "7");
  const int gold = profile().nGameCoin;
  tap("Button_huanyuan");
  EXPECT_EQ(hub()->getSelectedPet()->advance, 0);
  EXPECT_EQ(profile().nGameCoin, gold);
  expectFreshLoginAgrees();
}

TEST_F(PetRestore, TooFewDiamondsShowRedAndTheServerRefusesWhatTheTabSends) {
  openTab(veteran().withDiamonds(0), "Image_huanyuan");
  EXPECT_TRUE(isShort("AtlasLabel_propneed"));
  EXPECT_TRUE(isShort("AtlasLabel_propown"));
  // A copy, not a reference: it must keep the old level and advance if the pet were changed.
  const PetItem before = *hub()->getSelectedPet();
  tap("Button_huanyuan");
  EXPECT_EQ(count(sent(), game_cmd::CPetRestore), 1);
  EXPECT_EQ(hub()->getSelectedPet()->level, before.level);
  EXPECT_EQ(hub()->getSelectedPet()->advance, before.advance);
  EXPECT_FALSE(isOpen<RewardAlert>());

  // Nor does a reply that nobody asked for change anything.
  pro_pet::SPetRestore stray;
  // The stray reply claims success and 5000 diamonds, so a client that took it would show them at
  // once. No request is waiting, and the balance must stay at 0.
  stray.set_ret(err_msg::SUCCESS);
  stray.set_diamond(5000);
  server().push(game_cmd::SPetRestore, stray);
  frame(2);
  EXPECT_EQ(profile().nRMBCoin, 0);
  EXPECT_EQ(hub()->getSelectedPet()->level, before.level);
  expectFreshLoginAgrees();
}

}  // namespace
