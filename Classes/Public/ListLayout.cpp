/*
 * Works out the inner size of a list from its cell count, with the vertical form reusing the
 * horizontal sum.
 */
#include "Public/ListLayout.h"

#include <algorithm>
#include <cmath>

engine::Size getScrollViewSizeH(int count, int perLine, float step, float margin, float minimum, float other) {
  // A `perLine` below 1 counts as 1, which avoids dividing by zero; 7 cells in threes make 3
  // lines, hence two steps.
  const float lines = std::ceil(static_cast<float>(count) / static_cast<float>(std::max(perLine, 1)));
  return {std::max((lines - 1) * step + 2 * margin, minimum), other};
}

engine::Size getScrollViewSizeV(int count, int perLine, float step, float margin, float minimum, float other) {
  return {other, getScrollViewSizeH(count, perLine, step, margin, minimum, other).width};
}
