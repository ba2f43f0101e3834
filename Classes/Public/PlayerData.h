#pragma once

/// Adds a gain or a negated price to a `MoneyType`, and refreshes no screen. Gold stops at a billion.
/// Experience, energy and arena points do not change this way.
void SetUserData(int moneyType, int amount);
/// The two kinds of experience read as 0.
int GetUserData(int moneyType);

/// For `isFullPackage`: a request that may bring pets as well as equipment.
inline constexpr int kAnyBag = 0;
/// Whether the bag for a `RewardType` is full, in which case it tells the player. Only pets and equipment have such a bag.
bool isFullPackage(int kind);

/// The battle's speed switch, which the settings store keeps.
bool isDoubleSpeed();
void setDoubleSpeed(bool on);

/// Marks the start and the end of a battle, as a place for a profiler to stop at. It does nothing.
inline void printMemory(const char* /*moment*/) {}
