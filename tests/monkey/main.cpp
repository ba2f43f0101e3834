#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "data/BagRules.h"
#include "data/EquipRules.h"
#include "data/GlobalUserInfo.h"
#include "data/ItemIds.h"
#include "data/PetManager.h"
#include "engine/core/Clock.h"
#include "shell/Channels.h"
#include "tests/monkey/Families.h"
#include "tests/monkey/Monkey.h"
#include "tests/monkey/Trail.h"

namespace {

/// Each starts afresh after this many steps, so that the first hour of the game is played often.
constexpr int kStepsInOneLife = 2000;
/// Each life starts a day later than the last, so that every activity of the weekly calendar comes in turn.
constexpr int kDaysInAWeek = 7;
constexpr std::int64_t kSecondsInADay = 24 * 60 * 60;

/// A veteran who has what the veteran lacks for the last few ways of the game: no energy but a potion, the means to found a
/// guild and a letter of passage, a climb that stands below a trainer, a piece a step short of its awakening with the
/// gold and the material for the step, and a team a feeding short of its next star.
PlayerSetup stockedVeteran() {
  constexpr int kRefinable = 20511;
  constexpr int kStarAfterTheTeams = 5;
  constexpr int kRefineLevelBeforeAwakening = 4;
  return veteran()
      .withLevel(80)
      .withVip(1)
      .withDiamonds(1500)
      .withGold(60'000'000)
      .withEnergy(0)
      .withItem(kStaminaPotion, 1)
      .withItem(kCampChangeItem, 1)
      .withItem(kPurifyMaterialId, 1000)
      .with([](sandbox::Player& player) {
        player.mutable_tower()->set_floor(4);
        player.mutable_tower()->set_best_floor(10);
        // The feeding screen lists the team first and chooses its first pet, whose next feeding brings the star's pop-up.
        for (pro_pet::PetInfo& pet : *player.mutable_pets()) {
          if (pet.status() == pet_fight) pet.set_strive(PetManager::getInstence()->getStrive(kStarAfterTheTeams) - 1);
        }
      })
      .withLoosePiece(kRefinable, kRefineLevelBeforeAwakening)
      .withLoosePiece(kRefinable);
}

/// The busy veteran left much begun and unclaimed; the hoarder owns more than one frame can carry.
const std::map<std::string, PlayerSetup> kPlayers = {{"new", emptyRole()},
                                                     {"newcomer", newcomer()},
                                                     {"veteran", veteran()},
                                                     {"stocked", stockedVeteran()},
                                                     {"busy", PlayerSetup(sandbox::BUSY)},
                                                     {"hoarder", hoarder()}};

struct Tally {
  int steps = 0;
  int repliesLost = 0;
  int searches = 0;
  Screen windowsSeen;
};

void liveOneLife(const std::string& player, int channel, int day, unsigned seed, int steps, Tally& tally) {
  Game game;
  engine::clock::setWallTime(Stage::kStartTime + day * kSecondsInADay);
  game.setChannel(channel);
  game.start(kPlayers.at(player));
  Monkey monkey(game, seed);
  tally.steps += monkey.play(steps);
  tally.repliesLost += monkey.repliesLost();
  tally.searches += monkey.searches();
  tally.windowsSeen.insert(monkey.windowsSeen().begin(), monkey.windowsSeen().end());
  std::printf("  the tutorial stands at step %d\n", profile().Enum_NewbieGuideIndex);
}

}  // namespace

int main(int argc, char** argv) {
  unsigned seed = 1;
  int day = 0;
  int steps = kStepsInOneLife;
  std::vector<std::string> players = {"veteran", "new", "newcomer", "busy", "stocked"};
  // The package's channel, one whose quick menu has the question box, and the one without an SDK.
  std::vector<int> channels = {kChannelOwnPayPage, kChannelPlain, kChannelWithoutSdk};
  CLI::App app("Plays Tessan at random, off screen and against the sandbox server, until something breaks.");
  app.add_option("--seed", seed, "The same seed takes the same steps");
  app.add_option("--day", day, "The day of the activities' week on which the first life starts")->check(CLI::Range(0, 6));
  app.add_option("--steps", steps, "How many taps, drags and mishaps")->check(CLI::PositiveNumber);
  app.add_option("--player", players, "Who plays; by default each in turn")->check(CLI::IsMember(kPlayers));
  app.add_option("--channel", channels, "The distribution channels, each in turn");
  CLI11_PARSE(app, argc, argv);
  testing::InitGoogleTest();

  const auto start = std::chrono::steady_clock::now();
  const int stepsEach = std::clamp(steps / static_cast<int>(players.size()), 1, kStepsInOneLife);
  Tally tally;
  for (unsigned life = 0; tally.steps < steps && !testing::Test::HasFailure(); ++life) {
    const std::string& player = players[life % players.size()];
    // Each player meets every channel in turn.
    const int channel = channels[life / players.size() % channels.size()];
    const int lifeSteps = std::min(stepsEach, steps - tally.steps);
    const int lifeDay = static_cast<int>((day + life) % kDaysInAWeek);
    std::printf("--player %s --channel %d --day %d --seed %u --steps %d\n", player.c_str(), channel, lifeDay, seed + life,
                lifeSteps);
    std::fflush(stdout);
    liveOneLife(player, channel, lifeDay, seed + life, lifeSteps, tally);
  }

  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  if (testing::Test::HasFailure()) trail::print();
  std::printf("Windows seen: %s\n", describe(tally.windowsSeen).c_str());
  const Reach reach = reachOf(tally.windowsSeen);
  std::printf("Families reached: %s\nFamilies never reached: %s\nScreens never seen: %s\n", describe(reach.reached).c_str(),
              describe(reach.missed).c_str(), describe(reach.unseen).c_str());
  std::printf("Of those, no taps lead to: %s\n", describe(reach.unseenBeyondTaps).c_str());
  std::printf("%d steps, %.0f a second; %d replies lost on the way; %d searches for the town\n", tally.steps,
              tally.steps / spent.count(), tally.repliesLost, tally.searches);
  return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}
