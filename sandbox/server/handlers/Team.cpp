// The battle team: a pet into a seat, and a piece of equipment onto a seat or off it. Equipment belongs to the seat, so it
// stays when the seat's pet is replaced.

#include "data/EquipCFGManager.h"
#include "data/PetItem.h"
#include "data/PetManager.h"
#include "data/TeamRules.h"
#include "net/msg/equip.pb.h"
#include "net/msg/pet.pb.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

// The pointer leads into the player's own data, so changes made through it are kept. It is null
// when the player has no such pet.
pro_pet::PetInfo* ownedPet(Player& player, int petId) {
  for (pro_pet::PetInfo& pet : *player.mutable_pets())
    if (pet.pet_id() == petId) return &pet;
  return nullptr;
}

// Both conditions matter: a pet whose status is not pet_fight does not occupy a seat, whatever its
// grid says.
pro_pet::PetInfo* petInSeat(Player& player, int seat) {
  for (pro_pet::PetInfo& pet : *player.mutable_pets())
    if (pet.status() == pet_fight && pet.grid() == seat) return &pet;
  return nullptr;
}

pro_equip::EquipInfo* ownedEquip(Player& player, int equipId) {
  for (pro_equip::EquipInfo& equip : *player.mutable_equips())
    if (equip.equip_id() == equipId) return &equip;
  return nullptr;
}

int familyOf(const pro_pet::PetInfo& pet) { return PetManager::getInstence()->getPetConfig(pet.config_id())->evolve_group_id; }
EquipPart partOf(const pro_equip::EquipInfo& equip) {
  return EquipCFGManager::getInstence()->getEquipConfig(equip.config_id())->part;
}

// Indexed by seat, with empty seats left at the initial value. The isTeamSeat test also keeps a
// bad grid from indexing outside the array.
SeatedFamilies seatedFamilies(const Player& player) {
  SeatedFamilies families{};
  for (const pro_pet::PetInfo& pet : player.pets())
    if (pet.status() == pet_fight && isTeamSeat(pet.grid())) families[static_cast<std::size_t>(pet.grid())] = familyOf(pet);
  return families;
}

pro_pet::SUsePet seatPet(Turn& turn, const pro_pet::CUsePet& request) {
  using Reply = pro_pet::SUsePet;
  const int seat = request.grid();
  pro_pet::PetInfo* pet = ownedPet(turn.player, request.pet_id());
  if (!isTeamSeat(seat) || !pet || pet->config_id() == kNeverInTeam) return answer<Reply>(err_msg::ERROR_PET_ID);
  const bool isThere = pet->status() == pet_fight && pet->grid() == seat;
  // A pet is not moved straight from one seat to another: one fighting in seat 1 and asked into
  // seat 2 is refused as not idle.
  if (!isThere && pet->status() != pet_free) return answer<Reply>(err_msg::PET_NOT_IDLE);
  if (!mayTakeSeat(familyOf(*pet), seat, seatedFamilies(turn.player))) return answer<Reply>(err_msg::FAILUE);

  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_grid(seat);
  reply.set_pet_id(pet->pet_id());
  // Repeating a request succeeds without a change. Going on would find this same pet in the seat
  // and report it as its own replacement.
  if (isThere) return reply;
  // The old pet must leave before the new one is seated, or petInSeat would have two pets to
  // choose from.
  if (pro_pet::PetInfo* leaving = petInSeat(turn.player, seat)) {
    leaving->set_status(pet_free);
    leaving->set_grid(kNoGrid);
    reply.set_replaced_pet_id(leaving->pet_id());
  }
  pet->set_status(pet_fight);
  pet->set_grid(seat);
  return reply;
}

pro_equip::SUseEquip wearEquip(Turn& turn, const pro_equip::CUseEquip& request) {
  using Reply = pro_equip::SUseEquip;
  const int seat = request.grid();
  pro_equip::EquipInfo* equip = ownedEquip(turn.player, request.equip_id());
  if (!isTeamSeat(seat) || !equip) return answer<Reply>(err_msg::FAILUE);
  // Equipment belongs to the seat, yet it can be put on only while a pet sits there.
  if (!petInSeat(turn.player, seat)) return answer<Reply>(err_msg::ERROR_PET_ID);
  const bool isWornThere = equip->grid() == seat;
  // A piece worn on another seat is refused; it has to be taken off there first.
  if (!isWornThere && equip->grid() != kNoGrid) return answer<Reply>(err_msg::FAILUE);

  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_grid(seat);
  reply.set_equip_id(equip->equip_id());
  if (isWornThere) return reply;
  const EquipPart part = partOf(*equip);
  // A seat wears one piece of each part, so only a piece of the same part comes off and the rest
  // stay. The new piece gets its seat after this loop, which would otherwise take it off again.
  for (pro_equip::EquipInfo& worn : *turn.player.mutable_equips()) {
    if (worn.grid() != seat || partOf(worn) != part) continue;
    worn.set_grid(kNoGrid);
    reply.set_replace_equip_id(worn.equip_id());
  }
  equip->set_grid(seat);
  return reply;
}

// The request names no seat because the piece holds its own. A piece that is not worn is refused.
pro_equip::SUnUseEquip takeOffEquip(Turn& turn, const pro_equip::CUnUseEquip& request) {
  pro_equip::EquipInfo* equip = ownedEquip(turn.player, request.equip_id());
  if (!equip || equip->grid() == kNoGrid) return answer<pro_equip::SUnUseEquip>(err_msg::FAILUE);
  equip->set_grid(kNoGrid);
  return answer<pro_equip::SUnUseEquip>(err_msg::SUCCESS);
}

}  // namespace

void addTeamRoutes(Routes& routes) {
  routes.on(game_cmd::CUsePet, seatPet);
  routes.on(game_cmd::CUseEquip, wearEquip);
  routes.on(game_cmd::CUnUseEquip, takeOffEquip);
}

}  // namespace sandbox
