#pragma once

#include <utility>

#include "Public/ListLayout.h"
#include "engine/core/Geometry.h"
#include "engine/ui/ScrollView.h"

// The grid that the inventory and the sell screen share: three rows that scroll sideways in a window 734 wide, one cell a
// frame, and only the columns in or beside the window drawn.

inline constexpr int kBagRows = 3;
inline constexpr float kBagCellStep = 100;
inline constexpr float kBagMargin = 60;
inline constexpr float kBagWindowWidth = 734;
inline constexpr float kBagWindowHeight = 318;

inline engine::Size bagGridSize(int cells) {
  return getScrollViewSizeH(cells, kBagRows, kBagCellStep, kBagMargin, kBagWindowWidth, kBagWindowHeight);
}

/// Columns of three, top to bottom, then the next column to the right.
inline engine::Vec2 bagCellPosition(int index, engine::Size inner) {
  return {static_cast<float>(index / kBagRows) * kBagCellStep + kBagMargin,
          inner.height - static_cast<float>(index % kBagRows) * kBagCellStep - kBagMargin};
}

/// Whether a cell's box, 100 wide, overlaps the window when the content stands at `innerX` (0 at the left end, negative when
/// scrolled).
inline bool isInBagWindow(float cellX, float innerX) {
  const float half = kBagCellStep / 2;
  return !(cellX + half < -innerX || cellX - half > kBagWindowWidth - innerX);
}

/// The left and the right edge pictures: each is shown while there is more to see on its side, and both when all fits.
inline std::pair<bool, bool> bagEdgesShown(float innerX, float innerWidth) {
  if (innerWidth <= kBagWindowWidth) return {true, true};
  return {innerX >= 0, innerX <= -(innerWidth - kBagWindowWidth)};
}

/// Adds a built cell at its place in the grid, touchable, and drawn only while it is in or beside the window.
inline void placeBagCell(engine::ScrollView* list, engine::Widget* cell, int index) {
  list->addChild(cell, 0, index);
  cell->setPosition(bagCellPosition(index, list->getInnerContainerSize()));
  cell->setTouchEnabled(true);
  cell->setVisible(isInBagWindow(cell->getPositionX(), list->getInnerPosition().x));
}

/// Follows the grid's scroll: the edge pictures on the scrolling event, and on every event which cells are drawn.
inline void followBagScroll(engine::ScrollView* list, int event, engine::Widget* leftEdge, engine::Widget* rightEdge) {
  const float x = list->getInnerPosition().x;
  if (static_cast<engine::ScrollEvent>(event) == engine::ScrollEvent::Scrolling) {
    const auto [showsLeft, showsRight] = bagEdgesShown(x, list->getInnerContainerSize().width);
    leftEdge->setVisible(showsLeft);
    rightEdge->setVisible(showsRight);
  }
  for (engine::Node* cell : list->getChildren()) cell->setVisible(isInBagWindow(cell->getPositionX(), x));
}
