#include "collection/CCCatchPetRankReward.h"

#include "Public/RewardIcons.h"
#include "collection/CatchPetInfo.h"
#include "data/CatchingRules.h"
#include "engine/ui/Widgets.h"
#include "ui/Window.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

constexpr int kRewardsPerTier = 3;
constexpr int kFirstRewardTag = 101;

}  // namespace

bool CCCatchPetRankReward::init() {
  Widget* root = addLayout(this, "zhuochongdasai_paihangjiangli.json");
  root->find("Button_23")->onTap(this, &CCCatchPetRankReward::OnButtonExit);
  const Widget* panel = root->find("Image_6");
  // The tiers' rows follow one another in the table; a row out of that order ends the list.
  for (int tier = 0; tier < kRankRewardTiers && std::ssize(m_rewards) == tier * kRewardsPerTier; ++tier) {
    for (const RewardItem& reward : catchRewards(kFirstRankReward + tier)) {
      const int m = static_cast<int>(m_rewards.size());
      if (m == (tier + 1) * kRewardsPerTier) break;
      const Widget* row = panel->find("Image" + std::to_string(tier + 1));
      auto* picture = row->find<ImageView>("Image_jiangli" + std::to_string(m % kRewardsPerTier + 1));
      picture->loadTexture(GetIconAddress(reward.reward_type, reward.config_id));
      picture->setTag(kFirstRewardTag + m);
      showTipWhilePressed(picture, reward);
      row->find<Label>("Label_num" + std::to_string(m % kRewardsPerTier + 1))->setText(std::to_string(reward.num));
      m_rewards.push_back(reward);
    }
  }
  return true;
}
