#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "data/ActivityRules.h"
#include "sandbox/server/game/Turn.h"

namespace sandbox {

/// The enchant-payback activity that runs now, or 0.
int runningEnchantPayback(std::int64_t now);
/// Counts enchants towards the enchant payback that runs now, if one does.
void countEnchants(Turn& turn, int times);
/// Writes the definition's tiers, when the activity has any.
void writeEnchantPaybacks(rapidjson::Writer<rapidjson::StringBuffer>& writer, int activityId);

}  // namespace sandbox
