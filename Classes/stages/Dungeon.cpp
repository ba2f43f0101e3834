/*
 * Gathers a dungeon's stages, attempts, purchases and price list from the stage store, the
 * player's profile and the VIP table into one plain value. Nothing here writes to those stores,
 * and a finished value does not follow their later changes, so it has to be built anew to show
 * them.
 */
#include "stages/Dungeon.h"

#include <numeric>

#include "data/GlodalTollgate.h"
#include "data/Gyms.h"

namespace {

const VIPConfig& allowances() { return *Config::getInstence()->getVipCfg(profile().nVIP); }

}  // namespace

Dungeon Dungeon::daily(int kind) {
  const CGlodalTollgate& store = *CGlodalTollgate::GetInstance();
  // Any kind but `kRaiderDungeon` is read as the water dungeon.
  const bool raider = kind == kRaiderDungeon;
  Dungeon dungeon{
      .freeAttempts = raider ? store.GetVKMaxTimes() : store.GetQMMaxTimes(),
      .attemptsUsed = raider ? store.GetVKTimes() : store.GetQMTimes(),
      .purchases = raider ? profile().nVKDBuyTimes : profile().nQMDBuyTimes,
      .purchasesAllowed = raider ? allowances().buy_raider_times : allowances().buy_water_times,
      .priceList = raider ? kConsumeFirstDailyDungeon : kConsumeSecondDailyDungeon,
  };
  for (int slot = 0; slot < std::ssize(dungeon.stages); ++slot)
    dungeon.stages[slot] = raider ? store.getTollgateVKD_id(slot) : store.getTollgateQMD_id(slot);
  return dungeon;
}

Dungeon Dungeon::gym() {
  const CGlodalTollgate& store = *CGlodalTollgate::GetInstance();
  Dungeon dungeon{
      .freeAttempts = store.GetDGMaxTimes(store.GetWeek()),
      .attemptsUsed = store.GetDGTimes(store.GetWeek()),
      .purchases = profile().nDayFBTimes,
      .purchasesAllowed = allowances().buy_dokawn_times,
      .priceList = kConsumeDailyDungeonAttempt,
  };
  // A gym's stages have consecutive ids: a first stage of 500 would fill the slots with 500 to
  // 507.
  std::iota(dungeon.stages.begin(), dungeon.stages.end(), firstStageOfGym(store.GetWeek()));
  return dungeon;
}
