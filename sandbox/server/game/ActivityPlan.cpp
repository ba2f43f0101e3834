/*
 * Works out the sandbox's weekly calendar and writes the JSON definition and the script that
 * belong to a planned activity. The data comes from tables that load on first use and then stay
 * for the life of the process. `activitiesAround` turns a row's day and length into real times,
 * and `runningActivity` picks from its result. `activityDefinition` writes one object in a single
 * pass: the common members, then what the type and the id add, with the extra keys last.
 */
#include "sandbox/server/game/ActivityPlan.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <algorithm>

#include "data/DataTable.h"
#include "sandbox/server/game/EnchantPayback.h"
#include "sandbox/server/game/LuckyWheelPlan.h"

namespace sandbox {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kWeek = 7 * kDay;
/// A Monday, 00:00 UTC: weeks are counted from it.
constexpr std::int64_t kFirstMonday = 4 * kDay;
/// How far ahead the hall lists what has not begun.
constexpr std::int64_t kLookAhead = 2 * kDay;

/// The tiers that definitions hold beside their name and text.
const DataTable& tiers() {
  static const DataTable table("AllData/st_activity_tiers.json");
  return table;
}

/// The parts of a text between its separators; none of an empty text.
std::vector<std::string> split(const std::string& text, char separator) {
  // "a,b" gives a and b. A separator at the end adds no empty part, while one at the start or two
  // in a row do.
  std::vector<std::string> parts;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Copies the text into the allocator, since the strings passed in may end before the value does.
rapidjson::Value textValue(const std::string& text, rapidjson::Document::AllocatorType& allocator) {
  return rapidjson::Value(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

/// One tier as the definition writes it: every value a text.
rapidjson::Value tierOf(const JsonRow& row, rapidjson::Document::AllocatorType& allocator) {
  rapidjson::Value tier(rapidjson::kObjectType);
  for (const std::string& field : split(row.text("fields"), ';')) {
    // Cut at the first '=', so a value may hold more of them; a field without one is skipped.
    const size_t equals = field.find('=');
    if (equals == std::string::npos) continue;
    tier.AddMember(textValue(field.substr(0, equals), allocator), textValue(field.substr(equals + 1), allocator), allocator);
  }
  const std::vector<std::string> rewards = split(row.text("rewards"), ',');
  // A tier without rewards gets no `reward` member at all.
  if (rewards.empty()) return tier;
  rapidjson::Value list(rapidjson::kArrayType);
  for (const std::string& reward : rewards) {
    const std::vector<std::string> parts = split(reward, ':');
    // "1:20:3" gives type 1, ID 20 and number 3; a reward with more or fewer parts is left out.
    if (parts.size() != 3) continue;
    rapidjson::Value item(rapidjson::kObjectType);
    item.AddMember("rewardType", textValue(parts[0], allocator), allocator);
    item.AddMember("rewardID", textValue(parts[1], allocator), allocator);
    item.AddMember("number", textValue(parts[2], allocator), allocator);
    list.PushBack(item, allocator);
  }
  tier.AddMember("reward", list, allocator);
  return tier;
}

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

/// The give-away's level band and its days, each with its rewards in the table's order.
void writeGiveAway(rapidjson::Writer<rapidjson::StringBuffer>& writer) {
  static const DataTable table("AllData/st_give_day.json", "the give-away's days are missing");
  writer.Key("levelMin");
  writer.String("1");
  writer.Key("levelMax");
  writer.String("80");
  writer.Key("presentType");
  writer.StartArray();
  // 0 stands for no open day, so the table must not use it as a day. The rows of one day must
  // stand together: days 1, 1, 2 give two objects, with two rewards and one, but 1, 2, 1 would
  // give three objects.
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
  // Closes the last day; an empty table has none open and leaves `presentType` an empty array.
  if (open != 0) writer.EndArray(), writer.EndObject();
  writer.EndArray();
}

}  // namespace

std::vector<AuctionLot> auctionLots() {
  static const DataTable table("AllData/st_auction_lot.json", "the auction's lots are missing");
  std::vector<AuctionLot> lots;
  // `activityDefinition` writes the lots from this same list, so their positions agree with it.
  for (const JsonRow& row : table) {
    lots.push_back({row.integer("reward_type"), row.integer("reward_id"), row.integer("number"), row.integer("tickets")});
  }
  return lots;
}

std::vector<PlannedActivity> activitiesAround(std::int64_t now) {
  std::vector<PlannedActivity> activities;
  // The division drops the part of the week already gone: nine days after the first Monday it
  // gives the Monday seven days after it.
  const std::int64_t week = kFirstMonday + (now - kFirstMonday) / kWeek * kWeek;
  for (const JsonRow& row : plan()) {
    std::int64_t begin = week + row.integer("first_day") * kDay;
    const std::int64_t length = row.integer("days") * kDay;
    // An occurrence that has ended gives way to next week's. One of two days from day 0, asked for
    // on day 5, moves to day 7, just within the look-ahead; from day 1 it would move to day 8 and
    // be left out.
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
    if (row.integer("type") == kAuctionActivity) {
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
    if (row.integer("type") == kGiveAwayActivity) writeGiveAway(writer);
    // The tiers come grouped in a document of their own, whose members are copied into this object
    // under the lists' names.
    if (const auto members = activityDetails(id)) {
      for (const auto& member : members->GetObject()) {
        writer.Key(member.name.GetString(), member.name.GetStringLength());
        member.value.Accept(writer);
      }
    }
    writeLuckyWheels(writer, id);
    writeEnchantPaybacks(writer, id);
    for (const JsonRow& key : definitionKeys()) {
      if (key.integer("activity") != id) continue;
      writer.Key(key.text("name").c_str());
      // A value that opens an object or a list is written as the JSON that it is.
      const std::string value = key.text("value");
      if (value.starts_with('{') || value.starts_with('[')) {
        // Goes out unchecked, so the table must hold whole, valid JSON here. The type given does
        // not alter the text, so it serves for lists too.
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

std::optional<rapidjson::Document> activityDetails(int id) {
  rapidjson::Document members(rapidjson::kObjectType);
  // Names and tiers are kept in the document's own allocator, so they live on when it is returned.
  auto& allocator = members.GetAllocator();
  for (const JsonRow& row : tiers()) {
    if (row.integer("activity") != id) continue;
    const std::string list = row.text("list");
    // The first tier that names a list creates it; later ones follow in the order of the table.
    if (!members.HasMember(list.c_str())) {
      members.AddMember(textValue(list, allocator), rapidjson::Value(rapidjson::kArrayType), allocator);
    }
    members[list.c_str()].PushBack(tierOf(row, allocator), allocator);
  }
  if (members.MemberCount() == 0) return std::nullopt;
  return members;
}

std::optional<PlannedActivity> runningActivity(std::int64_t now, int type) {
  for (const PlannedActivity& planned : activitiesAround(now)) {
    // The calendar also lists what has not begun, so the start is checked too; at `end` itself the
    // activity is over.
    if (planned.type == type && planned.begin <= now && now < planned.end) return planned;
  }
  return std::nullopt;
}

std::optional<std::string> activityScript(int type) {
  // Lower types have no script here. Another must be in the plan, and then gets the voyage's
  // script whatever its number.
  if (type < kFirstScriptedActivity) return std::nullopt;
  for (const JsonRow& row : plan()) {
    if (row.integer("type") == type) return kVoyageScript;
  }
  return std::nullopt;
}

// Gives the table's text as it stands, even where `activityDefinition` writes it as JSON. The
// first match wins.
std::optional<std::string> definitionMember(int id, std::string_view name) {
  for (const JsonRow& key : definitionKeys()) {
    if (key.integer("activity") == id && key.text("name") == name) return key.text("value");
  }
  return std::nullopt;
}

}  // namespace sandbox
