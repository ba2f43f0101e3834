/*
 * Checks the arena's pure arithmetic with fixed numbers: the diamonds for a new best rank, the
 * reward of a rank and the fill of the points bar. Extreme inputs stand beside ordinary ones.
 */
#include <gtest/gtest.h>
#include <limits>

#include "data/ArenaRules.h"

namespace {

struct Climb {
  int bestRank;
  int rank;
  int diamonds;
};

TEST(ArenaRules, ANewBestPaysEachTierItsShare) {
  // From 20000 to 5000 the climb pays a hundredth per rank, 15000 / 100 = 150. The result is
  // signed: falling from 50 to 60 gives -250.
  const Climb climbs[] = {{2000, 1500, 5}, {1500, 500, 505},   {1000, 300, 703}, {301, 300, 4},
                          {400, 100, 703}, {51, 50, 28},       {20, 1, 1800},    {11, 10, 135},
                          {5, 3, 350},     {20000, 5000, 150}, {5, 5, 0},        {50, 60, -250}};
  for (const Climb& climb : climbs)
    EXPECT_EQ(arena::diamondsForClimb(climb.bestRank, climb.rank), climb.diamonds) << climb.bestRank << " to " << climb.rank;
}

TEST(ArenaRules, AHostileRankNeitherHangsNorOverflows) {
  // A rank below 1 counts as the top, so the top ten are summed once.
  const Climb climbs[] = {{301, -2'000'000'000, 3329}, {2'000'000'000, 1500, 19'999'985}, {10, 1, 1440}};
  for (const Climb& climb : climbs)
    EXPECT_EQ(arena::diamondsForClimb(climb.bestRank, climb.rank), climb.diamonds) << climb.bestRank << " to " << climb.rank;
}

TEST(ArenaRules, ARanksRewardFallsToAFloor) {
  EXPECT_EQ(arena::rewardOfRank(1), 2000);
  EXPECT_EQ(arena::rewardOfRank(4), 1000);
  EXPECT_EQ(arena::rewardOfRank(5), 998);
  // From rank 4 on each rank costs 2: 1000 - 96 x 2 = 808, and rank 404 reaches the floor of 200.
  EXPECT_EQ(arena::rewardOfRank(100), 808);
  EXPECT_EQ(arena::rewardOfRank(404), 200);
  EXPECT_EQ(arena::rewardOfRank(100000), 200);
  // Ranks that no ladder has, as a lying server may send them.
  EXPECT_EQ(arena::rewardOfRank(std::numeric_limits<int>::max()), 200);
  EXPECT_EQ(arena::rewardOfRank(std::numeric_limits<int>::min()), 2000);
}

TEST(ArenaRules, ThePointsBarNeverDividesByNothing) {
  EXPECT_EQ(arena::pointsPercent(3, 5), 60);
  EXPECT_EQ(arena::pointsPercent(9, 5), 100);
  // Without a target the bar is full as soon as there are points.
  EXPECT_EQ(arena::pointsPercent(3, 0), 100);
  EXPECT_EQ(arena::pointsPercent(0, 0), 0);
  // The share is rounded down, and 2'000'000'000 x 100 would not fit into 32 bits.
  EXPECT_EQ(arena::pointsPercent(2'000'000'000, 2'000'000'001), 99);
}

}  // namespace
