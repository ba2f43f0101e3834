#pragma once

#include <functional>
#include <vector>

#include "tests/harness/game/Game.h"

/// The processor time of some frames, in milliseconds.
struct FrameTimes {
  std::vector<double> frames;

  double total() const;
  /// 1 is the longest frame.
  double percentile(double fraction) const;
};

/// A game that can draw every frame, and time its own share of each: touches, the update, and issuing the drawing with all the
/// decoding and uploading that this causes. The rasteriser and the server work outside the timing.
class TimedGame : public Game {
public:
  using Game::Game;

  FrameTimes timeFrames(const std::function<void()>& play);

private:
  void awaitOutsideWorld() override;

  FrameTimes* m_times = nullptr;
  double m_frameStart = 0;
};
