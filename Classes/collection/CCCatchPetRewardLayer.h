#pragma once

#include <vector>

#include "data/RewardItem.h"
#include "engine/ui/TouchGroup.h"

/// The reward for catching the featured pet, and its claim. The contest screen owns it and closes it.
class CCCatchPetRewardLayer : public engine::TouchGroup {
public:
  /// `state` is the contest's `can_get_reward`, read once.
  static CCCatchPetRewardLayer* create(int state) { return engine::create<CCCatchPetRewardLayer>(state); }
  explicit CCCatchPetRewardLayer(int state) : m_state(state) {}
  bool init() override;
  void onEnter() override;

  /// The claim went through: the rewards are shown.
  void GetSucceed() const;

private:
  void OnButtonGet();
  void OnButtonExit();

  int m_state;
  std::vector<RewardItem> m_rewards;
  bool m_isBuilt = false;
};
