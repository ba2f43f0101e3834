/*
 * Checks the tab that advances a pet: what a step costs, what pressing the button sends and
 * spends, and which shortfall is reported. Expected numbers come from the same configuration
 * tables that the game loads, looked up by the pet's form, element and present advance, so the
 * tests hold few prices of their own. GrowthTabsTest supplies the opening of the tab and the
 * access to pets. Successful and refused steps both end with a comparison against a fresh login.
 */
#include "data/GlobalPropInfo.h"
#include "data/PetAdvanceManager.h"
#include "pets/PetStrengthJinjie.h"
#include "tests/client/pets/GrowthTabsTest.h"
#include "tests/harness/SampleItems.h"

using namespace testing;

namespace {

constexpr int kFirstElementStone = 30011;
constexpr int kLastElementStone = 30017;
/// Seated first in the veteran's team, at advance 5: its next step asks for two kinds of items.
constexpr int kTeamLeader = 6009;
/// Free in the veteran's bag, at advance 0: its next step asks for one.
constexpr int kFreeKit = 6001;

// Stone ids follow the element's number: element 1 gives 30011 and element 7 gives 30017.
int elementStoneOf(int configId) { return 30010 + static_cast<int>(PetManager::getInstence()->getPetConfig(configId)->element); }

// The row is found by the advance the pet has now, not the one it will reach: at advance 5 it
// holds the price of going to 6. The row must exist, since the result is dereferenced unchecked,
// so a pet at the last step must not be passed.
const PetAdvanceConfig& nextStep(const PetItem& pet) {
  const PetConfig& kind = *pet.getConfig();
  return *PetAdvanceManager::getInstence()->getPetAdvanceConfig(kind.form, static_cast<int>(kind.element), pet.advance);
}

int held(int itemId) { return CGlobalPropInfo::GetInstance()->propNum(itemId); }

class PetAdvance : public GrowthTabsTest {};

TEST_F(PetAdvance, AStepOfTwoItemsShowsBothAndSpendsThemAndAFreshLoginAgrees) {
  openTab(veteran(), "Image_jinjie");
  ASSERT_TRUE(isOpen<PetStrengthJinjie>());
  // The front of the carousel is taken to be the team's leader; the assertion on its configuration
  // stops the test if the sample player changes.
  const int petId = hub()->carousel().front();
  const PetItem& leader = pet(petId);
  ASSERT_EQ(leader.config_id, kTeamLeader);
  const PetAdvanceConfig step = nextStep(leader);
  const int stone = elementStoneOf(kTeamLeader);
  ASSERT_EQ(step.prop_id1, kRadiantCrystal);
  ASSERT_EQ(step.prop_id2, stone);
  EXPECT_EQ(textOf("AtlasLabel_propown1"), std::to_string(held(kRadiantCrystal)));
  EXPECT_EQ(textOf("AtlasLabel_propneed2"), std::to_string(step.prop_number2));
  EXPECT_EQ(textOf("AtlasLabel_propown2"), std::to_string(held(stone)));
  EXPECT_EQ(textOf("AtlasLabel_jinbi2_1"), std::to_string(step.gold_coin_use));
  EXPECT_TRUE(widget("Button_jinjie")->isBright());
  shot("pet-advance");

  // Amounts held are noted before the tap, since the checks below compare what was spent.
  const int gold = profile().nGameCoin, crystals = held(kRadiantCrystal), stones = held(stone);
  tap("Button_jinjie");
  EXPECT_EQ(lastSent<pro_pet::CPetAdvance>(game_cmd::CPetAdvance)->pet_id(), petId);
  EXPECT_EQ(pet(petId).advance, step.advance + 1);
  EXPECT_EQ(profile().nGameCoin, gold - step.gold_coin_use);
  EXPECT_EQ(held(kRadiantCrystal), crystals - step.prop_number1);
  EXPECT_EQ(held(stone), stones - step.prop_number2);
  // The tab shows the step after.
  EXPECT_EQ(textOf("AtlasLabel_jinbi2_1"), std::to_string(nextStep(pet(petId)).gold_coin_use));
  expectFreshLoginAgrees();
}

TEST_F(PetAdvance, AShortSecondItemShowsRedAndIsRefused) {
  // One of each element's stone, where the step asks for ten.
  openTab(veteran().with([](sandbox::Player& saved) {
    // Setting all seven kinds makes the second item short whatever the leader's element is, while
    // the crystals, the first item, stay sufficient.
    for (int stone = kFirstElementStone; stone <= kLastElementStone; ++stone) (*saved.mutable_items())[stone] = 1;
  }),
          "Image_jinjie");
  EXPECT_TRUE(isShort("AtlasLabel_propown2"));
  EXPECT_FALSE(isShort("AtlasLabel_propown1"));
  EXPECT_FALSE(widget("Button_jinjie")->isBright());
  tap("Button_jinjie");
  EXPECT_EQ(dialogText(), lang("not_enough_prop"));
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CPetAdvance)));
}

