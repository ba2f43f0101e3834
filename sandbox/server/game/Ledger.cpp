/*
 * Changes what a player owns and what a new day or passing time does to it. Money lives in
 * PlayerInfo fields and other items in a map, but both are reached by item id through balance,
 * credit and spend, which keep totals in range. Granting changes the Player record first and then
 * pushes the result on the turn. The day functions each compare a stored day with the local one,
 * so repeated calls within a day do nothing. Task progress is worked out in process-wide
 * singletons, refilled from the player for each change, so two such calls must not overlap.
 */
#include "sandbox/server/game/Ledger.h"

#include <algorithm>
#include <ctime>

#include "data/Config.h"
#include "data/DataTable.h"
#include "data/GlobalPetMap.h"
#include "data/GrowthRules.h"
#include "data/PetItem.h"
#include "data/PetManager.h"
#include "data/RewardItem.h"
#include "net/msg/equipchip.pb.h"
#include "net/msg/handbook.pb.h"
#include "net/msg/petchip.pb.h"
#include "net/msg/player.pb.h"
#include "net/msg/prop.pb.h"
#include "net/msg/propchip.pb.h"

namespace sandbox {
namespace {

using login::PlayerInfo;
using Counts = google::protobuf::Map<int, int>;

// Low enough that a clamped total fits an int; sums are made in 64 bits before the clamp.
constexpr std::int64_t kMostOfAnything = 1'000'000'000;
constexpr int kSecondsPerEnergy = 6 * 60;
constexpr int kSecondsPerDay = 24 * 60 * 60;

// A getter and setter pair, so that one piece of code can work on whichever PlayerInfo field an
// item id selects.
struct Purse {
  int (PlayerInfo::*get)() const;
  void (PlayerInfo::*set)(int);
};

/// In the order of `MoneyType`.
constexpr Purse kPurses[] = {
    {&PlayerInfo::gold_coin, &PlayerInfo::set_gold_coin},
    {&PlayerInfo::diamond, &PlayerInfo::set_diamond},
    {&PlayerInfo::pet_coin, &PlayerInfo::set_pet_coin},
    {&PlayerInfo::exp, &PlayerInfo::set_exp},
    {&PlayerInfo::pet_exp_pool, &PlayerInfo::set_pet_exp_pool},
    {&PlayerInfo::friendship, &PlayerInfo::set_friendship},
    {&PlayerInfo::energy, &PlayerInfo::set_energy},
    {&PlayerInfo::arena_point, &PlayerInfo::set_arena_point},
    {&PlayerInfo::feather, &PlayerInfo::set_feather},
    {&PlayerInfo::potential, &PlayerInfo::set_potential},
    {&PlayerInfo::vip_money, &PlayerInfo::set_vip_money},
    {&PlayerInfo::ancestor_coin, &PlayerInfo::set_ancestor_coin},
};

// The offset from MONEY_GOLD is the index into kPurses, so a new currency needs its entry at the
// matching place. Other ids give null, which callers take as an ordinary item.
const Purse* purseOf(int itemId) {
  return itemId >= MONEY_GOLD && itemId <= MONEY_ANCESTOR_COIN ? &kPurses[itemId - MONEY_GOLD] : nullptr;
}

int bounded(std::int64_t total) { return static_cast<int>(std::clamp<std::int64_t>(total, 0, kMostOfAnything)); }

// Gives back the new total. A count that reaches zero is erased, so an id missing from the map
// means that none is owned.
int addTo(Counts& counts, int id, std::int64_t amount) {
  const int total = counts[id] = bounded(counts[id] + amount);
  if (total == 0) counts.erase(id);
  return total;
}

// The three kinds of chip differ in their message and its field, which `field` selects. The push
// carries the new total, not the amount gained.
template <class Push, class ChipInfo>
void grantChips(Turn& turn, Counts& counts, const pro_common::RewardInfo& reward, ChipInfo* (Push::*field)()) {
  Push push;
  ChipInfo& chips = *(push.*field)();
  chips.set_chip_id(reward.item_id());
  chips.set_chip_number(addTo(counts, reward.item_id(), reward.number()));
  turn.push(push);
}

/// The client's level-up pop-up announces the same amount.
int energyForReaching(int level) { return (level / 10 + 1) * 10; }

/// The rows of st_reward under this id that have a chance at all, in the table's order.
std::vector<JsonRow> rewardRows(int rewardId) {
  // Loaded at the first call and kept for the life of the process.
  static const DataTable table("AllData/st_reward.json");
  std::vector<JsonRow> rows;
  for (const JsonRow& row : table)
    if (row.integer("reward_id") == rewardId && row.integer("rate") > 0) rows.push_back(row);
  return rows;
}

pro_common::RewardInfo rewardOf(const JsonRow& row) {
  pro_common::RewardInfo reward;
  reward.set_reward_type(row.integer("reward_type"));
  reward.set_item_id(row.integer("item_id"));
  reward.set_number(row.integer("number"));
  return reward;
}

}  // namespace

// Adding the zone's offset before dividing makes the day change at local midnight. At UTC+8, time
// 57600 gives (57600 + 28800) / 86400 = 1, though it is still day 0 in UTC.
std::int64_t localDay(std::time_t time) {
  std::tm local = {};
  ::localtime_r(&time, &local);
  return (time + local.tm_gmtoff) / kSecondsPerDay;
}

int balance(const Player& player, int itemId) {
  if (const Purse* purse = purseOf(itemId)) return (player.info().*purse->get)();
  return player.items().contains(itemId) ? player.items().at(itemId) : 0;
}

// A negative amount takes away, stopping at zero; spend checks the balance first. An id that has
// no purse and is not above kLastMoneyId changes nothing.
void credit(Player& player, int itemId, std::int64_t amount) {
  if (const Purse* purse = purseOf(itemId))
    return (player.mutable_info()->*purse->set)(bounded(balance(player, itemId) + amount));
  if (itemId > kLastMoneyId) addTo(*player.mutable_items(), itemId, amount);
}

// All or nothing: on false, nothing has changed. A negative amount is refused because it would add
// to the balance.
bool spend(Player& player, int itemId, int amount) {
  if (amount < 0 || balance(player, itemId) < amount) return false;
  credit(player, itemId, -amount);
  // The running total of diamonds spent stops at INT32_MAX instead of overflowing.
  if (itemId == MONEY_DIAMOND) {
    player.set_diamonds_spent(
        static_cast<int>(std::min<std::int64_t>(std::int64_t{player.diamonds_spent()} + amount, INT32_MAX)));
  }
  return true;
}

void pushBalance(Turn& turn, int itemId) {
  if (itemId == MONEY_ENERGY) {
    pro_player::SEnergyChange push;
    push.set_energy(turn.info().energy());
    return turn.push(push);
  }
  pro_prop::SAddProp push;
  push.mutable_prop_info()->set_prop_id(itemId);
  push.mutable_prop_info()->set_prop_number(balance(turn.player, itemId));
  turn.push(push);
}

// Ids come from the `last_id` counter that addEquip uses too, so a pet and an equip made here
// don't share one. The status follows from the seat: without a seat the pet is free.
pro_pet::PetInfo& addPet(Player& player, int configId, int seat) {
  player.set_last_id(player.last_id() + 1);
  pro_pet::PetInfo& pet = *player.add_pets();
  pet.set_pet_id(player.last_id());
  pet.set_config_id(configId);
  pet.set_level(1);
  pet.set_status(seat == kNoGrid ? pet_free : pet_fight);
  pet.set_grid(seat);
  return pet;
}

pro_equip::EquipInfo& addEquip(Player& player, int configId) {
  player.set_last_id(player.last_id() + 1);
  pro_equip::EquipInfo& equip = *player.add_equips();
  equip.set_equip_id(player.last_id());
  equip.set_config_id(configId);
  equip.set_grid(kNoGrid);
  return equip;
}

// What `number` means depends on the type: a pet's strive, the pieces of equip to make, or the
// amount of a prop or chip. A type without a case grants nothing.
void grant(Turn& turn, const pro_common::RewardInfo& reward) {
  Player& player = turn.player;
  switch (reward.reward_type()) {
    case reward_type_pet: {
      pro_pet::PetInfo& pet = addPet(player, reward.item_id());
      pet.set_strive(reward.number());
      pro_pet::SAddPet push;
      *push.mutable_pet_info() = pet;
      return turn.push(push);
    }
    case reward_type_equip:
      // Each piece is a record with its own id, and so needs its own push.
      for (int piece = 0; piece < reward.number(); ++piece) {
        pro_equip::SAddEquip push;
        *push.mutable_equip_info() = addEquip(player, reward.item_id());
        turn.push(push);
      }
      return;
    case reward_type_prop: credit(player, reward.item_id(), reward.number()); return pushBalance(turn, reward.item_id());
    case reward_type_petchip:
      return grantChips(turn, *player.mutable_pet_chips(), reward, &pro_petchip::SAddPetChip::mutable_chip_info);
    case reward_type_equipchip:
      return grantChips(turn, *player.mutable_equip_chips(), reward, &pro_equipchip::SAddEquipChip::mutable_equip_chip);
    case reward_type_propchip:
      return grantChips(turn, *player.mutable_item_chips(), reward, &pro_propchip::SAddPropChip::mutable_chip_info);
  }
}

bool hasReward(int rewardId) { return !rewardRows(rewardId).empty(); }

// Every row gets a roll of its own, so one call can yield several rewards or none.
std::vector<pro_common::RewardInfo> rollRewards(Turn& turn, int rewardId) {
  std::vector<pro_common::RewardInfo> rewards;
  for (const JsonRow& row : rewardRows(rewardId))
    if (turn.roll(100) < row.integer("rate")) rewards.push_back(rewardOf(row));
  return rewards;
}

// Picks one row, with the rates as weights that need not add up to 100. With rates 30 and 70, a
// ticket of 45 misses the first row, drops to 15 and takes the second.
std::optional<pro_common::RewardInfo> drawReward(Turn& turn, int rewardId) {
  const std::vector<JsonRow> rows = rewardRows(rewardId);
  int total = 0;
  for (const JsonRow& row : rows) total += row.integer("rate");
  if (total <= 0) return std::nullopt;
  int ticket = turn.roll(total);
  for (const JsonRow& row : rows) {
    if (ticket < row.integer("rate")) return rewardOf(row);
    ticket -= row.integer("rate");
  }
  return std::nullopt;
}

// Raises the level by at most one per call; experience beyond its price stays in the purse. At the
// top level the experience is held at zero.
void gainExp(Turn& turn, int exp) {
  PlayerInfo& info = turn.info();
  const Config& config = *Config::getInstence();
  if (growth::isAtTopLevel(info.level())) return info.set_exp(0);
  credit(turn.player, MONEY_EXP, exp);
  if (!spend(turn.player, MONEY_EXP, config.getExpByLevel(info.level()))) return;

  // The level goes up first, since the tasks and the energy gift both go by the new one. Reaching
  // level 20 gives (20 / 10 + 1) * 10 = 30 energy, which may exceed energy_max.
  info.set_level(info.level() + 1);
  advanceTasks(turn.player, Enum_Task_Level, info.level());
  credit(turn.player, MONEY_ENERGY, energyForReaching(info.level()));
  pushBalance(turn, MONEY_ENERGY);
}

void advanceTasks(Player& player, TaskChangeType kind, int amount, int target) {
  // The client's own rules do the work, on the process's one task store, lent to this player for the moment.
  profile().nLevel = player.info().level();
  profile().nVIP = player.info().vip_level();
  // The handbook's tasks count the process's one book, lent likewise.
  CCGlobalPetMap::purge();
  CCGlobalPetMap& book = *CCGlobalPetMap::GetInstance();
  for (const pro_handbook::HandBookData& entry : player.handbook().hand_book_data()) book.apply(entry);
  TaskManager& tasks = *TaskManager::getInstence();
  // Emptied before loading, so that tasks of the player served before don't mix with these.
  tasks.clearInfoMap();
  tasks.setTaskInfos(player.tasks());
  tasks.taskProcessChange(kind, amount, target);
  // The store's results are copied back into the record, which is what gets saved. The lookup
  // relies on every task of the player having been loaded above.
  for (pro_mission::MissionInfo& task : *player.mutable_tasks()) {
    const TaskInfo& state = *tasks.findTaskInfo(task.mission_id());
    task.set_status(state.status);
    task.set_finish(state.finish);
  }
}

void growEnergy(Turn& turn) {
  const int room = turn.info().energy_max() - turn.info().energy();
  const std::int64_t since = turn.player.energy_since();
  // At full energy the clock is cleared, so time spent full earns nothing later. The first call
  // that finds room starts it again, as does one that finds its start in the future.
  if (room <= 0) return turn.player.clear_energy_since();
  if (!turn.player.has_energy_since() || since > turn.now) return turn.player.set_energy_since(turn.now);

  const std::int64_t points = (turn.now - since) / kSecondsPerEnergy;
  if (points == 0) return;
  // Moves on by whole points only, so the remainder counts towards the next one. With 800 seconds
  // passed, 2 points are due, the clock moves 720 and 80 seconds carry over.
  turn.player.set_energy_since(since + points * kSecondsPerEnergy);
  credit(turn.player, MONEY_ENERGY, std::min<std::int64_t>(points, room));
  pushBalance(turn, MONEY_ENERGY);
}

// Tests for a different day, not a later one, so a clock set back also resets the counters.
void beginDay(Player& player, std::int64_t now) {
  if (player.day() == localDay(now)) return;
  player.set_day(localDay(now));

  PlayerInfo& info = *player.mutable_info();
  info.set_energy_buy_times(0);
  info.set_arena_buy_times(0);
  info.set_exchange_times(0);
  info.set_buy_raider_times(0);
  info.set_buy_water_times(0);
  info.set_buy_dokawn_times(0);
  info.set_buy_zorvath_times(0);
  info.set_pet_feed_times(0);
  info.set_buy_catch_times(0);
  player.clear_food_shop_bought();
  info.set_pratice_times(0);
  info.set_buy_potential_times(0);
  player.clear_potential_bought();
  // Comes after exchange_times is zeroed, because the price depends on it.
  info.set_exchange_next_gold(nextExchangeGold(info));
}

void beginStagesDay(Player& player, std::int64_t now) {
  if (player.stages_day() == localDay(now)) return;
  player.set_stages_day(localDay(now));

  // The day's sweeps follow the VIP level held at this moment.
  player.mutable_progress()->set_sweep_times(Config::getInstence()->getVipCfg(player.info().vip_level())->sweep_times);
  for (pro_tollgate::TollgateInfo& stage : *player.mutable_progress()->mutable_tollgate_infos()) {
    stage.set_play_times(0);
    stage.set_buy_times(0);
  }
}

void beginTasksDay(Player& player, std::int64_t now) {
  const bool wasTold = player.has_tasks_day();
  if (wasTold && player.tasks_day() == localDay(now)) return;
  player.set_tasks_day(localDay(now));
  // The first call merely notes the day, leaving the tasks' progress as it is.
  if (!wasTold) return;

  TaskManager& tasks = *TaskManager::getInstence();
  for (pro_mission::MissionInfo& task : *player.mutable_tasks()) {
    if (!tasks.getTaskConfig(task.mission_id())->isDaily()) continue;
    task.set_status(kTaskLocked);
    task.set_finish(0);
  }
  // Puts the freshly locked daily tasks before the task rules again, with the player's level
  // unchanged.
  advanceTasks(player, Enum_Task_Level, player.info().level());
}

void beginTowerDay(Player& player, std::int64_t now) {
  if (player.tower_day() == localDay(now)) return;
  player.set_tower_day(localDay(now));
  player.mutable_tower()->clear_resets();
}

// At level 10 after 3 exchanges this is 2000 + 1000 + 600 = 3600.
int nextExchangeGold(const PlayerInfo& info) { return 2000 + 100 * info.level() + 200 * info.exchange_times(); }

// Brings the handbook in line with the pets owned now. Entries go by config id, so several pets of
// one kind share an entry, and those of pets since gone stay.
void noteOwnedPets(Player& player) {
  pro_handbook::SGetHandBook& book = *player.mutable_handbook();
  if (!book.has_has_active()) book.set_has_active(kFullRecallPrice);
  const PetManager& pets = *PetManager::getInstence();
  for (const pro_pet::PetInfo& pet : player.pets()) {
    auto& entries = *book.mutable_hand_book_data();
    const auto found = std::ranges::find(entries, pet.config_id(), &pro_handbook::HandBookData::pet_id);
    const bool isNew = found == entries.end();
    pro_handbook::HandBookData* entry = isNew ? book.add_hand_book_data() : &*found;
    if (isNew) {
      entry->set_pet_id(pet.config_id());
      entry->set_can_use(1);
      entry->set_activated(0);
      entry->set_star(0);
    }
    // The star only rises: pets of one kind with 3 stars and 1 star leave it at 3, in either
    // order.
    entry->set_star(std::max(entry->star(), pets.getStar(pet.strive())));
  }
  // Runs after the entries are written, since the handbook's tasks are counted from them.
  advanceTasks(player, Enum_Task_Handbook, 0, 0);
}

}  // namespace sandbox
