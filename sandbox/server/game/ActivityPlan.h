#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

/// One occurrence of an activity of the sandbox's weekly calendar; the end is exclusive.
struct PlannedActivity {
  int id = 0;
  int type = 0;
  std::int64_t begin = 0;
  std::int64_t end = 0;
};

/// The activities that run at `now` or begin within the next days, each at its nearest occurrence that has not ended.
std::vector<PlannedActivity> activitiesAround(std::int64_t now);

/// What the content server serves as "ClientActivity<id>.json": the definition of a planned activity.
std::optional<std::string> activityDefinition(int id);
/// What it serves as "Activity<type>.lua", for the types that come with a script.
std::optional<std::string> activityScript(int type);
/// A member that the definition of a planned activity has beyond the common ones.
std::optional<std::string> definitionMember(int id, std::string_view name);

}  // namespace sandbox
