/*
 * Plays the hub's devour tab, where a pet gains strive by eating free pets of its line. A test
 * opens the hub as a prepared player, reads the food that the tab has chosen by itself, presses
 * the devour button and compares the request, the client's pet store, the carousel and the labels
 * with what the meal should give. The picker can replace the choice before the press. Food ids are
 * copied before a press, because a successful reply takes the eaten pets out of the store and
 * changes the tab's list.
 */
#include "data/GlobalUserInfo.h"
#include "data/TutorialSteps.h"
#include "hub/RollBackgroundLayer.h"
#include "pets/PetStrengthTunshi.h"
#include "pets/PetTempLayer.h"
#include "tests/client/pets/GrowthTabsTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/cells/PetCells.h"

using namespace testing;

namespace {

/// Seated first in the veteran's team, with four stars; two free pets of its line, of forms 1 and 2, can be eaten.
constexpr int kTeamLeader = 6009;
constexpr int kLeadersFirstForm = 6007;
constexpr int kLeadersSecondForm = 6008;
/// Of another line.
constexpr int kOtherLine = 6001;
/// Grown near the top of strive.
constexpr int kBreaker = 6012;

class PetDevour : public GrowthTabsTest {
protected:
  PetStrengthTunshi* tab() const { return window<PetStrengthTunshi>(); }
  // Turns pet ids into their kinds, in the same order. The lookup throws for an id that has left
  // the store, so this suits food that is still uneaten.
  std::vector<int> configsOf(const std::vector<int>& petIds) const {
    std::vector<int> kinds;
    for (const int id : petIds) kinds.push_back(pet(id).config_id);
    return kinds;
  }
};

TEST_F(PetDevour, TheHubOpensOnItAndTheWeakestAreEatenAndAFreshLoginAgrees) {
  openTab(veteran(), nullptr);
  ASSERT_NE(tab(), nullptr);
  const int petId = hub()->carousel().front();
  ASSERT_EQ(pet(petId).config_id, kTeamLeader);
  EXPECT_THAT(configsOf(tab()->food()), ElementsAre(kLeadersFirstForm, kLeadersSecondForm));
  // The star labels hold one digit character per star: four for the stars now, five for the next
  // step.
  EXPECT_EQ(textOf("AtlasLabel_star"), "0000");
  EXPECT_EQ(textOf("AtlasLabel_star2"), "00000");
  EXPECT_EQ(textOf("Label_nulizhi"), "7/15");
  // What each food pet brings: its strive and its form.
  EXPECT_EQ(textOf("AtlasLabel_nulizhiplus", widget(PetStrengthTunshi::kFirstFoodSlotTag)), "1");
  EXPECT_EQ(textOf("AtlasLabel_nulizhiplus", widget(PetStrengthTunshi::kFirstFoodSlotTag + 1)), "2");
  shot("pet-devour");

  const std::vector<int> food = tab()->food();
  const size_t pets = hub()->carousel().size();
  tap("Button_chuanshou");
  const auto request = lastSent<pro_pet::CPetDevour>(game_cmd::CPetDevour);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->pet_id(), petId);
  EXPECT_THAT(request->other_pets(), ElementsAreArray(food));
  // The leader starts at 7 and gains 1 from the first form and 2 from the second, which gives the
  // 10 of 15 shown below.
  EXPECT_EQ(pet(petId).strive, 7 + 1 + 2);
  for (const int eaten : food) EXPECT_FALSE(PetManager::getInstence()->my_pets.contains(eaten));
  EXPECT_EQ(hub()->carousel().size(), pets - 2);
  // No other free pet of the line is left, so the list runs empty and the button goes dull.
  EXPECT_THAT(tab()->food(), IsEmpty());
  EXPECT_FALSE(widget("Button_chuanshou")->isBright());
  EXPECT_EQ(textOf("Label_nulizhi"), "10/15");
  expectFreshLoginAgrees();
}

TEST_F(PetDevour, ThePickerChoosesTheFoodAndTheListChangesUnderIt) {
  // The added pet is at level 1, so the tab chooses three by itself: two of the first form, then
  // the one of the second.
  openTab(withFreePet(veteran(), kLeadersFirstForm), nullptr);
  ASSERT_EQ(tab()->food().size(), 3u);
  tapAt(centerOf(widget(PetStrengthTunshi::kFirstFoodSlotTag)));
  ASSERT_TRUE(isOpen<PetTempLayer>());
  frame(4);
  std::vector<PetTempCell*> cells = all<PetTempCell>(window<PetTempLayer>());
  ASSERT_EQ(cells.size(), 3u);
  tap(cells[2]);
  shot("pet-devour-picker");
  tap("Button_Sell");
  EXPECT_FALSE(isOpen<PetTempLayer>());
  // One tapped cell leaves one pet, so the picker's choice replaces the tab's three instead of
  // adding to them.
  EXPECT_THAT(configsOf(tab()->food()), ElementsAre(kLeadersSecondForm));

  tap("Button_chuanshou");
  // The two left are chosen again at once, and the picker lists only them.
  EXPECT_THAT(configsOf(tab()->food()), ElementsAre(kLeadersFirstForm, kLeadersFirstForm));
  tapAt(centerOf(widget(PetStrengthTunshi::kFirstFoodSlotTag)));
  frame(4);
  EXPECT_EQ(all<PetTempCell>(window<PetTempLayer>()).size(), 2u);
  // The button is looked up inside the picker, because the hub has one of the same name. Unlike
  // "Button_Sell", it leaves the choice as it was.
  tap("Button_close", window<PetTempLayer>());
  EXPECT_THAT(configsOf(tab()->food()), ElementsAre(kLeadersFirstForm, kLeadersFirstForm));
  expectFreshLoginAgrees();
}

