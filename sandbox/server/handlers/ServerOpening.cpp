// The server-opening week's rankings: each day ranks every player of the sandbox by one measure that the sandbox keeps.

#include <algorithm>
#include <optional>

#include "net/msg/active.pb.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

/// How many places a ranking lists.
constexpr size_t kPlacesShown = 50;

enum Ranking : int { kLevel = 1, kArena, kStrength, kTasks, kFightPower, kSpending, kTraining };

/// The player's measure for the ranking, or none when the player has no place in it. The sandbox keeps no record of what
/// was spent, so that day's ranking is empty.
std::optional<int> measure(Ranking ranking, const Measures& player) {
  switch (ranking) {
    case kLevel: return player.level;
    case kArena:
      if (player.arenaRank <= 0) return std::nullopt;
      return player.arenaRank;
    case kStrength: return player.strength;
    case kTasks: return player.tasksTaken;
    case kFightPower: return player.power;
    case kTraining: return player.training;
    case kSpending: break;
  }
  return std::nullopt;
}

pro_active::SGetFixedActive ranking(Turn& turn, const pro_active::CGetFixedActive& request) {
  const auto kind = static_cast<Ranking>(request.active_type());
  std::vector<std::pair<int, std::string>> ranked;
  for (const Measures& player : turn.world.measures()) {
    if (const auto value = measure(kind, player)) ranked.emplace_back(*value, player.name);
  }
  // The arena's first place is its lowest rank; every other measure ranks the highest first. Equal values keep their names'
  // order, so every reply is the same.
  std::ranges::sort(ranked, [kind](const auto& a, const auto& b) {
    if (a.first != b.first) return kind == kArena ? a.first < b.first : a.first > b.first;
    return a.second < b.second;
  });
  pro_active::SGetFixedActive reply;
  reply.set_active_type(request.active_type());
  for (size_t i = 0; i < std::min(ranked.size(), kPlacesShown); ++i) {
    auto& row = *reply.add_datas();
    row.set_name(ranked[i].second);
    row.set_value(ranked[i].first);
  }
  return reply;
}

}  // namespace

void addServerOpeningRoutes(Routes& routes) { routes.on(game_cmd::CGetFixedActive, ranking); }

}  // namespace sandbox
