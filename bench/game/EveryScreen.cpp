// Every screen's frame: each row of the screen registry is opened as a player reaches it, left to settle, and then timed over
// idle frames and a few drags across it. The figure of a screen is its 99th percentile; the budget is 2 ms of the game's work.
// Each screen's line is printed as it is measured; the counters tell how many are within the budget.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/game/RowChecks.h"
#include "bench/game/TimedGame.h"
#include "tests/harness/game/GameHand.h"
#include "tests/harness/game/ScreenPlayers.h"

namespace {

constexpr engine::Size kScreen{1136, 640};
constexpr double kBudgetMs = 2;
constexpr int kIdleFrames = 40;
constexpr int kDrags = 3;
/// The rows are shared among this many runs, which may go side by side: `everyScreensFrame/N` times every row whose place in
/// the registry leaves N over.
constexpr int kShares = 8;

struct ScreenFigure {
  std::string name;
  double p99 = 0;
  double longest = 0;
  int frames = 0;
};

/// Drags the middle of the screen each way, as a player reads a list or turns a page, between stretches of idle frames.
FrameTimes timeTheScreen(TimedGame& game) {
  const engine::Vec2 middle{kScreen.width / 2, kScreen.height / 2};
  return game.timeFrames([&] {
    game.frame(kIdleFrames);
    for (int drag = 0; drag < kDrags; ++drag) {
      game.dragFrom(middle, drag % 2 == 0 ? engine::Vec2{0, -150} : engine::Vec2{-200, 0});
      game.frame(kIdleFrames);
    }
  });
}

void everyScreensFrame(benchmark::State& state) {
  initialiseRowChecks();

  for (auto _ : state) {
    std::vector<ScreenFigure> figures;
    std::vector<std::string> unopened;
    const auto& rows = screenRegistry().rows();
    for (std::size_t place = state.range(0); place < rows.size(); place += kShares) {
      const ScreenRow& row = rows[place];
      // TESSAN_ROWS=WORD opens only the rows whose names hold it, to look into a few.
      if (const char* only = std::getenv("TESSAN_ROWS"); only && row.name.find(only) == std::string::npos) continue;
      const int failuresBefore = failuresSoFar();
      TimedGame game;
      openRow(game, row, kScreen);
      // The second of settling is drawn, as a player sees it: the pictures handed to the loader on the way are uploaded a
      // few frames at a time once something draws, and those frames belong to the way to the screen, not to its steady frame.
      (void)game.timeFrames([&] { game.advance(1); });
      if (failuresSoFar() > failuresBefore) {
        unopened.push_back(row.name);
        std::printf("%-36s not opened\n", row.name.c_str());
        continue;
      }
      const FrameTimes times = timeTheScreen(game);
      const ScreenFigure& figure =
          figures.emplace_back(row.name, times.percentile(0.99), times.percentile(1), static_cast<int>(times.frames.size()));
      // One line a screen as it is measured: `sort -k2 -g -r` gives the slowest first.
      std::printf("%-36s %8.2f p99 %8.2f longest %5d frames\n", figure.name.c_str(), figure.p99, figure.longest, figure.frames);
      std::fflush(stdout);
    }

    state.counters["screens"] = static_cast<double>(figures.size());
    state.counters["within_budget"] =
        static_cast<double>(std::ranges::count_if(figures, [](const ScreenFigure& figure) { return figure.p99 <= kBudgetMs; }));
    state.counters["worst_p99_ms"] = figures.empty() ? 0 : std::ranges::max(figures, {}, &ScreenFigure::p99).p99;
    state.counters["unopened"] = static_cast<double>(unopened.size());
  }
}

BENCHMARK(everyScreensFrame)->DenseRange(0, kShares - 1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
