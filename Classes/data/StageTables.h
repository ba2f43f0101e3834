#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/DataTable.h"

inline constexpr int kStageWaves = 3;
inline constexpr int kMonstersPerWave = 5;

/// One place of a monster group; id 0 is an empty one.
struct PKMonsterSlot {
  int monsterId = 0;
  bool isBoss = false;
};

/// A kind of pet with a stage's bonuses on top, and what it drops: a row of st_monster.
struct PKMonsterRow {
  int petId = 0;
  int level = 0;
  int advanceLevel = 0;
  int strive = 0;
  int atkAddPercent = 0;
  int hpAddPercent = 0;
  int defenseAdd = 0;
  int speedAdd = 0;
  int reduceAdd = 0;
  int elemAdd = 0;
  int angerAdd = 0;
  int angerReduceAdd = 0;
  int rewardId = 0;
  int rewardRate = 0;
  int specialRewardId = 0;
  int specialParam1 = 0;
  int specialParam2 = 0;
};

/// What a battle needs to know of a stage. Whatever the tables lack stays zero.
struct PKStageInfo {
  int tollgateId = 0;
  std::array<int, kStageWaves> monsterGroup{};
  int goldCoin = 0;
  int petSoul = 0;
  int petExp = 0;
  int useEnergy = 0;
  /// By wave, then slot.
  std::array<std::array<PKMonsterSlot, kMonstersPerWave>, kStageWaves> monsters{};
  std::array<std::array<PKMonsterRow, kMonstersPerWave>, kStageWaves> monsterRows{};

  /// The slots of a wave that hold a monster. A fighter's sole id is its place in this list.
  std::vector<int> filledSlots(int wave) const;
};

/// The tables of stages, monster groups and monsters. A battle loads them for its set-up and lets them go; a server keeps them.
class StageTables {
public:
  StageTables();
  /// The names of the three, for whoever has them read ahead.
  static std::vector<std::string_view> tables();

  PKStageInfo stage(int tollgateId) const;
  /// A floor is a stage with only its first wave.
  PKStageInfo towerFloor(int tollgateId) const;
  /// Up to three groups that belong to no stage, one to a wave: the guild boss, or the two sides of a story battle.
  PKStageInfo groups(const std::vector<int>& groupIds) const;

private:
  PKStageInfo stageRow(int tollgateId) const;
  void readGroups(PKStageInfo& info, int waves) const;
  void readMonsters(PKStageInfo& info) const;

  DataTable m_stages;
  DataTable m_groups;
  DataTable m_monsters;
};
