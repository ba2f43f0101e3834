#pragma once

#include <cstdint>
#include <vector>

#include "battle/BattleLogic.h"
#include "data/GlodalTower.h"
#include "data/StageTables.h"
#include "sandbox.pb.h"

/// A report holds only a seed and the player's super skills; the server learns the outcome by fighting the battle again.
namespace sandbox {

/// After the constants and the pet tables.
void loadBattleTables();
const StageTables& stageTables();

/// The player's seated pets as the client builds them, with equipment, trainer and handbook.
std::vector<PetData> teamOf(const Player& player);

/// From a report's repeated `PlayerSkill` or `ReleaseSSkill`.
template <class Releases>
SceneActMap releasesOf(const Releases& reported) {
  SceneActMap releases;
  for (const auto& release : reported) releases[release.scene()][release.frame()].push_back(release.pet_id());
  return releases;
}

/// Fights the standing ones of `pets`, each with the health and anger that it carries, against `enemies`, as a defence of
/// the tower is fought; their health and anger afterwards are left on `pets`, 0 for those who fell.
BattleLogic::Result refightWounded(std::vector<TowerPetC>& pets, const BattleLogic::Team& enemies, int seed,
                                   SceneActMap releases);

/// The damage that the player's team deals to a guild boss, which loses no health, over the whole battle.
std::int64_t refightGuildBoss(const Player& player, int bossGroup, int seed, SceneActMap releases);

/// The stars that the battle earns; 0 when it is lost.
int refightStage(const Player& player, const PKStageInfo& stage, int seed, SceneActMap releases);

}  // namespace sandbox
