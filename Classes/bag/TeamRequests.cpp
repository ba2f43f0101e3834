// The team screen's requests and their replies: seating a pet, putting a piece on and taking it off. The team screen
// owns them; each reply changes the stores only when it succeeds, and the screen shows the result.

#include <utility>

#include "bag/EquipChooseLayer.h"
#include "bag/TeamLayer.h"
#include "common/PetChooseLayer.h"
#include "data/GlobalEquipInfo.h"
#include "data/PetManager.h"
#include "data/TeamManager.h"
#include "data/TeamRules.h"
#include "engine/core/Log.h"
#include "net/GameSend.h"
#include "net/msg/Reply.h"
#include "net/msg/equip.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "ui/UIDialogLayer.h"
#include "ui/cells/EquipCells.h"
#include "ui/cells/PetCells.h"

using namespace engine;

void TeamLayer::selectPetCallback(PetTempCell* cell) {
  const PetItem* pet = cell ? cell->getData() : nullptr;
  if (!pet) {
    log("pet select number can not be 0 !");
    return (void)showMessage("must_select_one_pet");
  }
  // The seat is noted now because the player may select another one before the reply comes.
  m_pendingSeat = {pet->pet_id, m_selected};
  pro_pet::CUsePet request;
  request.set_pet_id(pet->pet_id);
  request.set_grid(m_selected);
  GAME_SEND(game_cmd::CUsePet, &request, true);
}

// Changes nothing until the reply has succeeded and names, with the help of the note, a real seat
// and a known pet.
void TeamLayer::petFightCallback(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SUsePet>(data, len);
  // The note is taken whatever the reply says, so a refused or unreadable reply leaves none behind
  // for the next one.
  const auto pending = std::exchange(m_pendingSeat, std::nullopt);
  if (!reply || !pending || !succeeded(reply)) return;
  // What the reply leaves out comes from the note: without a grid the pet goes to the seat it was
  // sent for.
  const int grid = reply->has_grid() ? reply->grid() : pending->second;
  PetItem* pet = PetManager::getInstence()->findPet(reply->has_pet_id() ? reply->pet_id() : pending->first);
  if (!isTeamSeat(grid) || !pet) return;
  // A replaced id equal to the pet's own is ignored, or the pet would be freed while it is being
  // seated.
  if (reply->has_replaced_pet_id() && reply->replaced_pet_id() != pet->pet_id) {
    if (PetItem* leaving = PetManager::getInstence()->findPet(reply->replaced_pet_id())) {
      // The leaving pet is unseated while its grid still names the old seat; only then is it
      // marked free.
      TeamManager::getInstence()->unseat(*leaving);
      leaving->status = pet_free;
      leaving->grid = kNoGrid;
    }
  }
  pet->status = pet_fight;
  pet->grid = grid;
  TeamManager::getInstence()->seat(*pet);
  updateRedPoint();
  // The view follows the pet only if its seat is still the selected one.
  if (grid == m_selected) setSelect(pet);
  m_petPicker->setSelect(pet);
}

void TeamLayer::selectEquipCallback(EquipTempCell* cell) {
  const Equip* equip = cell ? cell->getData() : nullptr;
  if (equip) sendUseEquip(equip->nEquipId);
}

void TeamLayer::sendUseEquip(int equipId) {
  // Several pieces can be on their way at once, so each request queues its own note in sending
  // order.
  m_pendingEquips.push_back({equipId, m_selected});
  pro_equip::CUseEquip request;
  request.set_equip_id(equipId);
  request.set_grid(m_selected);
  GAME_SEND(game_cmd::CUseEquip, &request, true);
}

void TeamLayer::equipUseCallback(const char* data, int len) {
  const auto reply = parseReply<pro_equip::SUseEquip>(data, len);
  if (m_pendingEquips.empty()) return;
  // Replies are matched to requests by order alone, so a failed reply uses up its note too. If
  // pieces 7 and 9 are sent and 7 is refused, its note still goes and the next reply finds 9.
  const PendingEquip pending = m_pendingEquips.front();
  m_pendingEquips.pop_front();
  if (!succeeded(reply)) return;
  const int grid = reply->has_grid() ? reply->grid() : pending.grid;
  Equip* equip = CGlobalEquipInfo::GetInstance()->findEquip(reply->has_equip_id() ? reply->equip_id() : pending.equipId);
  if (!isTeamSeat(grid) || !equip) return;
  if (reply->has_replace_equip_id() && reply->replace_equip_id() != equip->nEquipId) {
    if (Equip* replaced = CGlobalEquipInfo::GetInstance()->findEquip(reply->replace_equip_id())) replaced->nGrid = kNoGrid;
  }
  // The piece leaves its old seat before nGrid is overwritten. Moving from seat 1 to seat 3, it is
  // still marked 1 here.
  TeamManager::getInstence()->unseat(*equip);
  equip->nGrid = grid;
  TeamManager::getInstence()->members[static_cast<std::size_t>(grid)].setEquip(equip);
  m_equipPicker->setSelect(equip);
  updateRedPoint();
  showSelected();
}

void TeamLayer::unequipCallback(Equip* equip) {
  if (!equip) return;
  // The id is kept rather than the pointer; the reply looks the piece up again and stops if it is
  // gone.
  m_pendingUnequip = equip->nEquipId;
  pro_equip::CUnUseEquip request;
  request.set_equip_id(equip->nEquipId);
  GAME_SEND(game_cmd::CUnUseEquip, &request, true);
}

void TeamLayer::equipUnUseCallback(const char* data, int len) {
  const auto reply = parseReply<pro_equip::SUnUseEquip>(data, len);
  const auto pending = std::exchange(m_pendingUnequip, std::nullopt);
  if (!pending || !succeeded(reply)) return;
  Equip* equip = CGlobalEquipInfo::GetInstance()->findEquip(*pending);
  if (!equip) return;
  // The piece leaves the seat that wore it, which need not be the one selected now.
  TeamManager::getInstence()->unseat(*equip);
  equip->nGrid = kNoGrid;
  showSelected();
  m_equipPicker->setSelect(nullptr);
  updateRedPoint();
}
