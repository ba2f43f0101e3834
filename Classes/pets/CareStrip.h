#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "ui/cells/RewardCell.h"

/// One cell of the feed and play strips: how many the player holds of an item.
struct FeedProp {
  int nCount = 0;
  int nPropId = 0;
};

/// The bag's items of one effect (food or toys), the highest id first.
std::vector<FeedProp> careItemsOf(int effect);

/// The horizontal strip of the feed and play tabs: three cells to a view, each tagged with its place in the tab's list, and two
/// arrows that tell whether more lie to either side. The tab owns the widgets; this only arranges them.
class CareStrip {
public:
  using Decorate = std::function<void(RewardCell* cell, const FeedProp& item)>;
  static constexpr int kCellsInView = 3;

  CareStrip() = default;
  CareStrip(engine::ScrollView* strip, engine::Widget* leftArrow, engine::Widget* rightArrow);

  /// Replaces every cell by one for each item, in order; `decorate` adds the caption and binds the touch.
  void build(const std::vector<FeedProp>& items, const Decorate& decorate);
  /// The cell of this place in the list, or null.
  RewardCell* cell(int index) const;
  /// Takes the cell out; each later one moves into the place before it, tag and all.
  void removeCell(int index);
  int cellCount() const { return static_cast<int>(m_cells.size()); }

  /// Follows the strip's scrolling with the arrows.
  void onScroll(engine::ScrollEvent event);
  void hideArrows();

private:
  engine::Vec2 placeOf(int index) const;
  bool hasMoreThanAView() const { return cellCount() > kCellsInView; }

  engine::ScrollView* m_strip = nullptr;
  engine::Widget* m_left = nullptr;
  engine::Widget* m_right = nullptr;
  std::vector<RewardCell*> m_cells;
  int m_cellWidth = 0;
  int m_cellHeight = 0;
};

/// What floats up from a tab after a feeding or a play: a caption, and a number beside it drawn from a digit sheet.
struct FloatingGain {
  std::string caption;
  std::string digits;
  engine::Size glyph;
  float numberScale = 1;
};
/// Rises by 100 points after a short wait, and then leaves `overlay`. `at` is where the caption's right end starts.
void floatGain(engine::Node* overlay, const FloatingGain& look, engine::Vec2 at, int gain);