TEST_F(PetDevour, OnlyFreePetsOfTheLineAreOfferedWeakestFirst) {
  PlayerSetup player = veteran();
  player = withFreePet(player, kLeadersFirstForm, [](pro_pet::PetInfo& info) { info.set_level(10); });
  player = withFreePet(player, kLeadersFirstForm, [](pro_pet::PetInfo& info) { info.set_strive(3); });
  player = withFreePet(player, kLeadersFirstForm, [](pro_pet::PetInfo& info) { info.set_is_locked(true); });
  player = withFreePet(player, kLeadersFirstForm, [](pro_pet::PetInfo& info) { info.set_status(pet_borrow); });
  player = withFreePet(player, kLeadersFirstForm, [](pro_pet::PetInfo& info) { info.set_advance(1); });
  openTab(player, nullptr);

  const std::vector<int> food = tab()->food();
  // Seven free pets of the line are held, the veteran's two and the five added. The locked, the
  // borrowed and the advanced one are left out, which leaves four.
  ASSERT_EQ(food.size(), 4u);
  // Form weighs before strive, and strive before level: the pet with strive 3 is only at level 1,
  // yet it follows those at levels 10 and 25 and still precedes the second form.
  EXPECT_THAT(configsOf(food), ElementsAre(kLeadersFirstForm, kLeadersFirstForm, kLeadersFirstForm, kLeadersSecondForm));
  EXPECT_EQ(pet(food[0]).level, 10);
  EXPECT_EQ(pet(food[1]).level, 25);
  EXPECT_EQ(pet(food[2]).strive, 3);
  for (const int id : food) EXPECT_NE(pet(id).config_id, kOtherLine);
}

TEST_F(PetDevour, APetAtTheCapOrAtSixStarsShowsItsLimit) {
  const int cap = 71;
  openTab(veteran().with([](sandbox::Player& saved) {
    for (pro_pet::PetInfo& info : *saved.mutable_pets())
      if (info.config_id() == kBreaker) info.set_strive(40);
  }),
          nullptr, kBreaker);
  // At six stars there is no further step, so the labels for now and next read the same, for the
  // stars and for life alike.
  EXPECT_EQ(textOf("AtlasLabel_star"), "000000");
  EXPECT_EQ(textOf("AtlasLabel_star2"), "000000");
  EXPECT_EQ(textOf("Label_nulizhi"), "40/" + std::to_string(cap));
  EXPECT_EQ(textOf("Label_life_num"), textOf("Label_life_num_2"));

  // This writes to the client's store directly, and choosing the pet again makes the tab redraw at
  // 71 of 71. The panel for a full pet then stands where the devour button was.
  pet(firstPetOf(kBreaker)).strive = cap;
  hub()->setSelectPet(firstPetOf(kBreaker));
  EXPECT_TRUE(isShown(widget("Panel_not_tunshi")));
  EXPECT_EQ(widget("Button_chuanshou"), nullptr);
  shot("pet-devour-full");
}

TEST_F(PetDevour, TheTutorialsPressSendsOnceWhenItGoesDown) {
  start(veteran());
  profile().Enum_NewbieGuideIndex = kGuideToGrowth;
  // Where the lesson before it ends: the town opens the hub and the finger points at the devour button.
  window<RollBackgroundLayer>()->OpenQianghua();
  advance(kSettleSeconds);
  const CCNewbieGuideLayer* guide = window<CCNewbieGuideLayer>();
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->getHole().contains(centerOf(widget("Button_chuanshou"))));
  // Clears what opening the hub has sent, so that the counts below start from zero.
  forgetSent();

  // Press and release are separate steps: the count between them shows that going down sends, the
  // count after them that letting go does not send again.
  press(centerOf(widget("Button_chuanshou")));
  EXPECT_EQ(count(sent(), game_cmd::CPetDevour), 1);
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideFinished);
  release();
  advance(kSettleSeconds);
  EXPECT_EQ(count(sent(), game_cmd::CPetDevour), 1);
  EXPECT_FALSE(isOpen<CCNewbieGuideLayer>());
}

TEST_F(PetDevour, ARefusedReplyKeepsTheFood) {
  openTab(veteran(), nullptr);
  const std::vector<int> food = tab()->food();
  server().refuse(game_cmd::CPetDevour, err_msg::ERROR_DEVOUR_PET_ID);
  tap("Button_chuanshou");
  server().behave();
  // The list keeps its ids and their order, and the pets on it stay in the store.
  EXPECT_EQ(tab()->food(), food);
  for (const int id : food) EXPECT_TRUE(PetManager::getInstence()->my_pets.contains(id));
  expectFreshLoginAgrees();
}

}  // namespace
