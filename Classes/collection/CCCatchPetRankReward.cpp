/*
 * Lays out the pictures, amounts and press tips of the rank rewards in one pass over the reward
 * table, where the number of rewards placed so far decides which tier and slot comes next.
 */
#include "collection/CCCatchPetRankReward.h"

#include "Public/RewardIcons.h"
#include "collection/CatchPetInfo.h"
#include "data/CatchingRules.h"
#include "data/DataTable.h"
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
  // One walk of the table: each tier takes the next rows of its id, and a row of a later tier before its turn is passed by.
  constexpr int kMostRewards = kRankRewardTiers * kRewardsPerTier;
  for (const JsonRow& row : DataTable("AllData/st_reward.json")) {
    const int m = static_cast<int>(m_rewards.size());
    // A full panel ends the walk. If the table has too few matching rows, the remaining pictures
    // stay as the layout has them.
    if (m == kMostRewards) break;
    // At m = 4 the row needs the id kFirstRankReward + 1, as 4 / 3 = 1. It goes to Image2 and
    // there, as 4 % 3 + 1 = 2, to the second picture and label.
    if (row.integer("reward_id") != kFirstRankReward + m / kRewardsPerTier) continue;
    const RewardItem reward{row.integer("reward_type"), row.integer("item_id"), row.integer("number")};
    const Widget* tier = panel->find("Image" + std::to_string(m / kRewardsPerTier + 1));
    auto* picture = tier->find<ImageView>("Image_jiangli" + std::to_string(m % kRewardsPerTier + 1));
    picture->loadTexture(GetIconAddress(reward.reward_type, reward.config_id));
    picture->setTag(kFirstRewardTag + m);
    showTipWhilePressed(picture, reward);
    tier->find<Label>("Label_num" + std::to_string(m % kRewardsPerTier + 1))->setText(std::to_string(reward.num));
    m_rewards.push_back(reward);
  }
  return true;
}
