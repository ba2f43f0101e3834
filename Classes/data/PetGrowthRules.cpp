/*
 * Works out what training, feeding, advancing and playing do to a pet, from the configuration
 * tables. The functions change no pet: `feed` and `play` return the new state, and the caller has
 * to store it. The `can...` functions answer whether a step is open. The managers and `Config`
 * must be loaded first.
 */
#include "data/PetGrowthRules.h"

#include <algorithm>

#include "data/Config.h"
#include "data/PetAdvanceManager.h"
#include "data/PetManager.h"

namespace growth {
namespace {

const PetManager& pets() { return *PetManager::getInstence(); }

int mostPetLevel() { return Config::getInstence()->getConstDataInt("player_max_level"); }

int levelExp(int level) { return pets().getPetExpByLevel(level); }

}  // namespace

// A pet with 30 experience on a level that needs 100 costs 70; one already past the need costs 0.
int trainingCost(const PetItem& pet) { return std::max(0, levelExp(pet.level) - pet.exp); }

std::map<int, int> restoredItems(const PetItem& pet) {
  const PetConfig& kind = *pet.getConfig();
  std::map<int, int> items;
  // Sums the steps already taken: a pet at advance 3 gets back the first item of steps 0, 1 and 2,
  // with amounts of the same item added together.
  for (int step = 0; step < pet.advance; ++step) {
    const PetAdvanceConfig* row =
        PetAdvanceManager::getInstence()->getPetAdvanceConfig(kind.form, static_cast<int>(kind.element), step);
    if (row->prop_id1 != 0 && row->prop_number1 > 0) items[row->prop_id1] += row->prop_number1;
  }
  return items;
}

// Two tables must agree: the pet needs a special for the step it would reach, and a cost row for
// the step it is at.
bool canAdvance(const PetItem& pet) {
  const PetConfig& kind = *pet.getConfig();
  return pet.advance >= 0 && pet.advance < Config::getInstence()->getConstDataInt("max_specially") &&
         kind.special(pet.advance + 1) != 0 &&
         PetAdvanceManager::getInstence()->canBeAdvance(kind.form, static_cast<int>(kind.element), pet.advance);
}

// Food must be another pet that is free, unplaced, unlocked and never advanced. It must come from
// the eater's family, have no mega form and be of no higher form than the eater.
bool canBeFoodFor(const PetItem& food, const PetItem& eater) {
  if (food.pet_id == eater.pet_id || food.grid != kNoGrid || food.status != pet_free) return false;
  if (food.advance != 0 || food.is_lock) return false;
  const PetConfig& foodKind = *food.getConfig();
  const PetConfig& eaterKind = *eater.getConfig();
  return foodKind.func == 0 && foodKind.evolve_group_id == eaterKind.evolve_group_id && foodKind.form <= eaterKind.form;
}

int striveOf(const PetItem& food) { return food.strive + food.getConfig()->form; }

bool canDevour(const PetItem& pet) { return pet.getConfig()->form != 0 && pet.strive < pets().getPetMaxStrive(); }

Fed feed(const PetItem& pet, int foodExp, int playerLevel) {
  const int top = std::min(playerLevel, mostPetLevel());
  // One feeding adds a single limit-break level, up to the maximum, whatever the food's
  // experience.
  Fed fed{pet.level, std::max(0, pet.exp), std::min(pet.strive + 1, pets().getPetMaxStrive())};
  // Added in 64 bits and capped at a billion, so the sum cannot overflow an `int`.
  fed.exp = static_cast<int>(std::min<long long>(1LL * fed.exp + std::max(0, foodExp), 1'000'000'000));
  // If levels 5 and 6 need 100 and 150, a level 5 pet with 80 that is fed 200 ends at level 7 with
  // 30, provided the top allows it. A level whose need is 0 stops the climb instead of being
  // passed for free.
  while (fed.level < top && levelExp(fed.level) > 0 && fed.exp >= levelExp(fed.level)) {
    fed.exp -= levelExp(fed.level);
    ++fed.level;
  }
  // At the top level the experience stays one short of the need, which is the mark that `canFeed`
  // takes as full.
  if (fed.level >= top) fed.exp = std::clamp(fed.exp, 0, std::max(0, levelExp(fed.level) - 1));
  return fed;
}

bool canFeed(const PetItem& pet, int playerLevel) {
  const bool isFull = pet.level >= std::min(playerLevel, mostPetLevel()) && pet.exp >= levelExp(pet.level) - 1;
  return !isFull || pet.strive < pets().getPetMaxStrive();
}

int feedingsPerDay(int vipLevel) { return Config::getInstence()->getVipCfg(vipLevel)->feed_times; }

BondTable::BondTable() : m_rows("AllData/st_pet_play.json", "AllData/st_pet_play.json   failure!") {}

// Closeness that already meets the need ends playing only on the last level below the top.
bool canPlay(Bond bond, int playerLevel, const BondTable& table) {
  const int last = kTopBondLevel - 1;
  return bond.level < playerLevel && bond.level < kTopBondLevel && !(bond.level == last && bond.close >= table.need(last));
}

std::optional<Bond> play(Bond bond, int toyBond, int tripleUpTo, int playerLevel, const BondTable& table) {
  const int need = table.need(bond.level);
  if (bond.level >= playerLevel || bond.level >= kTopBondLevel || need <= 0 || toyBond <= 0) return std::nullopt;
  if (bond.close > table.need(playerLevel - 1)) return std::nullopt;
  // With a toy worth 20, a bond at or below `tripleUpTo` gains 60 and a higher one 20.
  bond.close += bond.level <= tripleUpTo ? 3 * toyBond : toyBond;
  // One play raises the bond by at most one level; what is left over carries on into the next,
  // even if it would meet that need too.
  if (bond.close >= need) {
    bond.close -= need;
    ++bond.level;
  }
  return bond;
}

}  // namespace growth
