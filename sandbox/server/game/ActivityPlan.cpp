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

/// The give-away's level band and its days, each with its rewards in the table's order.
void writeGiveAway(rapidjson::Writer<rapidjson::StringBuffer>& writer) {
  static const DataTable table("AllData/st_give_day.json", "the give-away's days are missing");
  writer.Key("levelMin");
  writer.String("1");
  writer.Key("levelMax");
  writer.String("80");
  writer.Key("presentType");
  writer.StartArray();
  int open = 0;
  for (const JsonRow& row : table) {
    if (row.integer("day") != open) {
      if (open != 0) writer.EndArray(), writer.EndObject();
      open = row.integer("day");
      writer.StartObject();
      writer.Key("day");
      writer.String(std::to_string(open).c_str());
      writer.Key("reward");
      writer.StartArray();
    }
    writer.StartObject();
    for (const char* key : {"rewardType", "rewardID", "number"}) {
      writer.Key(key);
      writer.String(std::to_string(row.integer(key)).c_str());
    }
    writer.EndObject();
  }
  if (open != 0) writer.EndArray(), writer.EndObject();
  writer.EndArray();
}

}  // namespace

std::vector<AuctionLot> auctionLots() {
  static const DataTable table("AllData/st_auction_lot.json", "the auction's lots are missing");
  std::vector<AuctionLot> lots;
  for (const JsonRow& row : table) {
    lots.push_back({row.integer("reward_type"), row.integer("reward_id"), row.integer("number"), row.integer("tickets")});
  }
  return lots;
}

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
    if (row.integer("type") == kAuctionActivityType) {
      // Definitions write their numbers as texts.
      writer.Key("ah");
      writer.StartArray();
      for (const AuctionLot& lot : auctionLots()) {
        writer.StartObject();
        for (const auto& [key, value] : {std::pair{"rewardType", lot.reward_type},
                                         {"rewardID", lot.reward_id},
                                         {"number", lot.number},
                                         {"lotterynumber", lot.tickets}}) {
          writer.Key(key);
          writer.String(std::to_string(value).c_str());
        }
        writer.EndObject();
      }
      writer.EndArray();
    }
    if (row.integer("type") == kGiveAwayActivityType) writeGiveAway(writer);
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

}  // namespace sandbox
