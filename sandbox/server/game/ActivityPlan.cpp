#include "sandbox/server/game/ActivityPlan.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "data/DataTable.h"

namespace sandbox {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kWeek = 7 * kDay;
/// A Monday, 00:00 UTC: weeks are counted from it.
constexpr std::int64_t kFirstMonday = 4 * kDay;
/// How far ahead the hall lists what has not begun.
constexpr std::int64_t kLookAhead = 2 * kDay;
constexpr int kFirstScriptedType = 28;

const DataTable& plan() {
  static const DataTable table("AllData/st_activity_plan.json", "the activity plan is missing");
  return table;
}

/// The members that a panel type reads from its definition beyond the common ones, each a text.
const DataTable& definitionKeys() {
  static const DataTable table("AllData/st_activity_keys.json", "the activity definitions' keys are missing");
  return table;
}

/// The script of the sample calendar's scripted type. Its panel is the common one, made by a script of its own.
constexpr const char* kVoyageScript = R"lua(-- The sea voyage: the common panel, filled from the voyage's definition.
return {
  create = function(info)
    local panel = ActivityBase:create()
    panel:loadJson(("ClientActivity%d.json"):format(info:getId()), info:getStart_t(), info:getEnd_t())
    return panel
  end,
}
)lua";

}  // namespace

std::vector<PlannedActivity> activitiesAround(std::int64_t now) {
  std::vector<PlannedActivity> activities;
  const std::int64_t week = kFirstMonday + (now - kFirstMonday) / kWeek * kWeek;
  for (const JsonRow& row : plan()) {
    std::int64_t begin = week + row.integer("first_day") * kDay;
    const std::int64_t length = row.integer("days") * kDay;
    if (begin + length <= now) begin += kWeek;
    if (begin > now + kLookAhead) continue;
    activities.push_back({row.integer("id"), row.integer("type"), begin, begin + length});
  }
  return activities;
}

std::optional<std::string> activityDefinition(int id) {
  for (const JsonRow& row : plan()) {
    if (row.integer("id") != id) continue;
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    writer.StartObject();
    writer.Key("activeName");
    writer.String(row.text("name").c_str());
    writer.Key("uniqueID");
    writer.String(std::to_string(id).c_str());
    writer.Key("activeBody");
    writer.String(row.text("body").c_str());
    for (const JsonRow& key : definitionKeys()) {
      if (key.integer("activity") != id) continue;
      writer.Key(key.text("name").c_str());
      // A value that opens an object or a list is written as the JSON that it is.
      const std::string value = key.text("value");
      if (value.starts_with('{') || value.starts_with('[')) {
        writer.RawValue(value.c_str(), value.size(), rapidjson::kObjectType);
      } else {
        writer.String(value.c_str());
      }
    }
    writer.EndObject();
    return text.GetString();
  }
  return std::nullopt;
}

std::optional<std::string> activityScript(int type) {
  if (type < kFirstScriptedType) return std::nullopt;
  for (const JsonRow& row : plan()) {
    if (row.integer("type") == type) return kVoyageScript;
  }
  return std::nullopt;
}

std::optional<std::string> definitionMember(int id, std::string_view name) {
  for (const JsonRow& key : definitionKeys()) {
    if (key.integer("activity") == id && key.text("name") == name) return key.text("value");
  }
  return std::nullopt;
}

}  // namespace sandbox
