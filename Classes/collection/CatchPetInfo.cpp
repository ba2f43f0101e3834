/*
 * Scans the reward table and keeps the rows under one id; an id without rows gives an empty list.
 */
#include "collection/CatchPetInfo.h"

#include "data/DataTable.h"

std::vector<RewardItem> catchRewards(int rewardId) {
  std::vector<RewardItem> rewards;
  for (const JsonRow& row : DataTable("AllData/st_reward.json")) {
    if (row.integer("reward_id") != rewardId) continue;
    rewards.push_back({row.integer("reward_type"), row.integer("item_id"), row.integer("number")});
  }
  return rewards;
}
