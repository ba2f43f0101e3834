#pragma once

#include <cstdint>
#include <vector>

#include "data/DataTable.h"

/// The experience that each level needs, for the player and for pets.
struct LevelTables {
  DataTable player{"AllData/st_player_level_config.json", "AllData/st_player_level_config.json   failure!"};
  DataTable pets{"AllData/st_pet_level_config.json", "AllData/st_pet_level_config.json   failure!"};
};

/// The experience of one swept round, counted up in ticks. The sweep window shows every tick; the server runs the same ticks,
/// because where a pet ends up depends on them. The tables must outlive it.
class SweepRound {
public:
  static constexpr int kTicks = 10;

  /// The player or a pet.
  struct Earner {
    int level = 0;
    std::int64_t exp = 0;
    std::int64_t gain = 0;
    int need = 0;
    bool rose = false;  ///< In the latest tick.

    /// What is stored once the round is over.
    int finalExp() const;
  };

  SweepRound(const LevelTables& tables, int playerLevel, int playerExp, int energy);
  void addPet(int level, int exp, int gain);

  void tick();
  int ticks() const { return m_tick; }
  bool isOver() const { return m_tick >= kTicks; }

  const Earner& player() const { return m_player; }
  const std::vector<Earner>& pets() const { return m_pets; }
  int playerPercent() const { return m_barCycles ? m_tick * 100 / kTicks : percentOf(m_player); }
  int percentOf(const Earner& earner) const;

private:
  bool fillsBar(const Earner& earner) const;
  void tickPet(Earner& pet) const;
  void tickPlayer();

  const LevelTables* m_tables;
  Earner m_player;
  std::vector<Earner> m_pets;
  int m_endLevel;
  int m_tick = 0;
  /// The player rises one level a round at most; a gain that would fill the next bar too only runs through it.
  bool m_barCycles = false;
};
