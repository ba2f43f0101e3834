// The discounted goods: one bundle for diamonds, once for each player and activity. The client deducts the price by itself, so
// the diamonds are taken here without a word.

#include <rapidjson/document.h>

#include <algorithm>

#include "data/ActivityRules.h"
#include "net/msg/active.pb.h"
#include "sandbox/server/game/ActivityPlan.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

// Finds the first planned activity of the goods type that runs now, its begin included and its end
// not. Both requests start from it and look its id up among the player's bought goods. A purchase
// then reads price and bundle from the activity's JSON definition, takes the diamonds, records the
// id and grants the rewards.
std::optional<PlannedActivity> runningGoods(std::int64_t now) {
  for (const PlannedActivity& planned : activitiesAround(now)) {
    if (planned.type == kOffGoodsActivity && planned.begin <= now && now < planned.end) return planned;
  }
  return std::nullopt;
}

bool hasBought(const Player& player, int activityId) {
  return std::ranges::find(player.goods_bought(), activityId) != player.goods_bought().end();
}

// The definition writes its numbers as strings: "30" gives 30, while a bare 30 or a missing member
// gives 0. The value must be an object, as FindMember requires.
int number(const rapidjson::Value& object, const char* key) {
  const auto member = object.FindMember(key);
  return member != object.MemberEnd() && member->value.IsString() ? std::atoi(member->value.GetString()) : 0;
}

/// The price and the bundle that the activity's definition offers.
struct Goods {
  int price = 0;
  std::vector<pro_common::RewardInfo> rewards;
};

std::optional<Goods> goodsOf(int activityId) {
  rapidjson::Document offer;
  // Parse copies the text into the document, so the temporary string need not outlive this
  // statement.
  offer.Parse(definitionMember(activityId, "buyType").value_or("").c_str());
  if (offer.HasParseError() || !offer.IsObject()) return std::nullopt;
  Goods goods{.price = number(offer, "money"), .rewards = {}};
  const auto list = offer.FindMember("reward");
  if (list != offer.MemberEnd() && list->value.IsArray()) {
    for (const rapidjson::Value& entry : list->value.GetArray()) {
      // Skipped because number() may only look into objects.
      if (!entry.IsObject()) continue;
      pro_common::RewardInfo& reward = goods.rewards.emplace_back();
      reward.set_reward_type(number(entry, "rewardType"));
      reward.set_item_id(number(entry, "rewardID"));
      reward.set_number(number(entry, "number"));
    }
  }
  return goods;
}

pro_active::SHasBuyInExpensive saleState(Turn& turn, const pro_active::CHasBuyInExpensive&) {
  pro_active::SHasBuyInExpensive reply;
  const std::optional<PlannedActivity> goods = runningGoods(turn.now);
  reply.set_unique_id(goods ? goods->id : 0);
  // The missing activity is tested first, as only then may goods->id be read.
  reply.set_result(!goods ? kOffGoodsNotOpen : hasBought(turn.player, goods->id) ? kOffGoodsBought : kOffGoodsOnSale);
  return reply;
}

pro_active::SBuyInExpensive buy(Turn& turn, const pro_active::CBuyInExpensive&) {
  pro_active::SBuyInExpensive reply;
  reply.set_result(0);
  const std::optional<PlannedActivity> running = runningGoods(turn.now);
  reply.set_unique_id(running ? running->id : 0);
  if (!running || hasBought(turn.player, running->id)) return reply;
  const std::optional<Goods> goods = goodsOf(running->id);
  // The spending comes last, so an unreadable offer costs nothing; if it fails, nothing is
  // recorded or granted and the result stays 0.
  if (!goods || !spend(turn.player, MONEY_DIAMOND, goods->price)) return reply;
  // This id is what makes hasBought refuse a second purchase; an activity with another id can
  // still be bought.
  turn.player.add_goods_bought(running->id);
  for (const pro_common::RewardInfo& reward : goods->rewards) grant(turn, reward);
  reply.set_result(1);
  return reply;
}

}  // namespace

void addOffGoodsRoutes(Routes& routes) {
  routes.on(game_cmd::CHasBuyInExpensive, saleState);
  routes.on(game_cmd::CBuyInExpensive, buy);
}

}  // namespace sandbox
