#pragma once

#include <cstdint>

// The catching contest's rules that the client and the server both apply. The wild pets, the featured pet of each day, the
// scores and the rewards are in the tables.

/// Open from 06:00:00 to 21:00:00 local time, both included.
inline constexpr int kCatchingOpensAt = 6 * 3600;
inline constexpr int kCatchingClosesAt = 21 * 3600;
/// A bought try.
inline constexpr int kCatchTryPrice = 50;
/// Tries are sold only while the player holds at most this many.
inline constexpr int kMostTriesToBuyAt = 9;
inline constexpr int kTriesPerPurchase = 1;
/// The grid of caught pets.
inline constexpr int kCatchGridSize = 3;
/// An encounter names a wild pet only from this config id on; below it there was nothing in the grass.
inline constexpr int kFirstWildPet = 6000;
/// The special ball needs this VIP level; its price is the constant "special_ball".
inline constexpr int kSpecialBallVip = 2;

/// The rewards of the three rank tiers, then the featured pet's.
inline constexpr int kFirstRankReward = 70001;
inline constexpr int kRankRewardTiers = 3;
inline constexpr int kFeaturedPetReward = 70004;
/// What a released pet brings: this id plus its stars.
inline constexpr int kReleaseRewardBase = 70010;

/// `secondsOfDay` from local midnight.
constexpr bool isCatchingOpen(int secondsOfDay) { return secondsOfDay >= kCatchingOpensAt && secondsOfDay <= kCatchingClosesAt; }

/// The chance, in percent, of a normal ball at this much health: none at full health, the base rate at none.
constexpr int catchRateAt(int healthPercent, int baseRate) {
  const int missing = 100 - (healthPercent < 0 ? 0 : healthPercent > 100 ? 100 : healthPercent);
  return static_cast<int>(std::int64_t{missing} * baseRate / 100);
}
