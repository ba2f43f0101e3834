#pragma once

namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

/// Both pickers mark the ends of their sideways list: a marker shows while its end is in view, and both show when the list
/// fits in `visibleWidth` and cannot scroll.
void showPickerEnds(const engine::ScrollView& list, float visibleWidth, engine::Widget& leftEnd, engine::Widget& rightEnd);
