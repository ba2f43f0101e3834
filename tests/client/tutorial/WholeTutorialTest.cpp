#include <algorithm>
#include <set>

#include <fmt/ranges.h>

#include "bag/EquipChooseLayer.h"
#include "bag/EquipStrengthLayer.h"
#include "bag/TeamLayer.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPkOverLayer.h"
#include "battle_view/StoryOverlay.h"
#include "collection/CCFeedShopLayer.h"
#include "common/PetChooseLayer.h"
#include "common/PetDetailLayer.h"
#include "data/PetManager.h"
#include "data/TrainerManager.h"
#include "data/TutorialSteps.h"
#include "engine/core/Clock.h"
#include "hub/CCChampionRoadLayer.h"
#include "hub/MainUIScene.h"
#include "occupation/CCOccupationLayer.h"
#include "pets/PetStrenthPulic.h"
#include "profile/RoleXxLayer.h"
#include "shop/ShopNiudanLayer.h"
#include "stages/CCFBLayer.h"
#include "stages/CCFBMessageLayer.h"
#include "tests/client/login/LoginTest.h"
#include "tests/harness/game/Battles.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "welfare/GiftLayer.h"

using namespace engine;
using namespace testing;

namespace {

/// What a new player does: create a role, then follow the finger, fight the battles it leads into, and where no finger points
/// press the one button that goes on.
class WholeTutorial : public LoginTest {
protected:
  static int step() { return profile().Enum_NewbieGuideIndex; }
  static bool isStepAmong(std::initializer_list<int> among) { return std::ranges::count(among, step()) > 0; }

  /// From the title, through role creation, into the opening battle.
  void createRoleByTaps() {
    openTitle(screen);
    pressStart();
    ASSERT_TRUE(canTap(kConfirmRole)) << "the account already has a role";
    seen.insert("role creation");
    if (!pictures.empty()) shot(pictures + "-1-role-creation");
    tap(kConfirmRole);
    ASSERT_TRUE(advanceUntil([] { return runningBattle() != nullptr; })) << "no opening battle";
  }

  /// Plays on until `done` holds. Fails when nothing moves the game on for half a minute.
  void playUntil(const std::function<bool()>& done) {
    double lastMove = clock::now();
    while (!done() && !HasFailure()) {
      ASSERT_LT(clock::now() - lastMove, 30) << "the tutorial stalls at step " << step();
      if (movedOn()) lastMove = clock::now();
      frame(2);
    }
  }

  void playToTheEnd() {
    createRoleByTaps();
    // The fingers of the opening battle come before the first step.
    const auto isOver = [this] {
      return step() == kGuideFinished && !fingers.empty() && fingers.back() != kGuideFinished && !runningBattle() &&
             !isOpen<CCNewbieGuideLayer>();
    };
    playUntil(isOver);
  }

  std::vector<int> fingers;   ///< The step at each finger that was followed.
  std::vector<int> unguided;  ///< The step at each press that no finger showed.
  std::set<std::string> seen;
  std::string pictures;           ///< The names of the pictures of each screen as it first shows; none when empty.
  engine::Size screen{960, 640};  ///< Where the finger points moves with the screen's width.

private:
  bool movedOn() {
    noteScreens();
    if (isOpen<CCNewbieGuideLayer>()) {
      // A player reads the hint first; by then the window under the finger has popped in.
      advance(kSettleSeconds);
      fingers.push_back(step());
      tapAt(window<CCNewbieGuideLayer>()->getHole().center());
      return true;
    }
    if (const WayOn way = unguidedWayOn(); way.button) {
      advance(kSettleSeconds);
      unguided.push_back(step());
      tap(way.button, way.window);
      return true;
    }
    if (isOpen<StoryOverlay>()) {
      tapStory(*this);
      return true;
    }
    // The opening battle is told by its story and the finger; the stages that the finger enters are fought.
    if (runningBattle() && runningBattle()->m_startType != PKSTART_DEFAULT && !runningBattle()->m_finished) {
      playBattle(*this);
      return true;
    }
    return false;
  }

