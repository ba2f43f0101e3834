#pragma once

#include <string>

#include "data/RewardItem.h"

// How a reward is shown, by its `RewardType` and config id. Any other type gives an empty text.

/// A chip has the picture of what it makes.
std::string GetIconAddress(int type, int configId);
std::string GetIconName(int type, int configId);
/// Item chips have none.
std::string GetIconDescribe(int type, int configId);
/// The frame of a pet or a piece of equipment; other rewards have none.
std::string GetIconColorPath(int type, int configId);
