/*
 * Holds the arithmetic of tower runs as functions that keep no state: which floors are open, what
 * they pay, what privileges cost, and how pets recover between fights. Sums are made in 64 bits
 * and brought back to `int` by `saturated`. The percentages for gold, health and anger are read
 * from `Config` at each call.
 */
#include "data/TowerRules.h"

#include "battle/Rules.h"
#include "data/Config.h"
#include "data/GrowthRules.h"

namespace tower {
namespace {

constexpr int kStageBase = 40000;
constexpr int kFloorsAboveLevel = 20;
constexpr int kFloorsPerFeather = 10;
constexpr std::int64_t kRevivePriceStep = 10000;
constexpr int kVipWithSecondReset = 8;
constexpr int kVipWhoSkipsAll = 18;

int saturated(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)); }

std::int64_t share(const char* percentName, std::int64_t amount) {
  // Multiplies before dividing, so that only the final fraction is dropped: 15 percent of 50 is
  // 750 / 100 = 7.
  return amount * Config::getInstence()->getConstDataInt(percentName) / 100;
}

}  // namespace

int sum(std::int64_t a, std::int64_t b) { return saturated(a + b); }

/// As many floors as there are levels.
int topFloor() { return growth::topLevel(); }

int stageOf(int floor) { return sum(kStageBase, floor); }

int highestFloorOffered(int playerLevel) { return std::min(sum(playerLevel, kFloorsAboveLevel), topFloor()); }

bool isTrainerFloor(int floor, int bestFloor) {
  return floor <= bestFloor && floor % kFloorsPerTrainer == 0 && floor != topFloor();
}

// Rounds up: floors 1 to 10 give 1 feather, and floor 11 gives (11 + 9) / 10 = 2.
int feathersFor(int floor) { return sum(floor, kFloorsPerFeather - 1) / kFloorsPerFeather; }

int feathersUpTo(int floor) {
  // Adds up every floor from this one down to 1, so 12 floors give 10 × 1 + 2 × 2 = 14; zero or
  // less gives 0.
  int feathers = 0;
  for (; floor > 0; --floor) feathers += feathersFor(floor);
  return feathers;
}

int floorFought(const tagTowerData& run) { return run.bFloorCleared ? run.nCurFloor : run.nCurFloor - 1; }

int withTrainerBonus(int gold) { return saturated(share("tower_gold", gold)); }

// The count is of revives already bought, so the first costs 10000 and the second 20000.
int revivePrice(int revivesBought) { return sum(revivesBought * kRevivePriceStep, kRevivePriceStep); }

int resetsPerDay(int vipLevel) { return vipLevel >= kVipWithSecondReset ? kMostResets : 1; }

// Floors 5, 10 and 15 ask for levels 1, 2 and 3. The floor just before a trainer's gives the same
// answer as it: 9 gives 10 / 5 = 2.
int vipLevelToSkip(int floor) { return (floor + 1) / kFloorsPerTrainer; }

bool maySkipTrainer(int floor, int vipLevel) { return vipLevel >= vipLevelToSkip(floor) || vipLevel == kVipWhoSkipsAll; }

void rest(TowerPetC& pet) {
  // A fallen pet regains nothing here; only `revive` brings it back.
  if (pet.cur_hp <= 0) return;
  pet.cur_hp = std::min(sum(pet.cur_hp, share("tower_hp", pet.heal_blood)), pet.hp);
  pet.cur_anger = std::min(sum(pet.cur_anger, share("tower_anger", pet.heal_anger)), battle::kFullAnger);
}

void revive(TowerPetC& pet) {
  pet.cur_hp = pet.hp;
  pet.cur_anger = 0;
}

std::vector<TowerPetC> unwounded(const std::vector<PetData>& fighters) {
  std::vector<TowerPetC> pets;
  for (const PetData& fighter : fighters) pets.push_back({fighter, fighter.hp, static_cast<int>(fighter.anger)});
  return pets;
}

}  // namespace tower