  struct WayOn {
    const char* button = nullptr;
    Node* window = nullptr;
  };
  /// Where no finger points, the button that goes on.
  WayOn unguidedWayOn() const {
    if (auto* rewards = window<RewardAlert>()) return {"Button_close", rewards};
    if (auto* tasks = window<GiftLayer>(); tasks && isStepAmong({kGuideToEquipment, kGuideCloseSecondTasks}))
      return {"Button_close_0", tasks};
    // After the enhancement the finger waits on the team's close button, and the way back to it is the player's own.
    if (step() == kGuideLeaveTeamAgain) {
      if (auto* forge = window<EquipStrengthLayer>()) return {"Button_qianghua", forge};  // the enhance tab's close button
      if (auto* picker = window<EquipChooseLayer>()) return {"Button_close", picker};
      if (auto* team = window<TeamLayer>()) return {"Button_close", team};
    }
    return {};
  }

  void noteScreens() {
    note<PetDetailLayer>("pet details");
    note<ShopNiudanLayer>("lottery");
    note<TeamLayer>("formation");
    note<PetChooseLayer>("pet picker");
    note<CCFBLayer>("stage map");
    note<CCFBMessageLayer>("stage details");
    note<CCGamePKLayer>("battle");
    note<CCPkOverLayer>("battle result");
    note<GiftLayer>("task window");
    note<EquipChooseLayer>("equipment picker");
    note<EquipStrengthLayer>("forge");
    note<PetStrenthPulic>("growth");
    note<CCChampionRoadLayer>("champion road");
    note<RoleXxLayer>("practice");
    note<CCOccupationLayer>("lands");
    note<CCFeedShopLayer>("food shop");
    note<RewardAlert>("rewards");
  }
  template <class T>
  void note(const std::string& name) {
    if (!isOpen<T>() || !seen.insert(name).second || pictures.empty()) return;
    advance(kSettleSeconds);
    std::string picture = pictures + "-" + std::to_string(seen.size()) + "-" + name;
    std::ranges::replace(picture, ' ', '-');
    shot(picture);
  }
};

std::vector<int> stepsFrom(int first, int last) {
  std::vector<int> steps;
  for (int each = first; each <= last; ++each) steps.push_back(each);
  return steps;
}

/// The narrowest screen, and the desktop's own.
class WholeTutorialOnScreen : public WholeTutorial, public WithParamInterface<engine::Size> {};

TEST_P(WholeTutorialOnScreen, ANewRolePlaysItByTapsAloneAndIsThenANormalPlayer) {
  screen = GetParam();
  if (screen.width == 960) pictures = "tutorial";
  playToTheEnd();

  // Five fingers on the cards of the opening battle, then every step but those that a result screen passes on its way in.
  std::vector<int> expected(5, kGuideFinished);
  for (const auto& [first, last] : {std::pair{kGuideMeetFirstPet, kGuideEnterFirstStage},
                                    {kGuideLeftFirstStage, kGuideClaimFirstTask},
                                    {kGuidePickWearer, kGuideEnhance},
                                    {kGuideToSecondStage, kGuideEnterSecondStage},
                                    {kGuideLeftSecondStage, kGuideClaimSecondTask},
                                    {kGuideToGrowth, kGuideInGrowth}}) {
    std::ranges::copy(stepsFrom(first, last), std::back_inserter(expected));
  }
  EXPECT_EQ(fmt::format("{}", fmt::join(fingers, " ")), fmt::format("{}", fmt::join(expected, " ")));
  // Each task's reward pop-up and the task window, and after the enhancement the forge, the picker and the team.
  EXPECT_THAT(unguided, ElementsAre(kGuideToEquipment, kGuideToEquipment, kGuideLeaveTeamAgain, kGuideLeaveTeamAgain,
                                    kGuideLeaveTeamAgain, kGuideCloseSecondTasks, kGuideCloseSecondTasks));
  EXPECT_THAT(seen, UnorderedElementsAre("role creation", "battle", "pet details", "lottery", "formation", "pet picker",
                                         "stage map", "stage details", "battle result", "task window", "rewards",
                                         "equipment picker", "forge", "growth"));
  EXPECT_EQ(PetManager::getInstence()->my_pets.size(), 3u) << "four pets, one of them devoured by its own kind";

  // Now a normal player: the growth hub closes, the finger is gone and the town's buildings answer an ordinary tap.
  tap("Button_close", window<PetStrenthPulic>());
  EXPECT_FALSE(isOpen<PetStrenthPulic>());
  const auto opens = [this](const char* building, const char* close, const std::function<bool()>& isShown) {
    SCOPED_TRACE(building);
    tapBuilding(building);
    EXPECT_TRUE(isShown());
    EXPECT_FALSE(isOpen<CCNewbieGuideLayer>());
    tap(close);
    advance(kSettleSeconds);
    EXPECT_FALSE(isShown());
  };
  opens("Panel_mx", "Button_tuichu1", [this] { return isOpen<CCFBLayer>(); });
  opens("Panel_ndj", "Button_close", [this] { return isOpen<ShopNiudanLayer>(); });
  opens("Panel_kbs", "Button_close_0", [this] { return isOpen<GiftLayer>(); });
  // Each screen has a picture of its own: both instances run side by side, and one name would show whichever ended last.
  shot(pictures.empty() ? fmt::format("tutorial-after-{}", screen.width) : pictures + "-after");
  expectFreshLoginAgrees();
  EXPECT_FALSE(runningBattle());
  EXPECT_EQ(step(), kGuideFinished);
}

INSTANTIATE_TEST_SUITE_P(, WholeTutorialOnScreen, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         [](const TestParamInfo<engine::Size>& size) {
                           return fmt::format("{}by{}", size.param.width, size.param.height);
                         });

// The trainer's practice is a tutorial of its own, which the champion road starts once the player has reached its level.
TEST_F(WholeTutorial, ThePracticeTutorialLeadsByTapsThroughTheTrainerAndTheLands) {
  start(newcomer().withLevel(19));
  pictures = "practice-tutorial";
  tapBuilding("Panel_bqt");
  playUntil([this] { return step() == kGuideFinished && !fingers.empty() && !isOpen<CCNewbieGuideLayer>(); });

  // The last finger points at the train button, with the tutorial over.
  std::vector<int> expected = stepsFrom(kGuideToPractice, kGuideTrain);
  expected.push_back(kGuideFinished);
  EXPECT_EQ(fmt::format("{}", fmt::join(fingers, " ")), fmt::format("{}", fmt::join(expected, " ")));
  EXPECT_THAT(unguided, IsEmpty());
  EXPECT_THAT(seen, UnorderedElementsAre("champion road", "practice", "lands", "food shop", "rewards"));
  EXPECT_TRUE(isOpen<RoleXxLayer>());

  // The shop's pack has paid for the training that the last finger led to.
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }));
  EXPECT_FALSE(isOpen<UIDialogLayer>()) << "the training was refused";
  EXPECT_EQ(TrainerManager::GetInstence()->getCurTrainLv(), 1);
  expectFreshLoginAgrees();
}

