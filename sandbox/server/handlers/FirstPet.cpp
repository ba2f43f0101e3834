// The starter, which comes out of the opening battle.

#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

constexpr int kStarter = 6004;
constexpr int kFirstSeat = 0;
constexpr int kRefused = 2;

pro_pet::SGetFirstPet giveFirstPet(Turn& turn) {
  pro_pet::SGetFirstPet reply;
  // Owning any pet at all refuses the starter, so a repeated request gets 2 and no second pet.
  reply.set_ret(turn.player.pets().empty() ? int{err_msg::SUCCESS} : kRefused);
  if (reply.ret() == kRefused) return reply;
  // The pet itself travels in this push, ahead of the reply, which names only its config id.
  pro_pet::SAddPet push;
  *push.mutable_pet_info() = addPet(turn.player, kStarter, kFirstSeat);
  turn.push(push);
  reply.set_pet_config_id(kStarter);
  return reply;
}

}  // namespace

void addFirstPetRoutes(Routes& routes) { routes.on(game_cmd::CGetFirstPet, giveFirstPet); }

}  // namespace sandbox
