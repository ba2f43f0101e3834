#pragma once

#include <vector>

#include "data/RewardItem.h"
#include "engine/ui/TouchGroup.h"

/// What the three rank tiers of the contest bring, three rewards each. The contest screen owns it; it closes itself.
class CCCatchPetRankReward : public engine::TouchGroup {
public:
  static CCCatchPetRankReward* create() { return engine::create<CCCatchPetRankReward>(); }
  bool init() override;

  const std::vector<RewardItem>& rewards() const { return m_rewards; }

private:
  void OnButtonExit() { removeFromParent(); }

  std::vector<RewardItem> m_rewards;
};
