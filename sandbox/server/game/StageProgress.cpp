#include "sandbox/server/game/StageProgress.h"

#include <algorithm>

namespace sandbox {

using pro_tollgate::TollgateInfo;

const TollgateInfo& progressOn(const Player& player, int stageId) {
  const auto& stages = player.progress().tollgate_infos();
  const auto found = std::ranges::find(stages, stageId, &TollgateInfo::tollgate_id);
  return found == stages.end() ? TollgateInfo::default_instance() : *found;
}

/// The client takes the last stage of each kind in the list for the furthest, so the list is kept in order.
TollgateInfo& recordFor(Player& player, int stageId) {
  auto& stages = *player.mutable_progress()->mutable_tollgate_infos();
  if (!progressOn(player, stageId).has_tollgate_id()) {
    stages.Add()->set_tollgate_id(stageId);
    std::sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) { return a.tollgate_id() < b.tollgate_id(); });
  }
  return *std::ranges::find(stages, stageId, &TollgateInfo::tollgate_id);
}

}  // namespace sandbox
