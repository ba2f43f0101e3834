/*
 * Spends a pet's gained experience level by level, up to a cap derived from the player's own level
 * and experience.
 */
#include "data/GrowthRules.h"

#include "data/Config.h"
#include "data/PetManager.h"

namespace growth {

int topLevel() { return Config::getInstence()->getConstDataInt("player_max_level"); }

bool isAtTopLevel(int playerLevel) { return playerLevel >= topLevel(); }

int petLevelCap(int playerLevel, std::int64_t playerExp, std::int64_t expGain) {
  if (isAtTopLevel(playerLevel)) return topLevel();
  const bool rises = playerExp + expGain >= Config::getInstence()->getExpByLevel(playerLevel);
  return playerLevel + (rises ? 1 : 0);
}

int expKeptAtCap(int expNeeded, bool isPlayerAtTheTop) { return isPlayerAtTheTop ? expNeeded : expNeeded - 1; }

PetGrowth grownPet(int level, int exp, int gain, int levelCap, bool isPlayerAtTheTop) {
  // Captures `level` by reference, so each pass of the loop asks for the new level's requirement.
  const auto needed = [&] { return PetManager::getInstence()->getPetExpByLevel(level); };
  // With cap 10, level 9 at 50 plus 100 against a need of 120 gives level 10 with 30 over. With
  // cap 9 the pet stays at 9 and keeps 119, or 120 when the player is at the top.
  std::int64_t total = std::int64_t{exp} + gain;
  while (total >= needed()) {
    if (level >= levelCap)
      return {levelCap, expKeptAtCap(PetManager::getInstence()->getPetExpByLevel(levelCap), isPlayerAtTheTop)};
    total -= needed();
    ++level;
  }
  return {level, static_cast<int>(total)};
}

}  // namespace growth
