// The festive socks: each sock of the running socks activity that a player opens adds points, and a thousand points buy the
// activity's reward.

#include "sandbox/server/handlers/Socks.h"

#include <charconv>

#include "data/ActivityRules.h"
#include "net/msg/active.pb.h"
#include "sandbox/server/game/ActivityPlan.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

constexpr int kPointsOfASock = 250;
/// What a claim rolls from the reward table.
constexpr int kReward = 306;

std::optional<PlannedActivity> runningSocks(std::int64_t now) {
  for (const PlannedActivity& planned : activitiesAround(now)) {
    if (planned.type == kSocksActivity && planned.begin <= now && now < planned.end) return planned;
  }
  return std::nullopt;
}

int sockOf(const PlannedActivity& socks) {
  const std::string text = definitionMember(socks.id, "itemID").value_or("");
  int itemId = 0;
  std::from_chars(text.data(), text.data() + text.size(), itemId);
  return itemId;
}

pro_active::SGetSocksPoint points(Turn& turn, const pro_active::CGetSocksPoint&) {
  pro_active::SGetSocksPoint reply;
  reply.set_point(turn.player.socks_points());
  return reply;
}

/// Outside the activity or short of points nothing is given, and the points stay.
pro_active::SGiveSocksRewards claim(Turn& turn, const pro_active::CGiveSocksRewards&) {
  pro_active::SGiveSocksRewards reply;
  const bool can = runningSocks(turn.now) && turn.player.socks_points() >= kSocksPointsOfTheReward;
  reply.set_result(can ? 1 : 0);
  if (can) {
    turn.player.set_socks_points(turn.player.socks_points() - kSocksPointsOfTheReward);
    for (const pro_common::RewardInfo& reward : rollRewards(turn, kReward)) {
      grant(turn, reward);
      pro_active::PetData& given = *reply.add_reward_data();
      given.set_item_id(reward.item_id());
      given.set_num(reward.number());
      given.set_type(reward.reward_type());
    }
  }
  reply.set_cur_point(turn.player.socks_points());
  return reply;
}

}  // namespace

void countSock(Turn& turn, int itemId) {
  const std::optional<PlannedActivity> socks = runningSocks(turn.now);
  if (socks && itemId == sockOf(*socks)) turn.player.set_socks_points(turn.player.socks_points() + kPointsOfASock);
}

void addSocksRoutes(Routes& routes) {
  routes.on(game_cmd::CGetSocksPoint, points);
  routes.on(game_cmd::CGiveSocksRewards, claim);
}

}  // namespace sandbox