// So is a pet's cultivation, which its tab's first visit starts with a gift of tonics.
TEST_F(WholeTutorial, TheCultivationTutorialLeadsByTapsFromTheGiftToAKeptRoll) {
  start(newcomer().withLevel(40));
  tapBuilding("Panel_cwqh");
  tap("Image_peiyang");
  playUntil([this] { return step() == kGuideFinished && !fingers.empty() && !isOpen<CCNewbieGuideLayer>(); });
  EXPECT_THAT(fingers, ElementsAre(kGuideTryCultivation, kGuideConfirmCultivation));
  EXPECT_THAT(unguided, IsEmpty());
  expectFreshLoginAgrees();
}

/// A new player who quits at a step and comes back. Only the opening battle is played again, up to the first pet; once the
/// player owns a pet, the login hands over to the town with the tutorial finished.
class TutorialLeft : public WholeTutorial, public WithParamInterface<int> {
public:
  /// The step of the opening battle, which the login has set and the first pet ends.
  static constexpr int kInOpeningBattle = kGuideFinished;
};

TEST_P(TutorialLeft, AndResumedAfterARestart) {
  const int leftAt = GetParam();
  createRoleByTaps();
  if (leftAt == kInOpeningBattle) {
    ASSERT_TRUE(advanceUntil([this] { return isOpen<StoryOverlay>(); }));
  } else {
    playUntil([leftAt] { return step() == leftAt; });
  }
  const std::size_t pets = PetManager::getInstence()->my_pets.size();

  launch();
  logIn();
  EXPECT_EQ(PetManager::getInstence()->my_pets.size(), pets);
  if (leftAt == kInOpeningBattle) {
    ASSERT_TRUE(runningBattle()) << "the opening battle starts again";
    EXPECT_EQ(runningBattle()->m_startType, PKSTART_DEFAULT);
    playUntil([] { return step() == kGuideMeetFirstPet; });
    EXPECT_TRUE(isOpen<PetDetailLayer>());
    return;
  }
  EXPECT_FALSE(runningBattle());
  EXPECT_EQ(step(), kGuideFinished);
  EXPECT_FALSE(isOpen<CCNewbieGuideLayer>());
  tapBuilding("Panel_mx");
  EXPECT_TRUE(isOpen<CCFBLayer>());
  EXPECT_FALSE(isOpen<CCNewbieGuideLayer>());
  expectFreshLoginAgrees();
}

