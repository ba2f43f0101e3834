// The main road as a player meets it. Each benchmark plays once, and reports in its counters.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>

#include "Public/PlayerData.h"
#include "battle_view/CCGamePKLayer.h"
#include "bench/game/TimedGame.h"
#include "data/FighterBuilding.h"
#include "data/FighterRecords.h"
#include "data/GlobalUserInfo.h"
#include "data/TeamManager.h"
#include "engine/scene/Window.h"
#include "hub/MainLayer.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "shell/QorScene.h"
#include "tests/harness/game/Battles.h"

namespace {

constexpr engine::Size kScreen{1136, 640};
/// The tag of a chapter's first stage.
constexpr int kFirstPlaceOnMap = 101;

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
    game.colorAt({1, 1});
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

/// A frame in the hub that reads a burst of energy pushes, as a server that has been saving them up sends them at once.
void aBurstOfPushesInOneFrame(benchmark::State& state) {
  TimedGame game;
  game.start(veteran(), kScreen);
  // A second in the hub, drawn: the pictures handed to the loader as the town stood are uploaded a few frames at a time once
  // something draws, and the frame that is timed reads the pushes, not those.
  (void)game.timeFrames([&] { game.advance(1); });
  const auto pushes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int energy = 0; energy < pushes; ++energy) {
      pro_player::SEnergyChange push;
      push.set_energy(energy);
      game.server().push(game_cmd::SEnergyChange, push);
    }
    game.server().settle();
    const double work = game.timeFrames([&] { game.frame(); }).percentile(1);
    state.counters["work_ms"] = work;
    state.counters["us_per_push"] = work * 1e3 / pushes;
    if (game.textOf("Label_energy") != std::to_string(pushes - 1) + "/" + std::to_string(profile().nMaxTL))
      state.SkipWithError("the top bar does not show the last push");
  }
}

/// The longest frame as each window opens for the first time.
void openingWindows(benchmark::State& state) {
  TimedGame game;
  game.start(veteran(), kScreen);
  const auto open = [&](const char* name, const std::function<void()>& gesture) {
    state.counters[name] = game.timeFrames(gesture).percentile(1);
  };
  for (auto _ : state) {
    open("dialog_ms", [&] { game.tap("Button_EnergyAdd"); });
    game.cancel();
    game.turnTownTo("Panel_mx");
    open("map_ms", [&] { game.tapBuilding("Panel_mx"); });
    open("detail_ms", [&] { game.tap(kFirstPlaceOnMap); });
    open("battle_ms", [&] { game.tap("Button_jingruzhandou"); });
  }
}

/// Each is entered from the map, played, reported, and left through the result screen.
void growthOverBattles(benchmark::State& state) {
  Game game;
  setDoubleSpeed(true);
  game.start(veteran().withLevel(80).withEnergy(5000).with([](sandbox::Player& player) {
    player.set_pet_capacity(1000);
    player.set_equip_capacity(1000);
  }),
             kScreen);
  game.tapBuilding("Panel_mx");
  const auto fight = [&](int times) {
    for (int i = 0; i < times; ++i) {
      game.tap(kFirstPlaceOnMap);
      game.tap("Button_jingruzhandou");
      if (!runningBattle()) return 0.0;
      game.colorAt({1, 1});
      playBattle(game);
      if (!game.advanceUntil([&] { return game.canTap("Button_TuiChu"); })) return 0.0;
      game.advance(6);
      game.colorAt({1, 1});
      game.tap("Button_TuiChu");
      game.colorAt({1, 1});
      game.forgetLog();
      game.forgetSent();
    }
    return heapMegabytes();
  };
  for (auto _ : state) {
    state.counters["before_MB"] = fight(5);
    state.counters["after_200_MB"] = fight(200);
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
      game.colorAt({1, 1});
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
PLAY_ONCE(aBurstOfPushesInOneFrame)->Arg(1000)->Arg(3000);
PLAY_ONCE(openingWindows);
PLAY_ONCE(growthOverBattles);
PLAY_ONCE(growthOverRelogins);

}  // namespace
