#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// What the player pays for, and what a purchase brings. The client and the server each work it out, and must agree. The
// prices that the tables hold (energy, elite attempts) are read there; these are the rules that no table holds.

inline constexpr int kEnergyPerPurchase = 100;
inline constexpr int kEliteAttemptsADay = 3;
inline constexpr int kDiamondsPerSweepTicket = 1;
/// A new name; the client tests it before it asks, and deducts it by itself once the name is confirmed.
inline constexpr int kRenamePrice = 100;
/// A new guild, for a player of at least VIP 1; the client deducts it by itself once the guild is founded.
inline constexpr int kGuildPrice = 1000;
inline constexpr int kGuildFounderVip = 1;

/// The diamonds for the next exchange for gold: 10 at first, then 5 more each time up to 100, then 10 more.
constexpr int goldExchangePrice(std::int64_t exchangesToday) {
  return static_cast<int>(
      std::clamp<std::int64_t>(std::max(5 * exchangesToday + 10, 10 * exchangesToday - 80), 0, std::numeric_limits<int>::max()));
}

constexpr int sweepTicketsPrice(int tickets) { return tickets * kDiamondsPerSweepTicket; }
