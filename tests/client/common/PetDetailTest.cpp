/*
 * Opens the pet details window in the game harness and checks what it shows against the pet, skill
 * and team managers. A test starts a prepared player, opens the window for an owned pet or a
 * handbook entry, lets it settle, then taps widgets by name and reads labels, colours and
 * positions. Expected values are mostly computed from the managers' data, so the tests follow the
 * game's tables more than fixed numbers. The fixture fetches the window anew on each call, so its
 * helpers need the window to be open.
 */
#include <map>

#include "common/PetDetailLayer.h"
#include "common/PetDetailRows.h"
#include "data/Config.h"
#include "data/PetManager.h"
#include "data/SkillManager.h"
#include "data/TeamManager.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "hub/Doors.h"
#include "pets/PetStrenthPulic.h"
#include "tests/harness/SampleItems.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/DiaoLuoLayer.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Color kGreyName{122, 122, 122};
constexpr Color kActiveTrait{255, 237, 116};
constexpr Color kInactiveTrait{158, 158, 158};

PetManager& pets() { return *PetManager::getInstence(); }

// Ids come in the iteration order of my_pets. The arrow test takes that order for the window's
// own: the front id must have no left neighbour and the back id no right one.
std::vector<int> ownedIds() {
  std::vector<int> ids;
  for (const auto& [id, pet] : pets().my_pets) ids.push_back(id);
  return ids;
}

// Gives 0 when the player owns no pet of that kind. The caller hands the result straight to open,
// so the prepared player must own one.
int firstPetOfKind(int configId) {
  for (const auto& [id, pet] : pets().my_pets) {
    if (pet.config_id == configId) return id;
  }
  return 0;
}

class PetDetails : public GameTest {
protected:
  PetDetailLayer* details() const { return window<PetDetailLayer>(); }
  // Also used while the window is already open, to switch it to another pet. The wait lets the
  // window finish opening before anything in it is read or tapped.
  void open(int petId) {
    openFeature(Feature::PetDetails, petId);
    settle();
  }
  void settle() { advance(0.4); }
  int shownId() const { return details()->shownPet()->pet_id; }

  template <class Row>
  std::vector<Row*> rows() const {
    // Searches beneath the scroll box alone and keeps children of the one row type. The tests
    // index the result from the top row down.
    return all<Row>(details()->find("ScrollView_box"));
  }
  /// A hidden widget's middle: a tap there must reach nothing of it.
  Vec2 middleOfHidden(const char* name) const { return centerOf(details()->find(name)); }
};

TEST_F(PetDetails, ArrowsStepThroughEveryOwnedPetByIdAndKeepTheTab) {
  start(veteran());
  const std::vector<int> ids = ownedIds();
  open(ids.front());
  shot("pet-details");
  EXPECT_FALSE(canTap("Image_left1"));
  EXPECT_TRUE(canTap("Image_right1"));

  tap("CheckBox_zuhe");
  tap("CheckBox_zuhe");  // the chosen tab cannot be turned off
  EXPECT_EQ(details()->getCurrentTab(), PetDetailLayer::kTabGroups);
  EXPECT_TRUE(dynamic_cast<CheckBox*>(widget("CheckBox_zuhe"))->getSelectedState());
  tap("Image_right1");
  EXPECT_EQ(shownId(), ids[1]);
  EXPECT_EQ(details()->getCurrentTab(), PetDetailLayer::kTabGroups);
  EXPECT_FALSE(rows<zuheCell>().empty()) << "the tab's list follows the pet";
  tap("Image_left1");
  EXPECT_EQ(shownId(), ids[0]);

  // The window is still open on the first pet here. The single close below must then be enough, so
  // opening it for another pet may not leave a second window behind.
  open(ids.back());
  EXPECT_TRUE(canTap("Image_left1"));
  EXPECT_FALSE(canTap("Image_right1"));
  tap("Button_close");
  EXPECT_FALSE(isOpen<PetDetailLayer>());
  expectFreshLoginAgrees();
}

