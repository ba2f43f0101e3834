#pragma once

#include <cstdint>

// How the player and pets rise in level. The client and the server each work it out, and must agree.
namespace growth {

/// The highest level of the player, and of pets.
int topLevel();
bool isAtTopLevel(int playerLevel);

/// No pet outgrows the player: a win lets pets rise to the player's level, or to the next one when the win's experience brings
/// the player there. The player rises one level a win at most.
int petLevelCap(int playerLevel, std::int64_t playerExp, std::int64_t expGain);
/// What a pet keeps once it stands at the cap: one point short of the next level, or a full bar when nobody can rise further.
int expKeptAtCap(int expNeeded, bool isPlayerAtTheTop);

struct PetGrowth {
  int level = 0;
  int exp = 0;  ///< Within its level.
};
/// A pet after a won battle's experience.
PetGrowth grownPet(int level, int exp, int gain, int levelCap, bool isPlayerAtTheTop);

}  // namespace growth