TEST_F(PetAdvance, EachShortfallIsNamedInTheScreensOrderAndNothingIsSent) {
  struct Case {
    const char* name;
    PlayerSetup player;
    const char* text;
  };
  // Each player lacks only what the case names. The second lacks two things at once, and its
  // message shows which test runs first.
  const Case cases[] = {
      {"gold", veteran().withGold(100), "not_enough_gold"},
      // Gold comes before the pet's level.
      {"gold and level", veteran().withGold(100).withPetLevel(10), "not_enough_gold"},
      {"level", veteran().withPetLevel(10), "pet_level_cannot_advance"},
      {"first item", veteran().withItem(kRadiantCrystal, 1), "not_enough_prop"},
  };
  // Every case opens the tab anew with its own player. The button is dimmed but still takes the
  // tap, and answers with the reason.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    openTab(test.player, "Image_jinjie");
    EXPECT_FALSE(widget("Button_jinjie")->isBright());
    tap("Button_jinjie");
    EXPECT_EQ(dialogText(), lang(test.text));
    confirm();
    EXPECT_THAT(sent(), Not(Contains(game_cmd::CPetAdvance)));
  }
}

TEST_F(PetAdvance, AStepOfOneItemHidesTheSecondArea) {
  openTab(veteran(), "Image_jinjie", kFreeKit);
  const PetAdvanceConfig& step = nextStep(pet(firstPetOf(kFreeKit)));
  // A second item id of 0 marks a step that asks for one item only; the panel for the second is
  // then not to be found.
  ASSERT_EQ(step.prop_id2, 0);
  EXPECT_EQ(step.prop_id1, kGrowthCrystal);
  EXPECT_EQ(textOf("AtlasLabel_propneed1"), std::to_string(step.prop_number1));
  EXPECT_EQ(widget("Panel_prop2"), nullptr);
  EXPECT_EQ(widget("Image_prop_1"), nullptr);
  shot("pet-advance-one-item");
}

TEST_F(PetAdvance, APetAtTheLastStepGetsTheOtherPanel) {
  const auto atLastStep = [](int advance) {
    // The inner function runs after atLastStep has returned, so it must hold its own copy of
    // advance.
    return veteran().with([=](sandbox::Player& saved) {
      for (pro_pet::PetInfo& info : *saved.mutable_pets()) info.set_advance(advance);
    });
  };
  openTab(atLastStep(10), "Image_jinjie");
  EXPECT_TRUE(isShown(widget("Panel_bunengjinjie")));
  // The team's pets are at the top of their lines.
  EXPECT_TRUE(isShown(widget("Label_jinhua2")));
  EXPECT_EQ(widget("Label_jinhua"), nullptr);
  EXPECT_FALSE(canTap("Button_jinjie"));
  shot("pet-advance-none-left");

  // This pet is also at advance 10 but gets the other label, unlike the leader, which has no
  // further form.
  choose(firstPetOf(kFreeKit));
  EXPECT_TRUE(isShown(widget("Label_jinhua")));
}

TEST_F(PetAdvance, ARefusedOrUnaskedReplyChangesNothing) {
  openTab(veteran(), "Image_jinjie");
  const int petId = hub()->carousel().front();
  const int gold = profile().nGameCoin;
  server().refuse(game_cmd::CPetAdvance, err_msg::LACK_OF_GOLDCOIN);
  tap("Button_jinjie");
  // Ends the refusal, so that later requests, including those of the fresh login, are answered
  // normally.
  server().behave();
  EXPECT_EQ(pet(petId).advance, 5);
  EXPECT_EQ(profile().nGameCoin, gold);

  // The reply claims success with an advance of 9 and 1 gold, both unlike the present values, so
  // applying it by mistake would show.
  pro_pet::SPetAdvance unasked;
  unasked.set_ret(0);
  unasked.set_advance(9);
  unasked.set_gold_coin(1);
  server().push(game_cmd::SPetAdvance, unasked);
  frame(3);
  EXPECT_EQ(pet(petId).advance, 5);
  EXPECT_EQ(profile().nGameCoin, gold);
  expectFreshLoginAgrees();
}

}  // namespace
