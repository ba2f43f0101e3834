/*
 * Keeps the player's enchant count together with the id of the activity it was made under, so that
 * a count left from an earlier payback is dropped at the first enchant of the next.
 */
#include "sandbox/server/game/EnchantPayback.h"

#include <string>

#include "data/DataTable.h"
#include "sandbox/server/game/ActivityPlan.h"

namespace sandbox {

int runningEnchantPayback(std::int64_t now) {
  for (const PlannedActivity& planned : activitiesAround(now)) {
    // The end is exclusive: at the very second of `end` the activity no longer counts.
    if (planned.type == kEnchantPaybackActivity && planned.begin <= now && now < planned.end) return planned.id;
  }
  return 0;
}

void countEnchants(Turn& turn, int times) {
  const int activityId = runningEnchantPayback(turn.now);
  if (!activityId) return;
  Player& player = turn.player;
  if (player.enchant_activity() != activityId) {
    player.set_enchant_activity(activityId);
    player.set_enchants(0);
  }
  player.set_enchants(player.enchants() + times);
}

void writeEnchantPaybacks(rapidjson::Writer<rapidjson::StringBuffer>& writer, int activityId) {
  static const DataTable tiers("AllData/st_enchant_payback.json", "the enchant paybacks are missing");
  bool started = false;
  for (const JsonRow& row : tiers) {
    if (row.integer("activity_id") != activityId) continue;
    // The array is opened by the first matching row, so an activity without tiers gets no key at
    // all.
    if (!started) {
      writer.Key("paybackType");
      writer.StartArray();
      started = true;
    }
    // Definitions carry their numbers as texts.
    writer.StartObject();
    writer.Key("times");
    writer.String(std::to_string(row.integer("times")).c_str());
    writer.Key("money");
    writer.String(std::to_string(row.integer("money")).c_str());
    writer.EndObject();
  }
  if (started) writer.EndArray();
}

}  // namespace sandbox
