#pragma once

#include <cstdint>

#include "data/GlodalTower.h"

// What a tower run earns and costs. The client and the server each work it out, and must agree. Sums stop at the ends of `int`.
namespace tower {

/// The `result` of `CDareTrainer`, and that of `SDareTrainer`.
enum TrainerAnswer : int { kLetGo, kFight, kSkip };
enum TrainerVerdict : int { kTrainerRefused, kLostToTrainer, kTrainerBeaten, kTrainerLetGo, kTrainerSkipped };
/// The `result` of `SGetResult`, and that of the other replies.
enum FloorVerdict : int { kFloorRefused, kFloorLost, kFloorWon };
enum Result : int { kRefused, kDone };

inline constexpr int kFloorsPerTrainer = 5;
inline constexpr int kMostResets = 2;

int sum(std::int64_t a, std::int64_t b);

int topFloor();
int stageOf(int floor);
/// How far up the player's level lets a run go.
int highestFloorOffered(int playerLevel);
/// Trainers wait only on floors that an earlier run has beaten.
bool isTrainerFloor(int floor, int bestFloor);

int feathersFor(int floor);
int feathersUpTo(int floor);
/// The floor that the run's last fight was on, as the daily task of tower fights counts it.
int floorFought(const tagTowerData& run);
/// The run's gold after a trainer is beaten or skipped.
int withTrainerBonus(int gold);
int revivePrice(int revivesBought);
int resetsPerDay(int vipLevel);
int vipLevelToSkip(int floor);
bool maySkipTrainer(int floor, int vipLevel);

/// What a pet that still stands regains after a won floor.
void rest(TowerPetC& pet);
void revive(TowerPetC& pet);
/// Fighters as they start a run.
std::vector<TowerPetC> unwounded(const std::vector<PetData>& fighters);

}  // namespace tower
