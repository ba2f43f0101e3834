/*
 * Spreads a round's experience over ten ticks and moves levels on as bars fill. The constructor
 * fixes the player's gain and the level cap for pets, `addPet` enters the pets, and the caller
 * then calls `tick` until `isOver`. In each tick the pets go before the player, so they see the
 * player's level from before that tick's rise.
 */
#include "data/SweepRound.h"

#include <algorithm>
#include <limits>

#include "data/StageRules.h"

namespace {

/// 0 for a level that the table lacks.
int needAt(const DataTable& table, int level) { return level > 0 ? table[level - 1].integer("exp") : 0; }

// Carries the surplus over. With exp 80, gain 100 and need 100 the bar fills at tick 2, which
// leaves exp 0 and gain 80. The tick count runs on, so the new bar stands at 2 * 80 / 10 = 16 at
// once and ends at 80.
void rise(SweepRound::Earner& earner, const DataTable& table) {
  earner.gain += earner.exp - earner.need;
  earner.exp = 0;
  earner.need = needAt(table, ++earner.level);
  earner.rose = true;
}

// Leaves the gain at 0, so later ticks add nothing and `finalExp` returns the exp set here.
void stopAt(SweepRound::Earner& earner, const DataTable& table, int level, int pointsShort) {
  const int need = needAt(table, level);
  earner = {.level = level, .exp = std::max(need - pointsShort, 0), .need = need};
}

}  // namespace

int SweepRound::Earner::finalExp() const {
  return static_cast<int>(std::clamp<std::int64_t>(exp + gain, 0, std::numeric_limits<int>::max()));
}

SweepRound::SweepRound(const LevelTables& tables, int playerLevel, int playerExp, int energy)
    : m_tables(&tables),
      m_player{.level = playerLevel, .exp = playerExp, .need = needAt(tables.player, playerLevel)},
      m_endLevel(playerLevel) {
  m_player.gain = std::int64_t{playerExpFor(energy, 1)} * playerLevel;
  // Pets may go as far as the level the player ends on. It is settled up front because a pet's bar
  // may fill at an earlier tick than the player's.
  if (m_player.exp + m_player.gain >= m_player.need && playerLevel < tables.player.size()) ++m_endLevel;
}

void SweepRound::addPet(int level, int exp, int gain) {
  m_pets.push_back({.level = level, .exp = exp, .gain = gain, .need = needAt(m_tables->pets, level)});
}

void SweepRound::tick() {
  ++m_tick;
  for (Earner& pet : m_pets) tickPet(pet);
  tickPlayer();
}

bool SweepRound::fillsBar(const Earner& earner) const {
  return earner.need > 0 && earner.exp + m_tick * earner.gain / kTicks >= earner.need;
}

void SweepRound::tickPet(Earner& pet) const {
  pet.rose = false;
  if (!fillsBar(pet)) return;
  if (pet.level < m_endLevel) return rise(pet, m_tables->pets);
  stopAt(pet, m_tables->pets, m_endLevel, m_player.level == m_tables->player.size() ? 0 : 1);
}

void SweepRound::tickPlayer() {
  m_player.rose = false;
  if (m_barCycles || !fillsBar(m_player)) return;
  if (m_player.level >= m_tables->player.size()) return stopAt(m_player, m_tables->player, m_player.level, 0);
  rise(m_player, m_tables->player);
  m_barCycles = m_player.need <= m_player.gain;
}

int SweepRound::percentOf(const Earner& earner) const {
  if (earner.need < 1) return 100;
  // Multiplying before dividing keeps the fraction: exp 80, gain 100 and need 200 at tick 5 give
  // 1300 * 10 / 200 = 65.
  const std::int64_t tenths = earner.exp * kTicks + m_tick * earner.gain;
  return static_cast<int>(std::clamp<std::int64_t>(tenths * (100 / kTicks) / earner.need, 0, 100));
}
