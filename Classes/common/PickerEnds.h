#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

/// The pet and equipment pickers lay their cells out alike: two rows a step apart, from a margin, in a sideways list whose
/// inner width is at least `kPickerListWidth`.
inline constexpr int kPickerRows = 2;
inline constexpr float kPickerStep = 100;
inline constexpr float kPickerMargin = 50;
inline constexpr float kPickerListWidth = 700;
inline constexpr float kPickerListHeight = 208;

/// Where the picker's cell `index` stands in a list whose inner height is `innerHeight`.
engine::Vec2 pickerCellPlace(int index, float innerHeight);
/// The inner size of a picker's list of `count` cells.
engine::Size pickerListSize(int count);

/// Both pickers mark the ends of their sideways list: a marker shows while its end is in view, and both show when the list
/// fits in `visibleWidth` and cannot scroll.
void showPickerEnds(const engine::ScrollView& list, float visibleWidth, engine::Widget& leftEnd, engine::Widget& rightEnd);
