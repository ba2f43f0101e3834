#pragma once

#include <functional>
#include <vector>

#include "battle_view/BattleKinds.h"
#include "data/RewardItem.h"
#include "engine/ui/Panel.h"
#include "ui/RewardReveal.h"

/// Whether rewards of this kind come in heaps, and so show a count.
inline bool isCounted(const PKRewardInfo& reward) {
  return reward.rewardType >= reward_type_equipchip && reward.rewardType <= reward_type_propchip;
}

/// One round of a sweep: its title, and its rewards, which pop in one by one. The sweep window's page view owns it.
class SweepPage : public engine::Panel {
public:
  /// `round` counts from 1.
  SweepPage(engine::Size size, int round, std::vector<PKRewardInfo> rewards);

  /// Calls `done` when the last reward has popped in: at once, if there is none.
  void play(std::function<void()> done);
  /// Lets the player scroll the rewards and ask for their tips.
  void allowTouches();

private:
  std::vector<PKRewardInfo> m_rewards;
  engine::ScrollView* m_list;
  engine::Widget* m_container;
  int m_round;
  RewardReveal m_reveal;
};
