#pragma once

#include <ctime>
#include <optional>
#include <vector>

#include "data/GlobalUserInfo.h"
#include "data/TaskManager.h"
#include "net/msg/common.pb.h"
#include "sandbox/server/game/Turn.h"

/// What a player owns, and the rules by which it changes. An item id up to 99 is a `MoneyType`.
///
/// A function that takes a `Turn` tells the client. One that takes a `Player` is silent: it is for what a reply carries as a
/// total, and for what the client adds or deducts by itself.
namespace sandbox {

int balance(const Player& player, int itemId);
/// The total stays between 0 and a billion.
void credit(Player& player, int itemId, std::int64_t amount);
/// False, with nothing changed, when the player has less.
[[nodiscard]] bool spend(Player& player, int itemId, int amount);
void pushBalance(Turn& turn, int itemId);

/// The new pet takes `seat` in the team, or none.
pro_pet::PetInfo& addPet(Player& player, int configId, int seat = -1);
pro_equip::EquipInfo& addEquip(Player& player, int configId);

/// Adds a reward of any kind, and pushes it.
void grant(Turn& turn, const pro_common::RewardInfo& reward);
/// Whether st_reward has a row under this id that can come up.
bool hasReward(int rewardId);
/// The rows of st_reward under this id that come up, each by its own chance.
std::vector<pro_common::RewardInfo> rollRewards(Turn& turn, int rewardId);
/// Exactly one of the rows of st_reward under this id, each as likely as its chance against the others'; none when the id
/// has no row that can come up.
std::optional<pro_common::RewardInfo> drawReward(Turn& turn, int rewardId);

/// The days since the epoch in the server's time zone.
std::int64_t localDay(std::time_t time);

/// Mirrors the client's `addExp`, one level at most, and pushes the energy that a new level brings.
void gainExp(Turn& turn, int exp);
/// Mirrors the client's `taskProcessChange`.
void advanceTasks(Player& player, TaskChangeType kind, int amount, int target = 0);
/// Gives every kind of pet that the player holds its handbook entry, and raises an entry's stars to the best pet's. Entries
/// are never taken away: a pet once owned stays in the book.
void noteOwnedPets(Player& player);

/// Pushes the energy that has grown since the last look.
void growEnergy(Turn& turn);
/// The number of the local day that `time` falls in.
std::int64_t localDay(std::time_t time);
/// A new local day renews the daily counts, each kind only when the client is told of it, so that both sides count alike until
/// then: a player who stays logged in past midnight keeps yesterday's until they reach him.
/// Those of the player record, which the client learns at login.
void beginDay(Player& player, std::int64_t now);
/// Those of the stages (plays, bought attempts, sweeps), which the stage list carries.
void beginStagesDay(Player& player, std::int64_t now);
/// The daily tasks, which start again each day from what the player's level opens. A player who has never been told of
/// them keeps them as they are.
void beginTasksDay(Player& player, std::int64_t now);
/// The tower's resets, which the tower's load and its count of resets carry.
void beginTowerDay(Player& player, std::int64_t now);
/// What the day's next exchange pays, before luck.
int nextExchangeGold(const login::PlayerInfo& info);

}  // namespace sandbox
