// The profile window's requests: a new avatar, among those that the player has unlocked, and a new name, which must be unique
// among all players.

#include "data/AvatarRules.h"
#include "data/PurchaseRules.h"
#include "data/StageNumbers.h"
#include "net/msg/player.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Names.h"
#include "sandbox/server/game/StageProgress.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

/// The client asks whether it may challenge the stage; that is whether the stage before it has been won.
bool hasReached(const Player& player, int stage) {
  return stage == kNormalStageBase + 1 || (stage > kNormalStageBase && progressOn(player, stage - 1).max_star() > 0);
}

pro_player::SChangeIcon changeIcon(Turn& turn, const pro_player::CChangeIcon& request) {
  const Player& player = turn.player;
  const std::vector<int> offered =
      avatars::offered(player.info().level(), [&player](int stage) { return hasReached(player, stage); });
  if (std::ranges::find(offered, request.icon_id()) == offered.end()) return answer<pro_player::SChangeIcon>(err_msg::FAILUE);
  turn.info().set_icon_id(request.icon_id());
  return answer<pro_player::SChangeIcon>(err_msg::SUCCESS);
}

pro_player::SChangeName changeName(Turn& turn, const pro_player::CChangeName& request) {
  if (!isSoundName(request.name()) || turn.world.isNameTaken(request.name()))
    return answer<pro_player::SChangeName>(err_msg::NAME_ERROR);
  if (!spend(turn.player, MONEY_DIAMOND, kRenamePrice)) return answer<pro_player::SChangeName>(err_msg::LACK_OF_DIAMOND);
  turn.info().set_name(request.name());
  return answer<pro_player::SChangeName>(err_msg::SUCCESS);
}

}  // namespace

void addProfileRoutes(Routes& routes) {
  routes.on(game_cmd::CChangeIcon, changeIcon);
  routes.on(game_cmd::CChangeName, changeName);
}

}  // namespace sandbox
