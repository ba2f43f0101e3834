#pragma once

#include <algorithm>

// What a won stage is worth. The client and the server each work it out, and must agree.

inline constexpr int kMostStars = 3;
/// In one request; an elite stage also stops at its attempts left.
inline constexpr int kMostSweepRounds = 10;

/// One star less for each fighter that has fallen, but one at least while any stands.
constexpr int starsFor(int fighters, int standing) {
  return standing > 0 ? std::clamp(kMostStars - (fighters - standing), 1, kMostStars) : 0;
}

constexpr int playerExpFor(int energy, int playerLevel) {
  constexpr int kExpPerEnergyAndLevel = 5;
  return energy * playerLevel * kExpPerEnergyAndLevel;
}

/// A drop's position names the wave, and within it the sole id of the enemy that carries it.
constexpr int dropPosition(int wave, int enemyId) {
  constexpr int kPositionsPerWave = 10;
  return wave * kPositionsPerWave + enemyId;
}
