#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

/// The server fights each battle again and must get the same bits. So every real number is a float, each operation is
/// rounded in the order in which it is written, and integers wrap. No formula in this folder may be simplified.
namespace battle {

constexpr float toFloat(int value) { return static_cast<float>(value); }

/// Truncates as ARM does: out of range saturates, and NaN is 0.
inline int toInt(float value) {
  constexpr float kLimit = 0x1p31f;
  if (std::fabs(value) < kLimit) [[likely]]
    return static_cast<int>(value);
  return value > 0 ? INT_MAX : value < 0 ? INT_MIN : 0;
}

/// Table times count a frame as 66 ms, which is a little less than a fifteenth of a second.
constexpr int toFrames(int milliseconds) {
  constexpr int kFrameMilliseconds = 66;
  return milliseconds / kFrameMilliseconds;
}

constexpr int atLeastOneFrame(int milliseconds) { return std::max(toFrames(milliseconds), 1); }

inline float gap(float a, float b) { return std::fabs(a - b); }

inline bool within(float a, float b, int bound) { return gap(a, b) <= toFloat(bound); }

/// A place on the battlefield.
struct Point {
  float x = 0;
  float y = 0;

  bool operator==(const Point&) const = default;
};

}  // namespace battle
