#pragma once

#include "data/RewardItem.h"
#include "engine/ui/ImageView.h"

/// The icon of any reward, which can show its tip while it is pressed. Its parent owns it.
class RewardCell : public engine::ImageView {
public:
  /// A count of 0 is not shown; a pet's count is its strive. A type that is no `RewardType` gives an empty frame.
  static RewardCell* create(int type, int id, int count = 0, bool touchable = false);
  RewardCell(RewardItem reward, bool touchable);

  /// Rewrites the count that an item shows.
  void SetNumber(int count);

  bool hitTest(engine::Vec2 point) const override { return m_icon && m_icon->hitTest(point); }

private:
  engine::Widget* m_icon = nullptr;
};
