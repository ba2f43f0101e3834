#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <optional>
#include <vector>

#include "data/ActivityRules.h"
#include "net/msg/common.pb.h"

namespace sandbox {

/// One wheel of a lucky-wheel activity.
struct LuckyWheelRule {
  int cost = 0;
  int timesEveryDay = 0;
  std::vector<pro_common::RewardInfo> rewards;  ///< Ten, from the top.
  std::vector<int> weights;
};

/// The wheel of this currency (0 gold, 1 pet coins, 2 diamonds) of an activity, if it has one.
std::optional<LuckyWheelRule> luckyWheel(int activityId, int currency);

/// Writes the definition's three wheels, when the activity has any.
void writeLuckyWheels(rapidjson::Writer<rapidjson::StringBuffer>& writer, int activityId);

}  // namespace sandbox