// In the opening battle (before the first pet), and then in each stretch of the tutorial: the first pet's details, the
// capsule machine, the formation, the stage map, the result screen, the task window, the forge, the second stage and the
// growth hub.
INSTANTIATE_TEST_SUITE_P(AtEachStretch, TutorialLeft,
                         Values(TutorialLeft::kInOpeningBattle, kGuideMeetFirstPet, kGuideInLottery, kGuidePickFirstPet,
                                kGuideInFirstStage, kGuideLeftFirstStage, kGuideClaimFirstTask, kGuideEnhance,
                                kGuideInSecondStage, kGuideClaimSecondTask, kGuideInGrowth));

/// The practice after a restart: the champion road starts it again for as long as the player holds no land, has no potential
/// and has not trained.
class PracticeLeft : public WholeTutorial, public WithParamInterface<std::pair<int, bool>> {};

TEST_P(PracticeLeft, AndStartedAgainUntilALandIsHeld) {
  const auto [leftAt, startsAgain] = GetParam();
  start(newcomer().withLevel(19));
  tapBuilding("Panel_bqt");
  playUntil([leftAt] { return step() == leftAt; });

  launch();
  logIn();
  EXPECT_EQ(step(), kGuideFinished);
  EXPECT_FALSE(isOpen<CCNewbieGuideLayer>());
  tapBuilding("Panel_bqt");
  EXPECT_TRUE(isOpen<CCChampionRoadLayer>());
  EXPECT_EQ(isOpen<CCNewbieGuideLayer>(), startsAgain);
  EXPECT_EQ(step(), startsAgain ? kGuideToPractice : kGuideFinished);
  expectFreshLoginAgrees();
}

// In the practice screen, in the lands and on the free plot, before it is occupied; then on the way back, in the shop and at
// the train button.
INSTANTIATE_TEST_SUITE_P(AtEachStretch, PracticeLeft,
                         Values(std::pair{kGuideToTerritory, true}, std::pair{kGuideToFreePlot, true},
                                std::pair{kGuideOccupyPlot, true}, std::pair{kGuideLeavePlot, false},
                                std::pair{kGuideHarvest, false}, std::pair{kGuideTrain, false}));

}  // namespace
