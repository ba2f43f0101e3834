/*
 * Looks up a wheel's rule in a table loaded once, and writes an activity's wheels as JSON. The
 * writer gets each wheel through the same lookup that other code can call, so what is written and
 * what the lookup returns come from the same rows.
 */
#include "sandbox/server/game/LuckyWheelPlan.h"

#include <string>

#include "data/DataTable.h"

namespace sandbox {
namespace {

// Read on the first call and kept until the process ends.
const DataTable& wheels() {
  static const DataTable table("AllData/st_lucky_wheel.json", "the lucky wheels are missing");
  return table;
}

/// Definitions carry their numbers as texts.
void writeNumber(rapidjson::Writer<rapidjson::StringBuffer>& writer, const char* key, int value) {
  writer.Key(key);
  writer.String(std::to_string(value).c_str());
}

}  // namespace

// The first row that matches both numbers wins, and a later duplicate is never reached.
std::optional<LuckyWheelRule> luckyWheel(int activityId, int currency) {
  for (const JsonRow& row : wheels()) {
    if (row.integer("activity_id") != activityId || row.integer("currency") != currency) continue;
    LuckyWheelRule rule{row.integer("cost"), row.integer("times_every_day"), {}, row.integers("weights")};
    const std::vector<int> types = row.integers("reward_types");
    const std::vector<int> ids = row.integers("reward_ids");
    const std::vector<int> numbers = row.integers("numbers");
    // The three lists run in parallel, and the shortest sets the count: ten types, ten ids and
    // nine numbers give nine rewards.
    for (size_t slot = 0; slot < ids.size() && slot < types.size() && slot < numbers.size(); ++slot) {
      pro_common::RewardInfo& reward = rule.rewards.emplace_back();
      reward.set_reward_type(types[slot]);
      reward.set_item_id(ids[slot]);
      reward.set_number(numbers[slot]);
    }
    // Keeps one weight for each reward: a missing weight becomes 0, and a surplus one is dropped.
    rule.weights.resize(rule.rewards.size(), 0);
    return rule;
  }
  return std::nullopt;
}

// The writer must stand inside an open object, since this adds keys to it. A currency without a
// wheel leaves its key out.
void writeLuckyWheels(rapidjson::Writer<rapidjson::StringBuffer>& writer, int activityId) {
  // The index is the currency's number, so the order matters.
  constexpr const char* kKeys[] = {"moneyType", "quilType", "diamondType"};
  for (int currency = 0; currency < 3; ++currency) {
    const std::optional<LuckyWheelRule> rule = luckyWheel(activityId, currency);
    if (!rule) continue;
    writer.Key(kKeys[currency]);
    writer.StartObject();
    writeNumber(writer, "cost", rule->cost);
    writeNumber(writer, "timesEveryday", rule->timesEveryDay);
    writer.Key("tenItem");
    writer.StartArray();
    for (const pro_common::RewardInfo& reward : rule->rewards) {
      writer.StartObject();
      writeNumber(writer, "rewardID", reward.item_id());
      writeNumber(writer, "number", reward.number());
      writeNumber(writer, "rewardType", reward.reward_type());
      writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
  }
}

}  // namespace sandbox
