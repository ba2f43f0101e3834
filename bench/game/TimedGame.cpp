/*
 * Measures the processor time that this thread spends on each frame while a caller's function
 * plays the game. timeFrames points m_times at its own result, and while that is set
 * awaitOutsideWorld draws, stores the time since m_frameStart, and restarts the clock only after
 * its wait, which therefore counts towards no frame.
 */
#include "bench/game/TimedGame.h"

#include <algorithm>
#include <ctime>
#include <numeric>

#include "engine/scene/Window.h"

namespace {

double threadMilliseconds() {
  timespec time = {};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

double FrameTimes::total() const { return std::reduce(frames.begin(), frames.end()); }

double FrameTimes::percentile(double fraction) const {
  std::vector<double> sorted = frames;
  std::ranges::sort(sorted);
  // The index is cut down, not rounded or interpolated: of 5 frames, 0.5 takes index 2, and 0.99
  // gives 3.96 and so takes index 3, the second longest.
  return sorted.at(static_cast<std::size_t>(fraction * (sorted.size() - 1)));
}

FrameTimes TimedGame::timeFrames(const std::function<void()>& play) {
  colorAt({1, 1});
  FrameTimes times;
  m_times = &times;
  m_frameStart = threadMilliseconds();
  play();
  frame();
  // The pointer leads to a local, so it is cleared before the return, and later frames go untimed.
  m_times = nullptr;
  return times;
}

void TimedGame::awaitOutsideWorld() {
  if (m_times) {
    engine::director().draw(display().renderer());
    m_times->frames.push_back(threadMilliseconds() - m_frameStart);
    // Reading a pixel has the rasteriser finish now, and not inside the next frame's uploads.
    colorAt({1, 1});
  }
  Game::awaitOutsideWorld();
  m_frameStart = threadMilliseconds();
}
