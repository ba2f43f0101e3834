#pragma once

#include <map>

#include "data/Attribute.h"
#include "data/Singleton.h"

/// What reaching one trainer level costs and adds: a row of st_trainer_enhance.
struct st_trainer_enhance {
  int level = 0;
  int gold_coin = 0;
  int potential = 0;
  int attr_type1 = 0;  ///< Two flat bonuses; type 0 is none.
  int attr_value1 = 0;
  int attr_type2 = 0;
  int attr_value2 = 0;
};

/// A trainer may stand at most five levels above each level of the player. The client asks only within it, and the server trains
/// only within it.
inline constexpr int kTrainerLevelsPerPlayerLevel = 5;
constexpr bool mayTrainTo(int trainerLevel, int playerLevel) {
  return static_cast<long long>(trainerLevel) <= static_cast<long long>(playerLevel) * kTrainerLevelsPerPlayerLevel;
}

/// The player's trainer level, as the server told it, and what it adds to every pet of the team.
/// It loads its table on first use and lives until the return to the login scene.
class TrainerManager {
public:
  static TrainerManager* GetInstence() { return Singleton<TrainerManager>::get(); }
  static void Purge() { Singleton<TrainerManager>::purge(); }
  TrainerManager();

  int getCurTrainLv() const { return m_level; }
  void setCurTrainLv(int level);
  void upOneTrainLv() { addBonuses(++m_level); }

  /// The bonuses of all levels reached.
  PetAttribute* getCurAtt() { return &m_bonuses; }
  void reComputeAtt();

  /// Never null: a negative level or one beyond the table gives the last row, and a gap gets a blank one.
  st_trainer_enhance* getTrainerEnhanceConfig(int level);

private:
  void addBonuses(int level);

  std::map<int, st_trainer_enhance> m_rows;
  int m_level = 0;
  PetAttribute m_bonuses;
};
