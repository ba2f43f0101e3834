/*
 * Keeps the player's pets and tells what can be done with them now. Both forms of `addPet` go
 * through `recordFor`, which finds or makes the record and counts it, and `announce`, which seats
 * the pet and informs the screens. The team holds pointers into `my_pets`, so removal unseats a
 * pet before its record goes. Searches walk the map in id order, which settles ties. The `can`
 * checks weigh a pet against the cost tables and the player's stock and change nothing.
 */
#include "data/PetManager.h"

#include <algorithm>
#include <tuple>

#include "data/Config.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/MapLookup.h"
#include "data/PetAdvanceManager.h"
#include "data/PetEvolveManger.h"
#include "data/PetGrowthRules.h"
#include "data/TeamManager.h"
#include "data/Upcalls.h"
#include "engine/core/Log.h"
#include "net/msg/pet.pb.h"

namespace {

constexpr int kNoPet = -1;

bool holds(int propId, int count) { return CGlobalPropInfo::GetInstance()->propNum(propId) >= count; }

}  // namespace

void PetManager::Purge() {
  // The pets must leave their seats while the map still exists, since the team points into it.
  if (Singleton<PetManager>::exists()) getInstence()->clearPets();
  Singleton<PetManager>::purge();
}

// Assigning into the map's record keeps its address, so a pointer to a replaced pet stays valid.
// The copy's derived lists are taken as they come, whereas the other overload derives them anew.
PetItem* PetManager::addPet(const PetItem& pet) { return announce(recordFor(pet.pet_id) = pet); }

PetItem* PetManager::addPet(const pro_pet::PetInfo& info) {
  PetItem& pet = recordFor(info.pet_id());
  parsePetInfo(pet, info);
  return announce(pet);
}

PetItem& PetManager::recordFor(int petId) {
  // The test has to precede `operator[]`, which inserts a missing id. With pets 4 and 7, asking
  // for 7 leaves the count alone and asking for 9 raises it by one.
  if (!my_pets.contains(petId)) ++pack_used_size;
  return my_pets[petId];
}

PetItem* PetManager::announce(PetItem& pet) {
  // Seating comes first, so that the flags and the listeners see the team as it now stands.
  TeamManager::getInstence()->seat(pet);
  TeamManager::getInstence()->updateHasNewValue();
  upcalls().dispatchEvent(EVENT_NEW_CONTENT);
  return &pet;
}

void PetManager::removePet(int petId) {
  const PetItem* pet = findPet(petId);
  if (!pet) return engine::log("I donot have pet:%d", petId);
  if (pet->status == pet_fight || pet->status == pet_borrow || pet->is_lock) {
    return engine::log("the pet is in fight team, can not be removed !");
  }
  // Unseat while the record exists; after `erase`, `pet` points at nothing. `petId` is a copy, so
  // a caller may pass the very record that is removed.
  TeamManager::getInstence()->unseat(*pet);
  --pack_used_size;
  my_pets.erase(petId);
}

void PetManager::clearPets() {
  for (const auto& [id, pet] : my_pets) TeamManager::getInstence()->unseat(pet);
  my_pets.clear();
}

PetItem* PetManager::findPet(int petId) { return findRecord(my_pets, petId); }

PetItem* PetManager::findNextPosPet(int petId) { return recordAfter(my_pets, petId); }

PetItem* PetManager::findLastPosPet(int petId) { return recordBefore(my_pets, petId); }

PetItem* PetManager::findPetLvMax(int configId, bool skipLocked) {
  PetItem* best = nullptr;
  for (auto& [id, pet] : my_pets) {
    if (pet.config_id != configId || (skipLocked && pet.is_lock)) continue;
    // The strict comparison keeps the first of equals: of pets 3 and 8, both at level 20, pet 3 is
    // returned.
    if (!best || pet.level > best->level) best = &pet;
  }
  return best;
}

int PetManager::findMegaPet(int configId) {
  const PetItem* best = nullptr;
  for (const auto& [id, pet] : my_pets) {
    if (pet.config_id != configId || pet.status != pet_free || pet.is_lock) continue;
    // A later pet wins unless it is behind in all three.
    if (!best || pet.level >= best->level || pet.strive >= best->strive || pet.advance >= best->advance) best = &pet;
  }
  if (best) return best->pet_id;
  showStoreMessage(whyNoMegaPet(configId));
  return kNoPet;
}

