#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleLogic.h"

/// The input of battle-trace: a set of tables and the battles to fight on them. See docs/battle-trace.md.
struct Scenario {
  /// A super skill at one frame of one wave.
  struct Moment {
    int wave = 0;
    int frame = 0;
    int fighter = 0;
  };

  /// A tap on the Auto button just before one frame of one wave.
  struct Switch {
    int wave = 0;
    int frame = 0;
  };

  struct Battle {
    int seed = 0;
    bool autoFight = false;
    int mode = 0;
    int boss = 0;
    BattleLogic::Team ours;
    std::vector<BattleLogic::Team> waves;
    std::vector<Moment> presses;   ///< By sole id.
    std::vector<Moment> releases;  ///< By index.
    std::vector<Switch> autoSwitches;
    std::vector<TowerPet> tower;  ///< Carried HP and anger; with them the battle is a tower floor.
  };

  /// Without a scenario, `problem` says what is wrong with the text.
  static std::optional<Scenario> parse(const std::string& json, std::string& problem);

  /// Hands the tables, the constants and the mega skills to the battle library.
  void install() const;

  std::vector<Formation> formations;
  std::vector<BuffData> buffs;
  std::vector<SkillData> skills;
  std::vector<MegaData> megas;
  int publicCd = 0;
  MegaFightData activeMega;
  MegaFightData triggeredMega;
  std::map<int, MegaSkillInfo> megaSkills;
  std::vector<Battle> battles;
};
