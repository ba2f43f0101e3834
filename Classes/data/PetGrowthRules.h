#pragma once

#include <map>
#include <optional>

#include "data/DataTable.h"
#include "data/PetItem.h"

// What the nine growth operations cost and give a pet. The growth screens and the server each work it out, and must agree.
namespace growth {

/// The `Open_Function_Type` ids whose level opens each operation; devouring is always open.
enum OpeningFunction : int {
  kOpensAdvance = 1,
  kOpensTraining = 3,
  kOpensEvolution = 5,
  kOpensRestore = 11,
  kOpensCultivation = 14,
  kOpensFeeding = 16,
  kOpensPlay = 17,
  kOpensBreakThrough = 18,
};

inline constexpr int kGrowthTonic = 30009;  ///< What cultivation spends.
inline constexpr int kAdvanceCrystal = 30025;
inline constexpr int kBirthdayCake = 30087;  ///< Food outside the daily limit.
inline constexpr int kFoodEffect = 16;
inline constexpr int kToyEffect = 22;
inline constexpr int kMostFoodPets = 5;
inline constexpr int kTopBondLevel = 100;

// == Cultivation

/// The `consume_type` of `CPetBringUp`.
enum CultivationPayment : int { kPaidInGold = 1, kPaidInDiamonds = 2 };

/// The four cultivation values of a pet, or their caps, or a pending change of them.
struct Cultivation {
  int hp = 0;
  int attack = 0;
  int defence = 0;
  int speed = 0;
  bool operator==(const Cultivation&) const = default;
};

constexpr int cultivationCapBase(int petLevel) { return petLevel <= 80 ? petLevel + 10 : 5 * petLevel - 310; }
constexpr Cultivation cultivationCaps(int petLevel) {
  const int base = cultivationCapBase(petLevel);
  return {200 * base, 20 * base, 20 * base, 10 * base};
}

struct CultivationCost {
  int tonics = 0;
  int gold = 0;
  int diamonds = 0;
};
/// None for a count of tries or a payment that the screen does not offer.
constexpr std::optional<CultivationCost> cultivationCost(int tries, int payment) {
  if (tries != 1 && tries != 5 && tries != 10) return std::nullopt;
  if (payment == kPaidInGold) return CultivationCost{5 * tries, 5000 * tries, 0};
  if (payment == kPaidInDiamonds) return CultivationCost{3 * tries, 0, 5 * tries};
  return std::nullopt;
}

// == Training and restoring

/// The experience that the pet still lacks for its next level, paid in pool points and again in gold.
int trainingCost(const PetItem& pet);

/// The gold, and as many pool points, that restoring a pet of this level gives back.
constexpr int restoreRefund(int petLevel) {
  const long long levels = petLevel > 1 ? petLevel - 1 : 0;
  const long long refund = levels * levels * levels * levels / 4;
  return refund < 1'000'000'000 ? static_cast<int>(refund) : 1'000'000'000;
}
/// The first items of the advance steps that the pet has taken, by item id.
std::map<int, int> restoredItems(const PetItem& pet);

// == Advancing and devouring

/// Whether the pet has a further advance step, with a special that it unlocks and a row that prices it.
bool canAdvance(const PetItem& pet);

/// Whether `food` may be devoured by `eater`: of its line, no higher form, not in the team, lent, advanced, locked or special.
bool canBeFoodFor(const PetItem& food, const PetItem& eater);
/// The strive that a devoured pet brings.
int striveOf(const PetItem& food);
/// Whether devouring can still raise the pet.
bool canDevour(const PetItem& pet);

// == Feeding

struct Fed {
  int level = 0;
  int exp = 0;
  int strive = 0;
};
/// The pet after eating food worth `foodExp`. It grows no further than the player's level, where its bar stops one short.
Fed feed(const PetItem& pet, int foodExp, int playerLevel);
/// Whether feeding can still raise the pet.
bool canFeed(const PetItem& pet, int playerLevel);
int feedingsPerDay(int vipLevel);

// == Play

/// The bond table, read by position: row `i` holds what bond level `i` needs to rise to `i` + 1, and what level `i` + 1 gives.
class BondTable {
public:
  BondTable();
  bool isLoaded() const { return m_rows.isLoaded(); }
  int size() const { return m_rows.size(); }
  /// The bond that level `level` needs to rise; 0 past either end.
  int need(int level) const { return m_rows[level].integer("close"); }

private:
  DataTable m_rows;
};

struct Bond {
  int level = 0;
  int close = 0;
  bool operator==(const Bond&) const = default;
};
/// Whether a press on a toy is accepted: below the player's level, and short of the top.
bool canPlay(Bond bond, int playerLevel, const BondTable& table);
/// One toy's step, with gain `toyBond`, tripled up to bond level `tripleUpTo`; none when a cap keeps it from counting.
std::optional<Bond> play(Bond bond, int toyBond, int tripleUpTo, int playerLevel, const BondTable& table);

}  // namespace growth
