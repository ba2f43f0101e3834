/*
 * Changes and reads the player's balances in the shared profile, and answers whether a bag is full
 * or the battle runs at double speed. Gains, prices and most reads go through one mapping from
 * money type to profile field. A type that the mapping lacks is ignored when written.
 */
#include "Public/PlayerData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/GlobalEquipInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "data/RewardItem.h"
#include "data/Upcalls.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace {

constexpr int kMostGold = 1'000'000'000;
constexpr const char* kDoubleSpeedKey = "isDoubleSpeed";

/// Null for what cannot be paid with.
int* purseOf(int moneyType) {
  // The pointer leads into the profile itself, so a write through it changes the balance at once.
  switch (moneyType) {
    case MONEY_GOLD: return &profile().nGameCoin;
    case MONEY_DIAMOND: return &profile().nRMBCoin;
    case MONEY_PET_COIN: return &profile().nBlackCoin;
    case MONEY_FRIENDSHIP: return &profile().nFriendship;
    case MONEY_FEATHER: return &profile().nPlume;
    case MONEY_POTENTIAL: return &profile().nPotential;
    case MONEY_VIP_MONEY: return &profile().nVIPCoin;
    case MONEY_ANCESTOR_COIN: return &profile().nZorvathCoin;
    default: return nullptr;
  }
}

/// The language key of the complaint, or null.
const char* whyFull(int kind) {
  // Equipment is looked at first, so with `kAnyBag` and both bags full the player hears about
  // equipment.
  if (kind == kAnyBag || kind == reward_type_equip) {
    const CGlobalEquipInfo* bag = CGlobalEquipInfo::GetInstance();
    if (bag->nEquipCurrt >= bag->nEquipMax) return "full_Equip_noPK";
  }
  if ((kind == kAnyBag || kind == reward_type_pet) && PetManager::getInstence()->is_bag_full()) return "full_Pet_noPK";
  return nullptr;
}

}  // namespace

void SetUserData(int moneyType, int amount) {
  int* purse = purseOf(moneyType);
  if (!purse) return;
  // The sum is made in 64 bits and then clamped, so it cannot overflow: gold of 999,999,990 plus
  // 50 stops at 1,000,000,000. The lower bound is the least int and not 0, so nothing here refuses
  // a price above the balance.
  const int most = moneyType == MONEY_GOLD ? kMostGold : std::numeric_limits<int>::max();
  *purse = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{*purse} + amount, std::numeric_limits<int>::min(), most));
  if (moneyType == MONEY_GOLD) engine::log("%d", *purse);
}

int GetUserData(int moneyType) {
  // Energy and arena points are read directly, because leaving them out of `purseOf` is what keeps
  // `SetUserData` from changing them.
  if (moneyType == MONEY_ENERGY) return profile().nTL;
  if (moneyType == MONEY_ARENA_POINT) return profile().nPvpTL;
  const int* purse = purseOf(moneyType);
  return purse ? *purse : 0;
}

bool isFullPackage(int kind) {
  const char* complaint = whyFull(kind);
  // The message is part of the check, so each call with a full bag shows it again.
  if (complaint) showStoreMessage(complaint);
  return complaint != nullptr;
}

bool isDoubleSpeed() { return engine::settings().getInt(kDoubleSpeedKey) == 1; }

void setDoubleSpeed(bool on) { engine::settings().setInt(kDoubleSpeedKey, on ? 1 : 0); }
