#pragma once

#include <cstdint>

// What recalling a handbook pet costs. The client shows it and tests it before it asks; the server charges it.

/// Only pets of these config ids can be recalled, and only while the player owns no pet of their evolution group.
inline constexpr int kFirstRecallable = 6001;
inline constexpr int kLastRecallable = 6499;

enum RecallPayment : int { kRecallWithPetCoins = 1, kRecallWithDiamonds };

/// `strive` reaches the chosen stars; `discount` is in tenths of the full price.
constexpr int recallPetCoins(int strive, int discount) {
  return static_cast<int>((std::int64_t{strive} * 40 + 200) * discount / 10);
}
constexpr int recallDiamonds(int strive, int discount) {
  return static_cast<int>((std::int64_t{strive} * 25 + 125) * discount / 10);
}
