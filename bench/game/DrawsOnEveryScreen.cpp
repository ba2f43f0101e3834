// How many calls to the driver every screen takes in a frame. Each row of the screen registry is opened as a player reaches
// it; from then on every frame is drawn while the screen settles and is dragged across each way, as a player reads a list or
// turns a page. The figure of a screen is its most draws in any of those frames; the budget is 40. Each screen's line is
// printed as it is measured, and the worst screen is named at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/game/RowChecks.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Window.h"
#include "tests/harness/game/Game.h"
#include "tests/harness/game/GameHand.h"
#include "tests/harness/game/ScreenPlayers.h"

namespace {

constexpr engine::Size kScreen{1136, 640};
constexpr int kBudget = 40;
constexpr int kIdleFrames = 20;
constexpr int kDrags = 3;
/// The rows are shared among this many runs, which may go side by side: `drawsOnEveryScreen/N` opens every row whose place
/// in the registry leaves N over.
constexpr int kShares = 4;

/// A game that, once it is told to count, draws every frame and keeps the most draws that one took.
class CountingGame : public Game {
public:
  void count() { m_counts = true; }
  int mostDraws() const { return m_most; }

private:
  void awaitOutsideWorld() override {
    if (m_counts) {
      // Reading a pixel draws the frame, and has the rasteriser finish it.
      colorAt({1, 1});
      m_most = std::max(m_most, display().renderer().drawCount());
    }
    Game::awaitOutsideWorld();
  }

  bool m_counts = false;
  int m_most = 0;
};

struct ScreenDraws {
  std::string name;
  int most = 0;
};

void drawsOnEveryScreen(benchmark::State& state) {
  initialiseRowChecks();

  for (auto _ : state) {
    std::vector<ScreenDraws> screens;
    int unopened = 0;
    const auto& rows = screenRegistry().rows();
    for (std::size_t place = state.range(0); place < rows.size(); place += kShares) {
      const ScreenRow& row = rows[place];
      // TESSAN_ROWS=WORD opens only the rows whose names hold it, to look into a few.
      if (const char* only = std::getenv("TESSAN_ROWS"); only && row.name.find(only) == std::string::npos) continue;
      const int failuresBefore = failuresSoFar();
      CountingGame game;
      openRow(game, row, kScreen);
      game.count();
      game.advance(1);
      if (failuresSoFar() > failuresBefore) {
        ++unopened;
        std::printf("%-36s not opened\n", row.name.c_str());
        continue;
      }
      const engine::Vec2 middle{kScreen.width / 2, kScreen.height / 2};
      for (int drag = 0; drag < kDrags; ++drag) {
        game.dragFrom(middle, drag % 2 == 0 ? engine::Vec2{0, -150} : engine::Vec2{-200, 0});
        game.frame(kIdleFrames);
      }
      const ScreenDraws& screen = screens.emplace_back(row.name, game.mostDraws());
      // One line a screen as it is measured: `sort -k2 -g -r` gives the heaviest first.
      std::printf("%-36s %5d draws at most\n", screen.name.c_str(), screen.most);
      std::fflush(stdout);
    }

    const auto worst = std::ranges::max_element(screens, {}, &ScreenDraws::most);
    if (worst != screens.end()) std::printf("the most draws: %d, on %s\n", worst->most, worst->name.c_str());
    state.counters["screens"] = static_cast<double>(screens.size());
    state.counters["draws_most"] = worst == screens.end() ? 0 : worst->most;
    state.counters["over_budget"] =
        static_cast<double>(std::ranges::count_if(screens, [](const ScreenDraws& screen) { return screen.most > kBudget; }));
    state.counters["unopened"] = unopened;
  }
}

BENCHMARK(drawsOnEveryScreen)->DenseRange(0, kShares - 1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
