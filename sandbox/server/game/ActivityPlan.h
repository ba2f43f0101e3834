#pragma once

#include <rapidjson/document.h>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/ActivityRules.h"

namespace sandbox {

/// One occurrence of an activity of the sandbox's weekly calendar; the end is exclusive.
struct PlannedActivity {
  int id = 0;
  int type = 0;
  std::int64_t begin = 0;
  std::int64_t end = 0;
};

/// One lot of the auction: its reward and its tickets.
struct AuctionLot {
  int reward_type = 0;
  int reward_id = 0;
  int number = 0;
  int tickets = 0;
};
/// In the order of the definition, whose positions are the lots' ids.
std::vector<AuctionLot> auctionLots();

/// The activities that run at `now` or begin within the next days, each at its nearest occurrence that has not ended.
std::vector<PlannedActivity> activitiesAround(std::int64_t now);

/// What the content server serves as "ClientActivity<id>.json": the definition of a planned activity.
std::optional<std::string> activityDefinition(int id);
/// The members that the definition of an activity holds beside its name and text, when it has any.
std::optional<rapidjson::Document> activityDetails(int id);
/// The activity of the type that runs at `now`: there is at most one.
std::optional<PlannedActivity> runningActivity(std::int64_t now, int type);
/// What it serves as "Activity<type>.lua", for the types that come with a script.
std::optional<std::string> activityScript(int type);
/// A member that the definition of a planned activity has beyond the common ones.
std::optional<std::string> definitionMember(int id, std::string_view name);

}  // namespace sandbox
