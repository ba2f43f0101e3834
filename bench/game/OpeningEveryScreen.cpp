// The way to every screen: each row of the screen registry is opened from a fresh launch as a player reaches it, and every
// frame on the way is timed by the wall, the decoding that it leaves to helper threads included, until the screen has stood
// for a second. A frame over 8 ms is a stall that a player sees; the goal is none. Each row's worst frame is printed as it is
// measured.

#include <benchmark/benchmark.h>
#include <cxxabi.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/game/RowChecks.h"
#include "engine/scene/Director.h"
#include "engine/scene/Window.h"
#include "tests/harness/game/Game.h"
#include "tests/harness/game/GameHand.h"
#include "tests/harness/game/ScreenPlayers.h"

namespace {

constexpr engine::Size kScreen{1136, 640};
constexpr double kStallMs = 8;
constexpr double kFrameMs = 16;
/// The rows are shared among this many runs, as in the benchmark of every screen's frame: `openingEveryScreen/N` opens
/// every row whose place in the registry leaves N over.
constexpr int kShares = 8;

double wallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double threadMilliseconds() {
  timespec time = {};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// The main thread's run delay so far: its time ready to run but waiting for a core. A frame's wall less its work and its
/// wait for a core is the time that the main thread was blocked, on a helper, a lock or the rasteriser. The file stays open,
/// so that a reading costs one call.
double waitingForACoreMilliseconds() {
  static const int file = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
  char text[96] = {};
  if (file < 0 || ::pread(file, text, sizeof text - 1, 0) <= 0) return 0;
  unsigned long long onCore = 0;
  unsigned long long waiting = 0;
  return std::sscanf(text, "%llu %llu", &onCore, &waiting) == 2 ? waiting / 1e6 : 0;
}

std::string classOf(const engine::Node& node) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : typeid(node).name();
}

/// The longest frame of a way, by the wall, with the main thread's own share of it, which tells a stall of the game's from
/// a busy machine's.
struct Stall {
  double wallMs = 0;
  double workMs = 0;
  double waitingMs = 0;
  int frame = 0;
  std::string scene;
};

/// A game that draws every frame and times each by the wall: touches, the update and issuing the drawing, with every decode
/// and upload that the drawing waits for. The rasteriser finishes outside the timing, and so does the server.
class WalkedGame : public Game {
public:
  using Game::Game;

  /// Times the frames from here on. The launch and its first drawing, which opens the window, have a budget of their own.
  void startTiming() { m_timing = true; }
  const Stall& worst() const { return m_worst; }
  int stalls() const { return m_stalls; }

private:
  void awaitOutsideWorld() override {
    if (m_timing && m_frames > 0) {
      engine::director().draw(display().renderer());
      // The wait is read inside the wall's span, so that a switch while reading it counts in both.
      const double waiting = waitingForACoreMilliseconds() - m_waitingStart;
      const double wall = wallMilliseconds() - m_wallStart;
      const double work = threadMilliseconds() - m_workStart;
      const engine::Scene* running = engine::director().getRunningScene();
      m_stalls += wall > kStallMs ? 1 : 0;
      if (wall > m_worst.wallMs) m_worst = {wall, work, waiting, m_frames, running ? classOf(*running) : "none"};
      // TESSAN_FRAMES=1 prints every frame, to follow one row's way frame by frame.
      if (m_printsFrames) {
        std::printf("  frame %4d %8.2f ms %8.2f ms of work %8.2f ms waiting for a core  in %s\n", m_frames, wall, work, waiting,
                    running ? classOf(*running).c_str() : "none");
      }
      // Reading a pixel has the rasteriser finish now, and not inside the next frame.
      colorAt({1, 1});
    }
    Game::awaitOutsideWorld();
    // Like the game's own hosts, the way waits for the display's next frame, so that the helpers run between frames as they
    // do in play and the frames' thread comes to each frame as rested as it does there.
    if (m_timing) std::this_thread::sleep_until(m_due);
    m_frames += m_timing ? 1 : 0;
    m_due = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                   std::chrono::duration<double>(engine::director().getAnimationInterval()));
    m_wallStart = wallMilliseconds();
    m_workStart = threadMilliseconds();
    m_waitingStart = waitingForACoreMilliseconds();
  }

  Stall m_worst;
  const bool m_printsFrames = std::getenv("TESSAN_FRAMES") != nullptr;
  bool m_timing = false;
  int m_frames = 0;
  int m_stalls = 0;
  std::chrono::steady_clock::time_point m_due;
  double m_wallStart = 0;
  double m_workStart = 0;
  double m_waitingStart = 0;
};

void openingEveryScreen(benchmark::State& state) {
  initialiseRowChecks();

  for (auto _ : state) {
    int screens = 0;
    int overStall = 0;
    int overFrame = 0;
    int unopened = 0;
    std::string worstName;
    Stall worst;
    const auto& rows = screenRegistry().rows();
    for (std::size_t place = state.range(0); place < rows.size(); place += kShares) {
      const ScreenRow& row = rows[place];
      // TESSAN_ROWS=WORD opens only the rows whose names hold it, to look into a few.
      if (const char* only = std::getenv("TESSAN_ROWS"); only && row.name.find(only) == std::string::npos) continue;
      const int failuresBefore = failuresSoFar();
      WalkedGame game;
      openRow(game, row, kScreen, [&] {
        game.colorAt({1, 1});
        game.startTiming();
      });
      game.advance(1);
      if (failuresSoFar() > failuresBefore) {
        ++unopened;
        std::printf("%-36s not opened\n", row.name.c_str());
        continue;
      }
      const Stall& stall = game.worst();
      ++screens;
      overStall += stall.wallMs > kStallMs ? 1 : 0;
      overFrame += stall.wallMs > kFrameMs ? 1 : 0;
      if (stall.wallMs > worst.wallMs) worst = stall, worstName = row.name;
      // One line a row: `sort -k2 -g -r` gives the worst first.
      std::printf("%-36s %8.2f ms %8.2f ms of work  frame %4d  in %-24s %3d frames over 8 ms %8.2f ms waiting for a core\n",
                  row.name.c_str(), stall.wallMs, stall.workMs, stall.frame, stall.scene.c_str(), game.stalls(), stall.waitingMs);
      std::fflush(stdout);
    }
    std::printf("worst: %s, %.2f ms at frame %d\n", worstName.c_str(), worst.wallMs, worst.frame);

    state.counters["screens"] = screens;
    state.counters["openings_over_8ms"] = overStall;
    state.counters["openings_over_16ms"] = overFrame;
    state.counters["worst_ms"] = worst.wallMs;
    state.counters["unopened"] = unopened;
  }
}

BENCHMARK(openingEveryScreen)->DenseRange(0, kShares - 1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
