#pragma once

#include <optional>
#include <vector>

#include "battle/BattleLogic.h"
#include "battle_view/BattleKinds.h"
#include "data/FighterBuilding.h"

/// Everything in which one kind of battle starts differently from another. The battle screen is made from one of these.
struct BattleSetup {
  EnumPKStart kind = PKSTART_STAGE;
  WoundedCamp ours;    ///< Without `wounds` they start fresh.
  WoundedCamp theirs;  ///< The first wave.
  PKStageInfo stage;
  /// The wave of `stage` that `theirs` was built from, if they are monsters.
  std::optional<int> monsterWave;
  std::vector<PKRewardInfo> drops;
  CatchTarget catchTarget;

  int waveCount = 1;
  int background = 0;
  std::optional<int> seed;  ///< Drawn from the clock unless given.
  bool autoFight = false;
  bool versus = false;  ///< The second music, and no gold to count.
  int logicMode = BattleLogic::kNormalMode;
  int bossMode = BattleLogic::kNoBoss;
  bool logsFighters = true;
};

/// The opening battle, or the tower's introduction once the tower store exists. The former sets the public cooldown.
BattleSetup storyBattle();
/// The opening battle's setup, or the tower's introduction's, with nothing set. The introduction takes the groups that its
/// request read, if it read them.
BattleSetup storyBattle(bool isOpening);
/// The tower's introduction as the tower's request sees it, from the tables that the climb reads too. The groups that it
/// reads are kept for the next introduction.
BattleSetup requestedTowerIntroduction(const StageTables& tables);
/// The backdrop of that battle, which is known without reading its tables.
int storyBackground(bool isOpening);
BattleSetup stageBattle(bool versus, bool autoFight, int tollgateId, std::vector<PKRewardInfo> drops);
/// A stage battle as the request to begin the stage sees it, whatever the server answers. The stage it reads is kept for the
/// next `stageBattle`, if that is of the same stage.
BattleSetup requestedStageBattle(int tollgateId);
BattleSetup arenaBattle(int seed, std::vector<PetData> ours, std::vector<PetData> theirs, bool live);
BattleSetup woundedReplay(int seed, const std::vector<TowerPetC>& ours, const std::vector<TowerPetC>& theirs);
BattleSetup towerFloorBattle(int tollgateId);
BattleSetup towerTrainerBattle(std::vector<PetData> trainersPets);
BattleSetup catchBattle(CatchTarget target);
BattleSetup guildBossBattle(int bossGroup);