TEST_F(PetDetails, TheHubsPictureOpensThemAndStrengthenLeadsBackOnTheShownPet) {
  start(veteran());
  tapBuilding("Panel_cwqh");
  // The pointer is kept across the whole trip, so that the comparison at the end proves that the
  // same hub came back with a new selection, not a fresh one.
  auto* hub = findWindow<PetStrenthPulic>(PetStrenthPulic::kTag);
  ASSERT_TRUE(hub);
  const int chosen = hub->getSelectedPet()->pet_id;
  tap("Button_38");
  ASSERT_TRUE(isOpen<PetDetailLayer>());
  EXPECT_EQ(shownId(), chosen);

  tap("CheckBox_jineng");
  // The hub may have chosen the last pet, which has no right neighbour; then the step goes left.
  // Either way the player needs at least two pets.
  tap(canTap("Image_right1") ? "Image_right1" : "Image_left1");
  const int stepped = shownId();
  EXPECT_NE(stepped, chosen);
  EXPECT_EQ(details()->getCurrentTab(), PetDetailLayer::kTabSkills);
  tap("Button_qianghua");
  EXPECT_FALSE(isOpen<PetDetailLayer>());
  ASSERT_EQ(findWindow<PetStrenthPulic>(PetStrenthPulic::kTag), hub);
  EXPECT_EQ(hub->getSelectedPet()->pet_id, stepped);
  expectFreshLoginAgrees();
}

TEST_F(PetDetails, ASinglePetHasNoArrows) {
  // Keeps the first pet and deletes the rest: with three pets, two are removed from index 1 on.
  start(newcomer().with([](sandbox::Player& player) { player.mutable_pets()->DeleteSubrange(1, player.pets_size() - 1); }));
  ASSERT_EQ(pets().my_pets.size(), 1u);
  open(ownedIds().front());
  EXPECT_FALSE(canTap("Image_left1"));
  EXPECT_FALSE(canTap("Image_right1"));
}

TEST_F(PetDetails, TheHeaderMeasuresStriveAgainstTheNextStarAndSixStarsAgainstTheLast) {
  start(veteran());
  std::map<bool, int> petBySixStars;  // one pet below six stars, and one at six
  // emplace keeps the first pet found for each key and ignores later ones. A pet of five stars
  // lands under false, one of six under true, and the size check below makes sure that both kinds
  // were found.
  for (const auto& [id, pet] : pets().my_pets) petBySixStars.emplace(pet.getStar() > 5, id);
  ASSERT_EQ(petBySixStars.size(), 2u);
  for (const auto& [sixStars, id] : petBySixStars) {
    SCOPED_TRACE(sixStars);
    PetItem& pet = pets().my_pets.at(id);
    open(id);
    EXPECT_EQ(textOf("AtlasLabel_36"), std::to_string(pet.level));
    EXPECT_EQ(textOf("Label_exp"), std::to_string(pet.exp) + "/" + std::to_string(pets().getPetExpByLevel(pet.level)));
    // A pet of three stars is measured against the strive for star four. One of six stars has no
    // next star, so it is measured against the last star instead of asking for a seventh.
    const int threshold = pets().getStrive(sixStars ? kMaxPetStar : pet.getStar() + 1);
    EXPECT_EQ(textOf("Label_nulizhi"), std::to_string(pet.strive) + "/" + std::to_string(threshold));
    EXPECT_EQ(textOf("AtlasLabel_zhandouli"), std::to_string(pet.getFightPower()));
  }
}

