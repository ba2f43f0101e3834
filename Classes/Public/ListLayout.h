#pragma once

#include "engine/core/Geometry.h"

/// The inner size of a scroll view that holds `count` cells in lines of `perLine`, `step` apart, with `margin` at both ends.
/// Along the direction of scrolling it is never below `minimum`; across it, it is `other`.
engine::Size getScrollViewSizeH(int count, int perLine, float step, float margin, float minimum, float other);
engine::Size getScrollViewSizeV(int count, int perLine, float step, float margin, float minimum, float other);
