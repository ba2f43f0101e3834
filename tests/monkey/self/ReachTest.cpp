#include <gmock/gmock.h>

#include "data/GlobalUserInfo.h"
#include "data/TutorialSteps.h"
#include "shell/Channels.h"
#include "tests/monkey/Families.h"
#include "tests/monkey/Monkey.h"

namespace {

/// A player, a seed that is known to reach these families within these steps, and the families. The monkey takes the same
/// steps for the same seed, so a change that makes a row fail has closed a way that the monkey used to find, or needs a new
/// seed here.
struct Walk {
  const char* name;
  PlayerSetup (*player)();
  unsigned seed;
  int steps;
  /// Empty for all of them.
  std::vector<std::string> families;
  bool finishesTheTutorial = false;
  /// Screens that only a script or a rare state leads to, which a change to the monkey could lose without losing a family.
  std::vector<std::string> screens = {};
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

/// The feeding screen opens from a script, and its star's pop-up after a feeding of a pet that gains a star by it; so does the
/// area overview, whose map and land pop-ups follow by taps. An item's tip shows while a finger stays on the item.
const std::vector<std::string> kVeteransRareScreens = {"CCFeedLayer",   "PetStrengthSuccess",  "CCOccAreaLayer",
                                                       "CCOccMinLayer", "CCOccMyLandMinLayer", "CCOccOtherLandMinLayer",
                                                       "QorTip"};

const Walk kWalks[] = {
    {"Veteran", veteran, 688, 5000, {}, false, kVeteransRareScreens},
    // Through the tutorial: its formation, lottery, task window, first stage and battle.
    {"NewRole", emptyRole, 801, 2000, {"hub", "stages", "battle", "team", "shop", "welfare"}, true},
    {"Newcomer", newcomer, 803, 3000, {"hub", "stages", "battle", "bag", "team", "shop", "collection", "mail", "chat"}},
};

class MonkeyReach : public testing::TestWithParam<Walk> {};

TEST_P(MonkeyReach, APlayerWhoPlaysAtRandomComesToTheFamiliesOfScreens) {
  const Walk& walk = GetParam();
  Game game;
  game.setChannel(kChannelOwnPayPage);
  game.start(walk.player());
  Monkey monkey(game, walk.seed);
  monkey.play(walk.steps);
  const Reach reach = reachOf(monkey.windowsSeen());
  if (walk.families.empty()) {
    EXPECT_THAT(reach.missed, testing::IsEmpty()) << "reached " << describe(reach.reached);
  } else {
    EXPECT_THAT(reach.reached, testing::IsSupersetOf(walk.families)) << "reached " << describe(reach.reached);
  }
  EXPECT_THAT(monkey.windowsSeen(), testing::IsSupersetOf(walk.screens)) << "saw " << describe(monkey.windowsSeen());
  if (walk.finishesTheTutorial) {
    EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideFinished);
  }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyReach, testing::ValuesIn(kWalks), testing::PrintToStringParamName());

}  // namespace