TEST_F(PetDetails, AnEvolvingPetShowsTheSkillsOfItsHighestFormWithItsOwnFirst) {
  start(veteran());
  open(firstPetOfKind(kWickpaw));
  tap("CheckBox_jineng");
  shot("pet-details-skills");
  const std::vector<skillcell*> shown = rows<skillcell>();
  ASSERT_EQ(shown.size(), 3u);
  // The expected skills come from the top form of the pet's evolution family, not from the pet's
  // own config, which knows less than the window shows.
  const int family = pets().getPetConfig(kWickpaw)->evolve_group_id;
  const PetConfig* top = pets().findPetConfig(family, pets().findHighstForm(family));
  const auto nameOf = [](int skill) { return SkillManager::getInstence()->getSkillConfig(skill)->skill_name; };
  EXPECT_EQ(shown[0]->nameLabel()->getStringValue(), nameOf(top->final_skill));
  EXPECT_EQ(shown[1]->nameLabel()->getStringValue(), nameOf(top->skill1));
  EXPECT_EQ(shown[1]->nameLabel()->getColor(), kWhite) << "the pet has it";
  EXPECT_EQ(shown[2]->nameLabel()->getStringValue(), nameOf(top->skill2));
  EXPECT_EQ(shown[2]->nameLabel()->getColor(), kGreyName) << "only the highest form has it";
  // Y grows upwards, so the greater value is the higher row: the skill that the pet has stands
  // above the one it still lacks.
  EXPECT_GT(shown[1]->getPositionY(), shown[2]->getPositionY());
}

TEST_F(PetDetails, TraitsLightUpToThePetsAdvance) {
  start(veteran());
  const PetItem& pet = pets().my_pets.begin()->second;
  // With an advance of 0 a window that lights no trait at all would pass, so the chosen pet must
  // have at least one.
  ASSERT_GT(pet.advance, 0);
  open(pet.pet_id);
  tap("CheckBox_texing");
  shot("pet-details-traits");
  const std::vector<texingCell*> shown = rows<texingCell>();
  ASSERT_EQ(int(shown.size()), Config::getInstence()->getConstDataInt("max_specially"));
  for (int step = 1; step <= int(shown.size()); ++step) {
    // Rows count from 0 and steps from 1. With an advance of 2, rows 0 and 1 are in the active
    // colour and the rest in the inactive one.
    EXPECT_EQ(shown[step - 1]->textLabel()->getColor(), step <= pet.advance ? kActiveTrait : kInactiveTrait) << step;
  }
}

TEST_F(PetDetails, AGroupsPetsAreLitOnlyWhenTheTeamHoldsThemAtItsLimits) {
  start(newcomer());
  const PetItem* seated = TeamManager::getInstence()->members[1].pet;
  ASSERT_TRUE(seated);
  open(seated->pet_id);
  tap("CheckBox_zuhe");
  shot("pet-details-groups");
  const std::vector<zuheCell*> shown = rows<zuheCell>();
  ASSERT_EQ(shown.size(), 2u);
  const PetConfig* config = seated->getConfig();
  for (std::size_t n = 0; n < shown.size(); ++n) {
    bool met[5];
    const int group = config->combinations()[n];
    // Fills five flags, one for each possible pet of the group, telling whether the team meets
    // that pet's condition.
    TeamManager::getInstence()->isGroupWork(group, met[0], met[1], met[2], met[3], met[4]);
    std::vector<bool> lit;
    for (const auto& child : shown[n]->getChildren()) {
      // A pet's picture is an image that has children of its own; plain images and labels in the
      // row are skipped. Grey means that the condition is not met.
      if (dynamic_cast<ImageView*>(child.get()) && !child->getChildren().empty()) lit.push_back(!child->isGrey());
    }
    // Compares as many flags as the row has pictures: a group of three uses met[0] to met[2] and
    // ignores the other two. More than five pictures would read past the array.
    EXPECT_EQ(lit, std::vector<bool>(met, met + lit.size())) << group;
  }
  // The first group needs the first forms that the newcomer seats; the second a higher form.
  EXPECT_FALSE(shown[0]->getChildren().empty());
  // Rows hang from the top of the scrolled area, 195 apart, with the first 97 below the edge. At a
  // height of 600 they would stand at 503 and 308.
  const float height = dynamic_cast<ScrollView*>(details()->find("ScrollView_box"))->getInnerContainerSize().height;
  EXPECT_EQ(shown[0]->getPositionY(), height - 97);
  EXPECT_EQ(shown[1]->getPositionY(), height - 195 - 97);
}

