/*
 * Flattens what the client's stores hold of the player into one map of named numbers, and compares
 * two such maps. `currentHoldings` sends one `Notes` through the profile, the bags and the
 * progress in turn, and each adds its own entries. It reads the live singletons, so a caller who
 * wants to compare across a restart has to take the first map before it. `differences` then works
 * on the two maps alone.
 */
#include "tests/harness/game/Holdings.h"

#include <fmt/core.h>

#include "data/Config.h"
#include "data/DataTable.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/PetManager.h"
#include "data/TaskManager.h"

namespace {

// Collects the entries and is called like a function. With a kind and an id it builds the name
// from them: `note("pet", 7, "level", 12)` stores 12 under "pet 7 level".
struct Notes {
  Holdings holdings;

  // A zero leaves no entry, so a store that keeps an item with a count of 0 compares equal to one
  // that has dropped the item. The names have to be distinct, for a second value under the same
  // name replaces the first.
  void operator()(std::string name, int value) {
    if (value != 0) holdings[std::move(name)] = value;
  }
  void operator()(const char* kind, int id, const char* name, int value) {
    (*this)(fmt::format("{} {} {}", kind, id, name), value);
  }
};

void noteProfile(Notes& note) {
  const tagGlobalUserData& user = profile();
  // The values are numbers only, so the nickname becomes part of the name. A changed nickname
  // therefore shows as two lines, the old name falling to 0 and the new one rising from it.
  note(std::string("player ") + user.szNickName, user.nUserId);
  for (int money = MONEY_GOLD; money <= MONEY_POTENTIAL; ++money)
    note("currency", money, "total", profile().getMoneyByType(money));
  note("level", user.nLevel);
  note("VIP level", user.nVIP);
  note("top-up", user.nTopUp);
  note("energy cap", user.nMaxTL);
  note("sweeps", user.nSweep);
  note("highest stage", user.nGuanKaId);
  note("highest elite stage", user.nGuanKaIdElite);
  note("energy purchases", user.nTLBuyTimes);
  note("gold exchanges", user.nGoldBuyTimes);
  note("next exchange", user.nNextGoldBuy);
  note("first dungeon purchases", user.nVKDBuyTimes);
  note("second dungeon purchases", user.nQMDBuyTimes);
  note("gym purchases", user.nDayFBTimes);
}

void noteBags(Notes& note) {
  const PetManager& pets = *PetManager::getInstence();
  note("pet bag", pets.pack_used_size);
  for (const auto& [id, pet] : pets.my_pets) {
    note("pet", id, "kind", pet.config_id);
    note("pet", id, "level", pet.level);
    note("pet", id, "exp", pet.exp);
    note("pet", id, "strive", pet.strive);
    note("pet", id, "grid", pet.grid);
  }
  for (const auto& [id, chips] : pets.my_chips) note("pet chip", id, "count", chips.chip_number);

  const CGlobalEquipInfo& equips = *CGlobalEquipInfo::GetInstance();
  note("equipment bag", equips.nEquipCurrt);
  for (const auto& [id, equip] : equips.tagEquip) {
    note("equipment", id, "kind", equip.nConfigId);
    note("equipment", id, "grid", equip.nGrid);
  }
  for (const auto& [id, chips] : equips.tagEquipChip) note("equipment chip", id, "count", chips.nNumber);

  for (const auto& [id, item] : CGlobalPropInfo::GetInstance()->tagProp) note("item", id, "count", item.nNumber);
  for (const auto& [id, chips] : CGlobalPropInfo::GetInstance()->tagPropChip) note("item chip", id, "count", chips.nNumber);
}

void noteProgress(Notes& note) {
  CGlodalTollgate& stages = *CGlodalTollgate::GetInstance();
  // Goes by the rows of the table and not by what the store has, so stages without any progress
  // are asked for too; their zeros drop out in `Notes`.
  for (const JsonRow& row : DataTable("AllData/st_tollgate.json")) {
    const int id = row.integer("config_id");
    note("stage", id, "stars", stages.GetDataEx(Enum_max_star, id));
    note("stage", id, "plays", stages.GetDataEx(Enum_play_times, id));
    note("stage", id, "purchases", stages.GetDataEx(Enum_nBuyNumber, id));
  }
  // Chapters count from 1, and the last one is included.
  for (int chapter = 1; chapter <= Config::getInstence()->getConstDataInt("chapter_max"); ++chapter) {
    note("chapter", chapter, "box", stages.GetRewardState(false, chapter));
    note("chapter", chapter, "elite box", stages.GetRewardState(true, chapter));
  }
  for (const JsonRow& row : DataTable("AllData/st_mission.json")) {
    const int id = row.integer("config_id");
    note("task", id, "progress", TaskManager::getInstence()->findTaskInfo(id)->finish);
  }
}

}  // namespace

Holdings currentHoldings() {
  Notes notes;
  noteProfile(notes);
  noteBags(notes);
  noteProgress(notes);
  return std::move(notes.holdings);
}

std::string differences(const Holdings& held, const Holdings& afterLogin) {
  // The union of both maps, used for its names only: `insert` keeps the held value where a name is
  // in both, so the values are looked up again below. Going through `held` alone would miss what
  // only the fresh login shows.
  Holdings names = held;
  names.insert(afterLogin.begin(), afterLogin.end());
  const auto valueIn = [](const Holdings& holdings, const std::string& name) {
    // A missing name stands for 0, the counterpart of leaving zeros out. An item held three times
    // and absent after the login gives "the client held 3, a fresh login shows 0".
    return holdings.contains(name) ? holdings.at(name) : 0;
  };
  std::string lines;
  for (const auto& [name, ignored] : names) {
    const int before = valueIn(held, name);
    const int after = valueIn(afterLogin, name);
    if (before != after) lines += fmt::format("{}: the client held {}, a fresh login shows {}\n", name, before, after);
  }
  return lines;
}
