#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

/// Which table a reward's id belongs to. The currencies are items.
enum RewardType : int {
  reward_type_pet = 1,
  reward_type_petchip,
  reward_type_equip,
  reward_type_equipchip,
  reward_type_prop,
  reward_type_propchip,
};

/// What a new total adds to the one held before, as a reward shows it: never below 0, and within an int whatever the
/// totals that a server sends.
constexpr int gainOf(std::int64_t total, std::int64_t before) {
  return static_cast<int>(std::clamp<std::int64_t>(total - before, 0, INT_MAX));
}

/// Something that the player gets; id 0 is nothing.
struct RewardItem {
  int reward_type = 0;  ///< A `RewardType`.
  int config_id = 0;
  int num = 0;  ///< For a pet, its strive.

  bool operator==(const RewardItem&) const = default;
};