// The first pet of the kind, by id, that fights or is locked gives the reason. Fighting is tested
// first, so a locked pet in the team reports the team. A pet that is merely lent gives no reason
// and ends at "no_pet".
const char* PetManager::whyNoMegaPet(int configId) const {
  for (const auto& [id, pet] : my_pets) {
    if (pet.config_id != configId) continue;
    if (pet.status == pet_fight) return "no_pet_team";
    if (pet.is_lock) return "no_pet_Followers";
  }
  return "no_pet";
}

bool PetManager::ishaveEvolve_groupPet(int configId) const {
  const int group = getPetConfig(configId)->evolve_group_id;
  // Any form of the family counts, whatever the pet's status or lock.
  return std::ranges::any_of(my_pets, [&](const auto& entry) { return entry.second.getConfig()->evolve_group_id == group; });
}

bool PetManager::hasNewFightPet() const {
  return std::ranges::any_of(my_pets, [](const auto& entry) {
    const PetItem& pet = entry.second;
    return pet.status == pet_free && TeamManager::getInstence()->canFight(pet.getConfig()->evolve_group_id);
  });
}

int PetManager::getChipNum(int chipId) const {
  const PetChipItem* chips = findRecord(my_chips, chipId);
  return chips ? chips->chip_number : 0;
}

void PetManager::petEvolve(int petId) {
  const PetItem* pet = findPet(petId);
  if (!pet) return;
  const PetConfig& row = *pet->getConfig();
  // `findNextForm` has just found this form in the chain, so the second lookup cannot give null; 0
  // means that there is no next form, and the pet stays as it is.
  if (const int form = findNextForm(row)) petEvolve(petId, findPetConfig(row.evolve_group_id, form)->config_id);
}

void PetManager::petEvolve(int petId, int configId) {
  PetItem* pet = findPet(petId);
  if (!pet) return;
  // The kind must change before the skills are rebuilt, because they are read through `config_id`.
  pet->config_id = configId;
  pet->updateSkillInfo();
}

bool PetManager::canTunshi(const PetItem* pet) const {
  if (!pet || pet->getConfig()->form == 0 || pet->getStar() >= kMaxPetStar) return false;
  // The red dot promises food: the same pets that the devour tab offers, or none.
  return std::ranges::any_of(my_pets, [&](const auto& entry) { return growth::canBeFoodFor(entry.second, *pet); });
}

bool PetManager::canJinhua(const PetItem* pet) const {
  // Testing for a next form first means that the cost row is read just for a pet that can evolve.
  // That row is keyed by the present kind, not by the one it turns into.
  if (!pet || !hasNextFormPet(*pet->getConfig())) return false;
  const PetEvolveConfig& cost = *PetEvolveManger::getInstence()->getPecEvolveConfig(pet->config_id);
  return pet->level >= cost.level && holds(cost.prop_id, cost.prop_number) && profile().nGameCoin >= cost.gold_coin;
}

bool PetManager::canJinjie(const PetItem* pet) const {
  if (!pet || pet->advance >= Config::getInstence()->getConstDataInt("max_specially")) return false;
  const PetConfig& row = *pet->getConfig();
  const PetAdvanceManager* costs = PetAdvanceManager::getInstence();
  // The special is looked up by the step to come, the cost by the steps already taken: at
  // `advance` 2, special 3 must exist and the row for 2 sets the price.
  if (row.special(pet->advance + 1) == 0 || !costs->canBeAdvance(row.form, row.element, pet->advance)) return false;

  const PetAdvanceConfig& cost = *costs->getPetAdvanceConfig(row.form, row.element, pet->advance);
  return profile().nGameCoin >= cost.gold_coin_use && pet->level >= cost.pet_level &&
         (cost.prop_id1 == 0 || holds(cost.prop_id1, cost.prop_number1)) &&
         (cost.prop_id2 == 0 || holds(cost.prop_id2, cost.prop_number2));
}

bool petSortFun(const PetItem* a, const PetItem* b) {
  const auto rank = [](const PetItem& pet) {
    // Tuples compare from left to right, so a field matters when all before it are equal. The id
    // is negated to put the lower one first: -4 > -9 places pet 4 ahead of pet 9. As ids are
    // unique, two different pets never tie, and a pet never precedes itself, as sorting requires.
    return std::tuple(pet.status == pet_fight, pet.level, pet.advance, pet.getConfig()->form, pet.strive, -pet.pet_id);
  };
  return rank(*a) > rank(*b);
}
