// The pets that come out of battles: the starter, and a wild pet's catch.

#include "net/msg/hold_pet.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

constexpr int kStarter = 6004;
constexpr int kFirstSeat = 0;
constexpr int kRefused = 2;

pro_pet::SGetFirstPet giveFirstPet(Turn& turn) {
  pro_pet::SGetFirstPet reply;
  reply.set_ret(turn.player.pets().empty() ? int{err_msg::SUCCESS} : kRefused);
  if (reply.ret() == kRefused) return reply;
  pro_pet::SAddPet push;
  *push.mutable_pet_info() = addPet(turn.player, kStarter, kFirstSeat);
  turn.push(push);
  reply.set_pet_config_id(kStarter);
  return reply;
}

/// The sandbox holds no catching contest, so it has offered no wild pet that could have been caught.
pro_hold_pet::SFinshHoldPet refuseCatch(Turn&) {
  pro_hold_pet::SFinshHoldPet reply;
  reply.set_result(kRefused);
  return reply;
}

}  // namespace

void addFirstPetRoutes(Routes& routes) {
  routes.on(game_cmd::CGetFirstPet, giveFirstPet);
  routes.on(game_cmd::CFinshHoldPet, refuseCatch);
}

}  // namespace sandbox
