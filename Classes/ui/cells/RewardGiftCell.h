#pragma once

#include "ui/cells/RewardCell.h"

/// One line of the reward pop-up: an icon, a name and a count. It is touched on its icon. The list owns it.
class RewardGiftCell : public engine::Widget {
public:
  static RewardGiftCell* create(const RewardItem& reward) { return engine::create<RewardGiftCell>(reward); }
  explicit RewardGiftCell(const RewardItem& reward) : m_data(reward) {}
  bool init() override;
  /// Hands the line's own pictures to the loader, uploaded, for an opener that is about to show the pop-up.
  static void preparePictures();

  bool hitTest(engine::Vec2 point) const override { return m_icon->hitTest(point); }

  RewardItem m_data;  ///< What the tip describes. Scripts know it by this name.

private:
  RewardCell* m_icon = nullptr;
};