TEST_F(PetDetails, AHandbookEntryShowsItsGradesAndOffersActivationOnly) {
  start(veteran());
  // The 3, 1 and 5 are the grades counted in the three rows below. The false offers activation;
  // the recall test passes true and gets the recall button instead.
  PetDetailLayer::showTujianDetail(kWickpaw, 0, 3, 1, 5, false, 3);
  settle();
  shot("pet-details-handbook");
  for (const auto& [row, count] : {std::pair{"Panel_shengming_0", 3}, {"Panel_gongji_0", 1}, {"Panel_shudu_0", 5}}) {
    int shownMarks = 0;
    // The row holds other children too, so a mark is counted only if it is shown and its tag lies
    // above 1500.
    for (const auto& mark : widget(row)->getChildren()) shownMarks += isShown(mark.get()) && mark->getTag() > 1500;
    EXPECT_EQ(shownMarks, count) << row;
  }
  EXPECT_TRUE(canTap("Button_qianghua_0"));
  EXPECT_FALSE(widget("Button_zhaohui"));
  EXPECT_FALSE(widget("Image_left1") || widget("Image_right1"));
  EXPECT_TRUE(widget("Image_type_2"));

  // The owned pet's buttons lie hidden under the entry, and take no touch.
  forgetLog();
  tapAt(middleOfHidden("Button_qianghua"));
  tapAt(middleOfHidden("Button_nulizhi"));
  EXPECT_TRUE(isOpen<PetDetailLayer>());
  EXPECT_FALSE(isOpen<DiaoLuoLayer>());
  EXPECT_THAT(logText(), Not(HasSubstr("goto strength view")));

  tap("CheckBox_texing");
  // The entry stands for a kind of pet and not for an owned one, so no advance lights its traits,
  // although the veteran has a pet of this family.
  for (const texingCell* row : rows<texingCell>()) EXPECT_EQ(row->textLabel()->getColor(), kInactiveTrait);
}

TEST_F(PetDetails, RecallIsRefusedOutsideTheRecallableRangeAndForAFamilyAlreadyOwned) {
  start(veteran());
  allowMissing("pet0");
  struct Case {
    int configId;
    const char* message;
  };
  // The first two ids fail on the range, the third on ownership. The separate messages show which
  // of the two checks refused.
  for (const Case each : {Case{6000, "Pet_not_recall"}, Case{6500, "Pet_not_recall"}, Case{kWickpaw, "Pet_not_recall_havepet"}}) {
    SCOPED_TRACE(each.configId);
    PetDetailLayer::showTujianDetail(each.configId, 0, 1, 1, 1, true, 2);
    settle();
    EXPECT_FALSE(widget("Button_qianghua_0"));
    tap("Button_zhaohui");
    EXPECT_EQ(dialogText(), lang(each.message));
    confirm();
  }
}

TEST_F(PetDetails, AnOwnedPetsButtonsLeadOnAndTheHandbookButtonsAreDeaf) {
  start(veteran());
  const int petId = ownedIds().front();
  open(petId);
  tapAt(middleOfHidden("Button_zhaohui"));
  tapAt(middleOfHidden("Button_qianghua_0"));
  EXPECT_EQ(dialogText(), "") << "neither the recall nor the activation answered";

  tap("Button_nulizhi");
  EXPECT_TRUE(isOpen<DiaoLuoLayer>());
  // The details window beneath has a Button_close as well, so the search is limited to the upper
  // window.
  tap("Button_close", window<DiaoLuoLayer>());

  forgetLog();
  tap("Button_qianghua");
  EXPECT_FALSE(isOpen<PetDetailLayer>());
  EXPECT_THAT(logText(), HasSubstr("goto strength view !"));
}

TEST_F(PetDetails, TheFirstPetsDetailsCloseOnTouchDownAndPointAtTheCapsuleMachine) {
  start(newcomer());
  profile().Enum_NewbieGuideIndex = kGuideMeetFirstPet;
  open(ownedIds().front());
  // Presses without letting go: a full tap could not tell closing on touch down from closing on
  // release. The finger is lifted only after the checks, when the window is gone.
  press(centerOf(widget("Button_close")));
  advance(0.4);
  EXPECT_FALSE(isOpen<PetDetailLayer>());
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideToLottery);
  EXPECT_TRUE(isOpen<CCNewbieGuideLayer>());
  release();
}

}  // namespace
