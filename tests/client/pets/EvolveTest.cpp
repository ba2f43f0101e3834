/*
 * Plays the evolve tab, where a pet takes the next form of its line for gold and moonseeds once
 * its level is high enough. A test chooses a pet, presses the button and checks the pet, the
 * purse, the bag and the labels after the server's reply. The pet is followed by its id, because
 * its kind changes with each step while the id stays. Replies are also delayed, refused or pushed
 * unasked, to show which pet they reach.
 */
#include "data/GlobalPropInfo.h"
#include "engine/armature/Armature.h"
#include "pets/PetStrengthJinhua.h"
#include "tests/client/pets/GrowthTabsTest.h"
#include "tests/harness/SampleItems.h"

using namespace testing;

namespace {

/// A line of three forms: the first evolves at level 11 for 3 moonseeds and 3,000 gold, the second at 22 for 10 and 15,000.
constexpr int kFirstForm = 6001;
constexpr int kSecondForm = 6002;
constexpr int kThirdForm = 6003;

int held(int itemId) { return CGlobalPropInfo::GetInstance()->propNum(itemId); }

class PetEvolve : public GrowthTabsTest {
protected:
  PetStrengthJinhua* tab() const { return window<PetStrengthJinhua>(); }
  // The hub's success effect is told from its other armatures by the movement "TX". It stays in
  // the tree while hidden, so finding it is not enough and it must be shown too.
  bool isEffectShown() const {
    for (engine::Armature* armature : all<engine::Armature>(hub()))
      if (armature->hasMovement("TX") && isShown(armature)) return true;
    return false;
  }
};

TEST_F(PetEvolve, APetEvolvesFormByFormToItsFinalPanelAndAFreshLoginAgrees) {
  // This pet is at level 25, above both the 11 and the 22 that its line asks for, so it can take
  // the two steps in a row.
  openTab(veteran(), "Image_jinhua", kFirstForm);
  ASSERT_NE(tab(), nullptr);
  const int petId = hub()->getSelectedPet()->pet_id;
  const int gold = profile().nGameCoin;
  const int seeds = held(kMoonseed);
  EXPECT_EQ(textOf("AtlasLabel_now"), "25");
  EXPECT_EQ(textOf("AtlasLabel_lvneed"), "11");
  EXPECT_EQ(textOf("AtlasLabel_propown"), std::to_string(seeds));
  EXPECT_EQ(textOf("AtlasLabel_propneed"), "3");
  EXPECT_EQ(textOf("AtlasLabel_jinbi"), std::to_string(gold));
  EXPECT_EQ(textOf("AtlasLabel_jinbi2"), "3000");
  EXPECT_TRUE(widget("Button_jinhua")->isBright());
  EXPECT_THAT(textOf("Label_skill"), HasSubstr(":"));
  shot("pet-evolve");

  tap("Button_jinhua");
  EXPECT_EQ(pet(petId).config_id, kSecondForm);
  EXPECT_EQ(profile().nGameCoin, gold - 3000);
  EXPECT_EQ(held(kMoonseed), seeds - 3);
  EXPECT_TRUE(isEffectShown());
  // At once the next step, from the second form to the third.
  EXPECT_EQ(textOf("AtlasLabel_lvneed"), "22");
  EXPECT_EQ(textOf("AtlasLabel_propneed"), "10");
  EXPECT_EQ(textOf("AtlasLabel_jinbi2"), "15000");
  expectFreshLoginAgrees();

  // The hub is opened anew after the login check. The pet is chosen by id, since the veteran holds
  // another one of the second form.
  tapBuilding(kStrengthenBuilding);
  tap("Image_jinhua");
  choose(petId);
  tap("Button_jinhua");
  EXPECT_EQ(pet(petId).config_id, kThirdForm);
  EXPECT_TRUE(isShown(widget("Panel_28")));
  EXPECT_EQ(widget("Panel_43"), nullptr);
  forgetSent();
  // The button is hidden now, so it is reached through the tab, and a raw touch lands on the place
  // where it lies.
  tapAt(centerOf(tab()->find("Button_jinhua")));
  EXPECT_THAT(sent(), IsEmpty()) << "the hidden button is deaf";
  shot("pet-evolve-final");
  expectFreshLoginAgrees();
}

TEST_F(PetEvolve, EachShortfallIsNamedInTheOrderGoldLevelItemsAndEqualityIsEnough) {
  struct Case {
    int gold, level, seeds;
    const char* refusal;
  };
  // A row lacks one thing fewer than the row before it. The first is short of gold and level and
  // names gold, the second is short of level and seeds and names the level, the third lacks one
  // seed, and the last has exactly enough.
  const Case cases[] = {
      {2999, 10, 3, "not_enough_gold"},
      {3000, 10, 2, "pet_level_cannot_strength"},
      {3000, 11, 2, "not_enough_prop"},
      {3000, 11, 3, nullptr},
  };
  for (const Case& c : cases) {
    const auto player = withFreePet(veteran().withGold(c.gold).withItem(kMoonseed, c.seeds), kFirstForm,
                                    [&](pro_pet::PetInfo& pet) { pet.set_level(c.level); });
    openTab(player, "Image_jinhua");
    // The added pet is at level 10 or 11, below the other free pets at 25, so it comes last in the
    // carousel.
    hub()->setSelectPet(hub()->carousel().back());
    frame();
    ASSERT_EQ(hub()->getSelectedPet()->level, c.level);
    // A dull button still takes the tap and answers with a dialog that names the shortfall.
    EXPECT_EQ(widget("Button_jinhua")->isBright(), c.refusal == nullptr);
    // The labels turn red independently of the dialog: in the first row both gold and level are
    // red, though only gold is named.
    EXPECT_EQ(isShort("AtlasLabel_jinbi"), c.gold < 3000);
    EXPECT_EQ(isShort("AtlasLabel_lvneed"), c.level < 11);
    EXPECT_EQ(isShort("AtlasLabel_propown"), c.seeds < 3);
    tap("Button_jinhua");
    if (c.refusal) {
      EXPECT_EQ(dialogText(), lang(c.refusal));
      EXPECT_THAT(sent(), IsEmpty());
      confirm();
    } else {
      EXPECT_EQ(hub()->getSelectedPet()->config_id, kSecondForm);
      EXPECT_EQ(profile().nGameCoin, 0);
      expectFreshLoginAgrees();
    }
  }
}

TEST_F(PetEvolve, TheReplyGoesToThePetThatWasSentAndAStrayOneChangesNothing) {
  openTab(veteran(), "Image_jinhua", kFirstForm);
  const int sentPet = hub()->getSelectedPet()->pet_id;
  // The answer is held back, so that the choice can move to another pet while the request is on
  // its way.
  server().delay();
  tap("Button_jinhua");
  // The player steps on before the answer comes.
  hub()->setSelectPet(hub()->carousel().front());
  server().behave();
  ASSERT_TRUE(advanceUntil([&] { return pet(sentPet).config_id == kSecondForm; }, 5));
  EXPECT_EQ(hub()->getSelectedPet()->config_id, 6009) << "the chosen pet is untouched";

  const int gold = profile().nGameCoin;
  const int kinds = pet(hub()->carousel().front()).config_id;
  // A success that answers no request. Had it been taken, the gold would now read 1.
  pro_pet::SPetEvolve stray;
  stray.set_ret(err_msg::SUCCESS);
  stray.set_gold_coin(1);
  server().push(game_cmd::SPetEvolve, stray);
  frame(2);
  EXPECT_EQ(profile().nGameCoin, gold);
  EXPECT_EQ(pet(hub()->carousel().front()).config_id, kinds);

  // The pet has the level and the veteran the gold and seeds for the second step, so the tab lets
  // the tap through and the refusal comes from the server.
  server().refuse(game_cmd::CPetEvolve, err_msg::LACK_OF_GOLDCOIN);
  hub()->setSelectPet(sentPet);
  frame();
  tap("Button_jinhua");
  EXPECT_EQ(pet(sentPet).config_id, kSecondForm);
  EXPECT_EQ(profile().nGameCoin, gold);
  expectFreshLoginAgrees();
}

}  // namespace
