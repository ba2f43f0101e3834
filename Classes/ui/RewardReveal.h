#pragma once

#include <functional>

#include "engine/ui/ScrollView.h"

/// Rewards that pop into a scroll area one by one, five to a row: what the win board and the sweep show of what was won. Each
/// new row grows the area by a row and scrolls it into the place of the row before. The area is made exactly one row tall, with
/// the first row in its middle, so that no strip of another row peeks in above or below.
///
/// A member of the screen that owns `owner`; after `owner` has gone nothing more is called.
class RewardReveal {
public:
  static constexpr int kCellsPerRow = 5;

  struct Look {
    engine::Vec2 firstCell;  ///< The centre of the first cell in the container.
    float columnStep = 0;
    float rowStep = 0;      ///< How far apart rows stand, how much the area grows for each, and how tall it is.
    float rowSeconds = 0;   ///< The scroll to a new row.
    float cellSeconds = 0;  ///< The growth of a cell.
    float seedScale = 0;    ///< A cell grows from this scale to the next.
    float fullScale = 0;
  };
  /// Makes cell `index`, which the reveal places.
  using MakeCell = std::function<engine::Widget*(int index)>;

  /// `container` is a direct child of the area and holds the cells.
  RewardReveal(engine::Node* owner, engine::ScrollView* area, engine::Node* container, Look look);

  /// Fits the area to a row, reveals `count` cells, and then calls `done`: at once, if there are none. Once only.
  void play(int count, MakeCell makeCell, std::function<void()> done);
  int shown() const { return m_shown; }
  bool hasSeveralRows() const { return m_shown > kCellsPerRow; }

private:
  void fitAreaToOneRow();
  void next();
  void addCell();

  engine::Node* m_owner;
  engine::ScrollView* m_area;
  engine::Node* m_container;
  Look m_look;
  int m_count = 0;
  int m_shown = 0;
  MakeCell m_makeCell;
  std::function<void()> m_done;
};
