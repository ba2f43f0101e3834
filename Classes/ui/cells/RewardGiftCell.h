#pragma once

#include "ui/cells/RewardCell.h"

/// One line of the reward pop-up: an icon, a name and a count. It is touched on its icon. The list owns it.
class RewardGiftCell : public engine::Widget {
public:
  static RewardGiftCell* create(const RewardItem& reward) { return engine::create<RewardGiftCell>(reward); }
  explicit RewardGiftCell(const RewardItem& reward) : m_reward(reward) {}
  bool init() override;

  const RewardItem& getReward() const { return m_reward; }

  bool hitTest(engine::Vec2 point) const override { return m_icon->hitTest(point); }

private:
  RewardItem m_reward;
  RewardCell* m_icon = nullptr;
};
