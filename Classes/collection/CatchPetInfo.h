#pragma once

#include <string>
#include <vector>

#include "data/RewardItem.h"

/// A pet caught in the contest, in its place on the grid.
struct PetGird {
  int pos = 0;  ///< As the server gave it; 0 for one that the client added after a catch.
  int pet_id = 0;
  int strive = 0;
};

/// The player's copy of the contest, which belongs to the server.
struct CatchPetInfo {
  int score = 0;
  int rank = 0;
  int aua_pet_id = 0;  ///< The featured pet of the day.
  /// The featured pet's reward: 0 not earned, 1 earned and not claimed, 2 claimed.
  int can_get_reward = 0;
  int hold_num = 0;  ///< Tries left.
  std::vector<PetGird> pet_gird;
};

/// The featured pet's reward state.
enum FeaturedReward : int { kRewardNotEarned, kRewardEarned, kRewardClaimed };

/// The rows of st_reward under this id, in table order, as the contest's pop-ups show them.
std::vector<RewardItem> catchRewards(int rewardId);
