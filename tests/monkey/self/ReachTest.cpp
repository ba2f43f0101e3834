#include <gmock/gmock.h>

#include "data/Config.h"
#include "shell/Channels.h"
#include "tests/monkey/Families.h"
#include "tests/monkey/Monkey.h"

namespace {

/// A seed that is known to reach them all within these steps. The monkey takes the same steps for the same seed, so a change
/// that makes this fail has closed a way that the monkey used to find, or needs a new seed here.
constexpr unsigned kSeed = 600;
constexpr int kSteps = 3000;

TEST(Reach, AVeteranWhoPlaysAtRandomComesToEveryFamilyOfScreens) {
  Game game;
  Config::getInstence()->setSDK_platform(kChannelOwnPayPage);
  game.start(veteran());
  Monkey monkey(game, kSeed);
  monkey.play(kSteps);
  const Reach reach = reachOf(monkey.windowsSeen());
  EXPECT_THAT(reach.missed, testing::IsEmpty()) << "reached " << describe(reach.reached);
}

}  // namespace
