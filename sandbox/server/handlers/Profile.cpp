// The profile window's requests: the new name, which must be unique among all players.

#include "data/PurchaseRules.h"
#include "net/msg/player.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Names.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

pro_player::SChangeName changeName(Turn& turn, const pro_player::CChangeName& request) {
  if (!isSoundName(request.name()) || turn.world.isNameTaken(request.name()))
    return answer<pro_player::SChangeName>(err_msg::NAME_ERROR);
  if (!spend(turn.player, MONEY_DIAMOND, kRenamePrice)) return answer<pro_player::SChangeName>(err_msg::LACK_OF_DIAMOND);
  turn.info().set_name(request.name());
  return answer<pro_player::SChangeName>(err_msg::SUCCESS);
}

}  // namespace

void addProfileRoutes(Routes& routes) { routes.on(game_cmd::CChangeName, changeName); }

}  // namespace sandbox
