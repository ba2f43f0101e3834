/*
 * Holds the seats of a team as plain pointers to pets and equipment that live elsewhere, and
 * answers questions about the team from them. `seat` and `unseat` keep the pointers current, and
 * most queries go through `pets`, which skips empty seats. What the team draws from trainer and
 * handbook comes through `m_backing`, so a team that is not the player's can supply its own.
 */
#include "data/TeamManager.h"

#include <algorithm>

#include "data/GlobalEquipInfo.h"
#include "data/GlobalPetMap.h"
#include "data/PetGroupManager.h"
#include "data/PetManager.h"
#include "data/TrainerManager.h"
#include "engine/core/Log.h"

namespace {

PetAttribute playersTrainerBonus() { return *TrainerManager::GetInstence()->getCurAtt(); }

bool isInPlayersHandbook(int group, int form, int star) { return CCGlobalPetMap::GetInstance()->hasActivePet(group, form, star); }

bool couldImprove(const TeamMember& member) {
  // An empty seat is judged by the pets on hand alone; pieces left on it do not matter.
  if (!member.pet) return PetManager::getInstence()->hasNewFightPet();
  const PetShuXing element = member.pet->getConfig()->element;
  // `equips` and `kSlotParts` share their index, so slot and part must stay in the same order.
  for (size_t slot = 0; slot < kSlotParts.size(); ++slot) {
    if (CGlobalEquipInfo::GetInstance()->findBestEquip(member.equips[slot], kSlotParts[slot], element)) return true;
  }
  return false;
}

}  // namespace

// Passes functions, not values, so trainer and handbook are asked anew at each use.
TeamManager::TeamManager() : TeamManager({playersTrainerBonus, isInPlayersHandbook}) {}

void TeamManager::seat(PetItem& pet) {
  if (pet.status != pet_fight) return;
  // Overwrites whoever sat there and does not look for the pet in other seats. A pet that moves
  // must be unseated first, or it stands in two.
  if (TeamMember* member = memberAt(pet.grid)) member->pet = &pet;
}

void TeamManager::seat(Equip& equip) {
  // Unworn pieces are normal and leave here quietly; `memberAt` would log them as a bad seat.
  if (equip.nGrid == kNoGrid) return;
  if (TeamMember* member = memberAt(equip.nGrid)) member->setEquip(&equip);
}

TeamMember* TeamManager::memberAt(int grid) {
  if (grid >= 0 && grid < kTeamSize) return &members[grid];
  engine::log("The team has no seat %d", grid);
  return nullptr;
}

void TeamManager::unseat(const PetItem& pet) {
  for (TeamMember& member : members) {
    // Compares addresses, not ids, so it has to be given the seated object itself, before that
    // object is destroyed. The seat's equipment stays in place.
    if (member.pet == &pet) member.pet = nullptr;
  }
}

void TeamManager::unseat(const Equip& equip) {
  for (TeamMember& member : members) std::ranges::replace(member.equips, &equip, nullptr);
}

void TeamManager::clearTeamData() {
  for (TeamMember& member : members) member.clear();
}

std::vector<PetItem*> TeamManager::pets() const {
  std::vector<PetItem*> seated;
  for (const TeamMember& member : members) {
    if (member.pet) seated.push_back(member.pet);
  }
  return seated;
}

TeamMember* TeamManager::findMember(int petId) {
  for (TeamMember& member : members) {
    if (member.pet && member.pet->pet_id == petId) return &member;
  }
  return nullptr;
}

TeamMember* TeamManager::findEquiper(const Equip* equip) {
  for (TeamMember& member : members) {
    // Empty slots are null, so without the test of `equip` a null argument would match a member
    // with a free slot. Pieces on a seat without a pet have no wearer.
    if (equip && member.pet && std::ranges::count(member.equips, equip) > 0) return &member;
  }
  return nullptr;
}

bool TeamManager::hasPet(int group, int form, int star) const {
  return std::ranges::any_of(pets(), [&](const PetItem* pet) {
    const PetConfig& row = *pet->getConfig();
    return row.evolve_group_id == group && row.form >= form && pet->getStar() >= star;
  });
}

bool TeamManager::canFight(int group) const {
  // Goes by family alone, so another form of a seated pet is refused as well.
  return std::ranges::none_of(pets(), [&](const PetItem* pet) { return pet->getConfig()->evolve_group_id == group; });
}

bool TeamManager::isGroupWork(int combinationId) const {
  bool filled[5];
  return isGroupWork(combinationId, filled[0], filled[1], filled[2], filled[3], filled[4]);
}

bool TeamManager::isGroupWork(int combinationId, bool& first, bool& second, bool& third, bool& fourth, bool& fifth) const {
  const PetGroupConfig& row = *PetGroupManager::getInstence()->getPetGroupConfig(combinationId);
  const auto isFilled = [&](int group) {
    // Family 0 marks a place that needs no pet and counts as filled. Otherwise a seated pet or an
    // activated handbook entry will do, both held to the row's same form and star limits.
    return group == 0 || hasPet(group, row.form_limit, row.star_limit) ||
           m_backing.hasActivePet(group, row.form_limit, row.star_limit);
  };
  // All five are worked out before they are combined; a short-circuit across the calls would leave
  // later flags unset.
  first = isFilled(row.pet_id1);
  second = isFilled(row.pet_id2);
  third = isFilled(row.pet_id3);
  fourth = isFilled(row.pet_id4);
  fifth = isFilled(row.pet_id5);
  return first && second && third && fourth && fifth;
}

std::set<int> TeamManager::getTeamAuras() const {
  std::set<int> auras;
  for (PetItem* pet : pets()) {
    const std::set<int>& held = pet->getAura();
    // The set keeps an aura once, even if several pets hold it.
    auras.insert(held.begin(), held.end());
  }
  return auras;
}

int TeamManager::getTeamEquipLevelAll() const {
  int levels = 0;
  for (const TeamMember& member : members) {
    for (const Equip* equip : member.equips) {
      // Equipment on a seat without a pet adds nothing.
      if (member.pet && equip) levels += equip->nEnhanceLevel;
    }
  }
  return levels;
}

int TeamManager::getTeamPower() const {
  int power = 0;
  for (PetItem* pet : pets()) power += pet->getFightPower();
  return power;
}

bool TeamManager::canStrength() const {
  const PetManager* store = PetManager::getInstence();
  return std::ranges::any_of(
      pets(), [&](const PetItem* pet) { return store->canTunshi(pet) || store->canJinhua(pet) || store->canJinjie(pet); });
}

// Once set, the flag skips the search through the stores until a screen clears it.
void TeamManager::updateHasNewValue() { hasNew = hasNew || std::ranges::any_of(members, couldImprove); }
