#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The arena's rules, which the client shows and the server pays by. Ranks are positive and 1 is the top.
namespace arena {

/// What a challenge takes; the server deducts it and pushes the new total.
inline constexpr int kChallengePrice = 5;
inline constexpr int kFriendshipPerFight = 10;
/// The cards that a challenge list holds besides the player's own.
inline constexpr int kOpponents = 5;
/// At most this many fights are remembered.
inline constexpr int kHistoryLength = 6;

/// The answers to a challenge. The first three start the fight.
enum ChallengeResult {
  kWonAndClimbed = 1,
  kWonInPlace = 2,
  kLost = 3,
  kListOutOfDate = 4,
  kNoPoints = 5,
};
constexpr bool startsFight(int result) { return result >= kWonAndClimbed && result <= kLost; }

/// The reward of holding a rank.
constexpr int rewardOfRank(int rank) {
  switch (rank) {
    case 1: return 2000;
    case 2: return 1500;
    case 3: return 1200;
    case 4: return 1000;
    // No rank lies above the first, so a figure from elsewhere that does pays no more than the first.
    default: return static_cast<int>(std::clamp<std::int64_t>(2 * (504 - std::int64_t{rank}), 200, 2000));
  }
}

/// The diamonds, paid once, for climbing from the best rank to `rank`. Each tier pays its own share for its edge place, so
/// that 301 to 300 pays 1 + 3. A rank that is no better gives a figure that nobody shows or pays. The sum is kept within an int.
constexpr int diamondsForClimb(int bestRank, int rank) {
  const std::int64_t best = bestRank;
  // No rank lies above the first; a figure from elsewhere that does must not make the top tier count forever.
  const std::int64_t r = std::max(rank, 1);
  std::int64_t c = std::min<std::int64_t>(best, 10000);
  std::int64_t a = 0, b = 0, cc = 0, d = 0, e = 0;
  const auto within = [](std::int64_t sum) {
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  if (c > 1000) {
    if (r > 1000) return within((best - r) / 100);
    a = (c - 1000) / 100;
    c = 1000;
  }
  if (c > 300) {
    if (r > 300) return within(a + (c - r));
    b = c - 300;
    c = 301;
  }
  if (c > 50) {
    if (r > 50) return within(a + b + 3 * (c - r));
    cc = 3 * (c - 50);
    c = 51;
  }
  if (c > 10) {
    if (r > 10) return within(a + b + cc + 25 * (c - r));
    d = 25 * (c - 10);
    c = 11;
  }
  for (std::int64_t i = c - 1; i >= r; --i) e += 210 - 10 * i;
  return within(a + b + cc + d + e);
}

/// The share of the points bar; a maximum of 0 or less shows a full bar when there are points, else an empty one.
constexpr int pointsPercent(int points, int maximum) {
  if (maximum <= 0) return points > 0 ? 100 : 0;
  if (points > maximum) return 100;
  return static_cast<int>(std::max<std::int64_t>(std::int64_t{points} * 100 / maximum, 0));
}

}  // namespace arena
