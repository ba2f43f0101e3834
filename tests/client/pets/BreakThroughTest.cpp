/*
 * Covers the tab where a pet breaks through to a higher level for sunstones and gold once its
 * strive is high enough. The tests pair a player at the opening level with either a pet that meets
 * the strive or one that does not, which separates the material checks from the strive check.
 * Prices come from the break table, while the pet's level and the player's goods are read from the
 * local stores after each reply.
 */
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "pets/PetStrengthTuPo.h"
#include "tests/client/pets/GrowthTabsTest.h"
#include "tests/harness/SampleItems.h"

using namespace testing;

namespace {

/// The level at which breaking through opens.
constexpr int kBreakLevel = 70;
/// Grown near the top of strive in the veteran's bag.
constexpr int kBreaker = 6012;
/// Seated first, with four stars: far from the strive that the first break asks.
constexpr int kTeamLeader = 6009;

// Stands exactly on the opening level; the lock test uses one level less, 69, to pin the border
// from both sides.
PlayerSetup breaker() { return veteran().withLevel(kBreakLevel); }

class PetBreakThrough : public GrowthTabsTest {};

TEST_F(PetBreakThrough, TheBreakerSpendsSunstonesAndGoldAndAFreshLoginAgrees) {
  openTab(breaker(), "Image_tupo", kBreaker);
  ASSERT_TRUE(isOpen<PetStrengthTuPo>());
  const int petId = firstPetOf(kBreaker);
  // Rows are numbered by the level they lead to: row 1 prices the break from 0 to 1, and row 2 is
  // shown once level 1 is reached. Here prop_number2 is the gold.
  const tagPetBreak& first = *PetManager::getInstence()->getPetBreak(1);
  EXPECT_EQ(textOf("AtlasLabel_lvneed"), std::to_string(first.strive));
  EXPECT_EQ(textOf("AtlasLabel_propneed1"), std::to_string(first.prop_number1));
  EXPECT_EQ(textOf("AtlasLabel_jinbi2_1"), std::to_string(first.prop_number2));
  // The two life figures must differ, or the tab would be promising a break that gains nothing.
  EXPECT_NE(textOf("Label_life_num_0"), textOf("Label_life_num_2_0"));
  EXPECT_EQ(pet(petId).pet_break_level, 0);
  shot("pet-break-through");

  const int gold = profile().nGameCoin, stones = CGlobalPropInfo::GetInstance()->propNum(kSunstone);
  tap("Button_jinjie");
  EXPECT_EQ(lastSent<pro_pet::CPetBreak>(game_cmd::CPetBreak)->pet_id(), petId);
  EXPECT_EQ(pet(petId).pet_break_level, 1);
  EXPECT_EQ(profile().nGameCoin, gold - first.prop_number2);
  EXPECT_EQ(CGlobalPropInfo::GetInstance()->propNum(kSunstone), stones - first.prop_number1);
  EXPECT_EQ(textOf("AtlasLabel_lvneed"), std::to_string(PetManager::getInstence()->getPetBreak(2)->strive));
  expectFreshLoginAgrees();
}

TEST_F(PetBreakThrough, MaterialsAreTestedBeforeStriveAndNothingIsSent) {
  struct Case {
    const char* name;
    PlayerSetup player;
    int kind;
    std::string text;
  };
  // An empty text stands for the strive message, which is looked up only when the case runs. The
  // third case lacks both sunstones and strive, and hearing about the sunstones proves the order.
  const Case cases[] = {
      {"sunstones", breaker().withItem(kSunstone, 0), kBreaker, "Not enough Sunstone."},
      {"gold", breaker().withGold(10), kBreaker, "Not enough Gold."},
      {"sunstones before strive", breaker().withItem(kSunstone, 0), kTeamLeader, "Not enough Sunstone."},
      {"strive", breaker(), kTeamLeader, ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    openTab(test.player, "Image_tupo", test.kind);
    tap("Button_jinjie");
    EXPECT_EQ(dialogText(), test.text.empty() ? lang("strive_not") : test.text);
    confirm();
    EXPECT_THAT(sent(), Not(Contains(game_cmd::CPetBreak)));
  }
  // The last case left a player with enough gold on screen, so the price is not marked; with 10
  // gold it is.
  EXPECT_FALSE(isShort("AtlasLabel_jinbi_1"));
  openTab(breaker().withGold(10), "Image_tupo", kBreaker);
  EXPECT_TRUE(isShort("AtlasLabel_jinbi_1"));
}

TEST_F(PetBreakThrough, TheTabIsLockedBelowItsLevel) {
  // No tab is named, because the one under test cannot be opened at this level.
  openTab(veteran().withLevel(kBreakLevel - 1), nullptr);
  EXPECT_TRUE(isShown(widget("Image_tupodengji")));
  EXPECT_FALSE(canTap("Image_tupo"));
}

TEST_F(PetBreakThrough, APetAtTheLastBreakLevelCannotPress) {
  openTab(breaker().with([](sandbox::Player& saved) {
    // Level 5 is the last, and only pets of the chosen kind are moved there.
    for (pro_pet::PetInfo& info : *saved.mutable_pets())
      if (info.config_id() == kBreaker) info.set_pet_break_level(5);
  }),
          "Image_tupo", kBreaker);
  EXPECT_TRUE(isShown(widget("Panel_bunengjinjie")));
  // The button may be missing or merely out of reach; either way it cannot be pressed.
  EXPECT_FALSE(widget("Button_jinjie") && canTap("Button_jinjie"));
  shot("pet-break-through-top");
}

TEST_F(PetBreakThrough, ARefusedOrUnaskedReplyChangesNothing) {
  openTab(breaker(), "Image_tupo", kBreaker);
  const int petId = firstPetOf(kBreaker);
  server().refuse(game_cmd::CPetBreak, err_msg::FAILUE);
  tap("Button_jinjie");
  server().behave();
  EXPECT_EQ(pet(petId).pet_break_level, 0);

  // This reply names the right pet and claims success, so nothing but the lack of a waiting
  // request can make the game drop it.
  pro_pet::SPetBreak unasked;
  unasked.set_ret(0);
  unasked.set_pet_id(petId);
  unasked.set_pet_break_level(4);
  server().push(game_cmd::SPetBreak, unasked);
  frame(3);
  EXPECT_EQ(pet(petId).pet_break_level, 0);
  expectFreshLoginAgrees();
}

}  // namespace
