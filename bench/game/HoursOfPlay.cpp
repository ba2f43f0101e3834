// The heap over hours of play at random: it must stay within its budget and not grow from one hour to the next.

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Clock.h"
#include "tests/monkey/Monkey.h"
#include "tests/monkey/Trail.h"

namespace {

constexpr engine::Size kScreen{1136, 640};
constexpr unsigned kSeed = 9001;
/// Between two looks at the heap; the game also draws a frame then, so that the driver's textures are counted.
constexpr int kStepsBetweenLooks = 200;
constexpr double kHour = 3600;
constexpr int kHours = 6;

double heapMegabytes() {
  const auto heap = ::mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The heap that the monkey's memory of its tries takes, which is no part of the game: what a copy of it costs.
double bookkeepingMegabytes(const Monkey& monkey) {
  const double before = heapMegabytes();
  const auto copy = monkey.tries();
  return heapMegabytes() - before;
}

void heapOverHoursOfPlayAtRandom(benchmark::State& state) {
  static const bool initialised = [] {
    testing::InitGoogleTest();
    return true;
  }();
  (void)initialised;

  Game game;
  // As the tests do, unless the argument says: a new window for each launch of the game, whose driver keeps a little of each.
  if (state.range(0) == 1) game.keepWindowAcrossLaunches();
  game.start(veteran(), kScreen);
  Monkey monkey(game, kSeed);
  double highest = 0;
  double lowest = 0;
  double bookkeeping = 0;
  int steps = 0;
  // The reading at the end of an hour depends on the screen that happens to be open; the lowest reading of the hour is what
  // the game keeps whatever is open, and so what shows a leak.
  const auto playAnHour = [&] {
    const double end = engine::clock::now() + kHour;
    lowest = std::numeric_limits<double>::max();
    while (engine::clock::now() < end && !testing::Test::HasFailure()) {
      steps += monkey.play(kStepsBetweenLooks);
      game.colorAt({1, 1});
      game.forgetLog();
      game.forgetSent();
      const double reading = heapMegabytes() - bookkeepingMegabytes(monkey);
      highest = std::max(highest, reading);
      lowest = std::min(lowest, reading);
    }
    bookkeeping = bookkeepingMegabytes(monkey);
    return heapMegabytes() - bookkeeping;
  };
  for (auto _ : state) {
    for (int hour = 1; hour <= kHours; ++hour) {
      state.counters["after_" + std::to_string(hour) + "h_MB"] = playAnHour();
      state.counters["lowest_in_" + std::to_string(hour) + "h_MB"] = lowest;
      state.counters["monkey_after_" + std::to_string(hour) + "h_MB"] = bookkeeping;
    }
    state.counters["highest_MB"] = highest;
    state.counters["steps"] = steps;
    if (!testing::Test::HasFailure()) continue;
    trail::print();
    state.SkipWithError("the monkey found a fault");
  }
}

BENCHMARK(heapOverHoursOfPlayAtRandom)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
