// The main road as a player meets it. Each benchmark plays once, and reports in its counters.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>

#include "Public/PlayerData.h"
#include "battle_view/CCGamePKLayer.h"
#include "bench/game/TimedGame.h"
#include "data/FighterBuilding.h"
#include "data/FighterRecords.h"
#include "data/TeamManager.h"
#include "engine/scene/Window.h"
#include "hub/MainLayer.h"
#include "shell/QorScene.h"
#include "tests/harness/game/Battles.h"

namespace {

constexpr engine::Size kScreen{1136, 640};

double heapMegabytes() {
  const auto heap = ::mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void report(benchmark::State& state, const FrameTimes& times) {
  state.counters["frames"] = static_cast<double>(times.frames.size());
  state.counters["median_ms"] = times.percentile(0.5);
  state.counters["p99_ms"] = times.percentile(0.99);
  state.counters["longest_ms"] = times.percentile(1);
}

void enterMirrorMatch() {
  const engine::AutoreleasePool pool;
  const std::vector<PetData> team = teamFighters(*TeamManager::getInstence());
  RemoveMainLayer();
  enterBattle(CCGamePKLayer::create(1, team, team, true));
}

/// The program's start, which is loading its libraries, and then all that it does up to the title on the screen.
void launchToFirstFrame(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    if (std::system(TESSAN_PROGRAM " --help >/dev/null") != 0) state.SkipWithError("the program does not start");
    game.launch(kScreen);
    game.display().drawFrame();
  }
}

void startToTouchableHub(benchmark::State& state) {
  TimedGame game;
  game.createRole(veteran());
  game.launch(kScreen);
  game.advance(1);
  for (auto _ : state) {
    const FrameTimes times = game.timeFrames([&] { game.logIn(); });
    report(state, times);
    state.counters["work_ms"] = times.total();
  }
}

void framesInTheHub(benchmark::State& state) {
  TimedGame game;
  game.start(veteran(), kScreen);
  for (auto _ : state) {
    report(state, game.timeFrames([&] {
      for (const int way : {-300, 300, 300, -300}) {
        game.dragFrom({568, 420}, {way, 0});
        game.advance(2.5);
      }
    }));
  }
}

void framesOfFiveAgainstFiveAtDoubleSpeed(benchmark::State& state) {
  TimedGame game;
  setDoubleSpeed(true);
  game.start(veteran(), kScreen);
  for (auto _ : state) {
    state.counters["loading_ms"] = game.timeFrames([&] {
                                         enterMirrorMatch();
                                         game.frame(10);
                                       })
                                       .percentile(1);
    report(state, game.timeFrames([&] { watchBattle(game); }));
    state.counters["heap_MB"] = heapMegabytes();
  }
}

void growthOverRelogins(benchmark::State& state) {
  Game game;
  game.start(veteran(), kScreen);
  const auto relogin = [&](int times) {
    for (int i = 0; i < times; ++i) {
      QorScene::reLogin();
      game.frame(2);
      game.logIn();
      game.display().drawFrame();
      game.forgetLog();
    }
    return heapMegabytes();
  };
  for (auto _ : state) {
    state.counters["before_MB"] = relogin(2);
    state.counters["after_20_MB"] = relogin(20);
  }
}

#define PLAY_ONCE(name) BENCHMARK(name)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()

PLAY_ONCE(launchToFirstFrame);
PLAY_ONCE(startToTouchableHub);
PLAY_ONCE(framesInTheHub);
PLAY_ONCE(framesOfFiveAgainstFiveAtDoubleSpeed);
PLAY_ONCE(growthOverRelogins);

}  // namespace
