#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "tests/monkey/Monkey.h"
#include "tests/monkey/Trail.h"

namespace {

/// Each starts afresh after this many steps, so that the first hour of the game is played often.
constexpr int kStepsInOneLife = 2000;

const std::map<std::string, PlayerSetup> kPlayers = {{"new", emptyRole()}, {"newcomer", newcomer()}, {"veteran", veteran()}};

struct Tally {
  int steps = 0;
  int repliesLost = 0;
  int searches = 0;
  Screen windowsSeen;
};

void liveOneLife(const std::string& player, unsigned seed, int steps, Tally& tally) {
  Game game;
  game.start(kPlayers.at(player));
  Monkey monkey(game, seed);
  tally.steps += monkey.play(steps);
  tally.repliesLost += monkey.repliesLost();
  tally.searches += monkey.searches();
  tally.windowsSeen.insert(monkey.windowsSeen().begin(), monkey.windowsSeen().end());
}

}  // namespace

int main(int argc, char** argv) {
  unsigned seed = 1;
  int steps = kStepsInOneLife;
  std::vector<std::string> players = {"veteran", "new", "newcomer"};
  CLI::App app("Plays Tessan at random, off screen and against the sandbox server, until something breaks.");
  app.add_option("--seed", seed, "The same seed takes the same steps");
  app.add_option("--steps", steps, "How many taps, drags and mishaps")->check(CLI::PositiveNumber);
  app.add_option("--player", players, "Who plays; by default each in turn")->check(CLI::IsMember(kPlayers));
  CLI11_PARSE(app, argc, argv);
  testing::InitGoogleTest();

  const auto start = std::chrono::steady_clock::now();
  const int stepsEach = std::clamp(steps / static_cast<int>(players.size()), 1, kStepsInOneLife);
  Tally tally;
  for (unsigned life = 0; tally.steps < steps && !testing::Test::HasFailure(); ++life) {
    const std::string& player = players[life % players.size()];
    const int lifeSteps = std::min(stepsEach, steps - tally.steps);
    std::printf("--player %s --seed %u --steps %d\n", player.c_str(), seed + life, lifeSteps);
    std::fflush(stdout);
    liveOneLife(player, seed + life, lifeSteps, tally);
  }

  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  if (testing::Test::HasFailure()) trail::print();
  std::printf("Windows seen: %s\n", describe(tally.windowsSeen).c_str());
  std::printf("%d steps, %.0f a second; %d replies lost on the way; %d searches for the town\n", tally.steps,
              tally.steps / spent.count(), tally.repliesLost, tally.searches);
  return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}
