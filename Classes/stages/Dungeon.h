#pragma once

#include <array>

#include "data/Config.h"
#include "data/GlobalUserInfo.h"

/// The two daily dungeons.
enum DailyDungeonKind : int { kRaiderDungeon = 1, kWaterDungeon };

/// A daily dungeon or a gym as the stores have it now: eight stages that share one day's attempts.
struct Dungeon {
  static constexpr int kStages = 8;

  std::array<int, kStages> stages{};
  int freeAttempts = 0;
  int attemptsUsed = 0;
  int purchases = 0;
  int purchasesAllowed = 0;
  ConsumeType priceList{};

  static Dungeon daily(int kind);
  /// The one that the server has opened.
  static Dungeon gym();

  /// Can be negative.
  long long attemptsLeft() const { return static_cast<long long>(freeAttempts) + purchases - attemptsUsed; }
};
