// How many calls to the driver a frame takes, where the most is drawn: the town and a battle of five against five.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "battle_view/CCGamePKLayer.h"
#include "data/FighterBuilding.h"
#include "data/TeamManager.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Window.h"
#include "hub/MainLayer.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/Game.h"

namespace {

constexpr engine::Size kScreen{1136, 640};

/// The most and the median of the draws over the frames that `play` runs, each of them drawn.
struct Draws {
  int most = 0;
  int median = 0;
};

Draws drawsWhile(Game& game, int frames, const std::function<void()>& eachFrame = {}) {
  std::vector<int> counts;
  for (int frame = 0; frame < frames; ++frame) {
    if (eachFrame) eachFrame();
    game.frame();
    game.colorAt({1, 1});
    counts.push_back(game.display().renderer().drawCount());
  }
  std::ranges::sort(counts);
  return {counts.back(), counts[counts.size() / 2]};
}

void report(benchmark::State& state, const Draws& draws) {
  state.counters["draws_most"] = draws.most;
  state.counters["draws_median"] = draws.median;
}

void drawsInTheHub(benchmark::State& state) {
  Game game;
  game.start(veteran(), kScreen);
  for (auto _ : state) {
    int frame = 0;
    // Across the whole town: it scrolls in both directions.
    report(state, drawsWhile(game, 240, [&] {
             if (frame++ % 60 == 0) game.dragFrom({568, 420}, {frame % 120 ? -300 : 300, 0});
           }));
  }
}

void drawsInABattleOfFiveAgainstFive(benchmark::State& state) {
  Game game;
  game.start(veteran(), kScreen);
  for (auto _ : state) {
    {
      const engine::AutoreleasePool pool;
      const std::vector<PetData> team = teamFighters(*TeamManager::getInstence());
      if (team.size() < 5) state.SkipWithError("the veteran's team has fewer than five");
      RemoveMainLayer();
      enterBattle(CCGamePKLayer::create(1, team, team, true));
    }
    game.frame(10);
    report(state, drawsWhile(game, 600));
  }
}

#define PLAY_ONCE(name) BENCHMARK(name)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()

PLAY_ONCE(drawsInTheHub);
PLAY_ONCE(drawsInABattleOfFiveAgainstFive);

}  // namespace
