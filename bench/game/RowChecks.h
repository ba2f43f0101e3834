#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Geometry.h"
#include "shell/ScreenRegistry.h"
#include "tests/harness/game/GameHand.h"
#include "tests/harness/game/ScreenPlayers.h"

/// The benchmarks that open the rows of the screen registry lean on the tests' own checks (a missing resource, a displaced
/// callback), which report through GoogleTest outside any test. These set it up once and count what it has reported.

inline void initialiseRowChecks() {
  static const bool initialised = [] {
    testing::InitGoogleTest();
    return true;
  }();
  (void)initialised;
}

/// The failures reported so far outside any test, which is where the bench's own checks land.
inline int failuresSoFar() {
  const testing::TestResult& result = testing::UnitTest::GetInstance()->ad_hoc_test_result();
  int failures = 0;
  for (int i = 0; i < result.total_part_count(); ++i) failures += result.GetTestPartResult(i).failed() ? 1 : 0;
  return failures;
}

/// Opens a registry row as the every-screen test does: the row's player and world, a launch at `screen`, then the row's taps.
/// `launched` runs between the launch and the first tap, for a benchmark that starts its clock there.
template <class Game>
void openRow(Game& game, const ScreenRow& row, engine::Size screen, const std::function<void()>& launched = {}) {
  game.createRole(screenPlayer(row.name));
  prepareScreenWorld(game.server(), row.name);
  game.launch(screen);
  if (launched) launched();
  GameHand hand(game);
  openScreen(row, hand);
}
