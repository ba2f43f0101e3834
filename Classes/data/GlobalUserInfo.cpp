/*
 * Keeps the player's profile and currency totals, and passes changes on to the top bar, the tasks
 * and the level-up popup. One mapping from currency to field serves both reading and storing
 * totals, while levels rise through `addExp`.
 */
#include "data/GlobalUserInfo.h"

#include "data/Config.h"
#include "data/GrowthRules.h"
#include "data/TaskManager.h"
#include "data/Upcalls.h"
#include "engine/core/Settings.h"

namespace {

using MoneyField = int tagGlobalUserData::*;

// VIP money has no case, so it falls to null: reads give 0 and writes change nothing.
MoneyField fieldOf(int moneyType) {
  switch (moneyType) {
    case MONEY_GOLD: return &tagGlobalUserData::nGameCoin;
    case MONEY_DIAMOND: return &tagGlobalUserData::nRMBCoin;
    case MONEY_PET_COIN: return &tagGlobalUserData::nBlackCoin;
    case MONEY_EXP: return &tagGlobalUserData::nLevelExp;
    case MONEY_PET_EXP_POOL: return &tagGlobalUserData::nPetExp;
    case MONEY_FRIENDSHIP: return &tagGlobalUserData::nFriendship;
    case MONEY_ENERGY: return &tagGlobalUserData::nTL;
    case MONEY_ARENA_POINT: return &tagGlobalUserData::nPvpTL;
    case MONEY_FEATHER: return &tagGlobalUserData::nPlume;
    case MONEY_POTENTIAL: return &tagGlobalUserData::nPotential;
    case MONEY_ANCESTOR_COIN: return &tagGlobalUserData::nZorvathCoin;
    default: return nullptr;
  }
}

}  // namespace

void tagGlobalUserData::setNickName(std::string_view name) {
  // Stopping at 31 bytes leaves room for the terminator, which `copy` does not write.
  const size_t length = cutUtf8(name, LEN_NICKNAME - 1).copy(szNickName, LEN_NICKNAME - 1);
  szNickName[length] = '\0';
}

void setSpecialMode(bool on) {
  engine::settings().setInt("isUseSpecialMode", on ? 0 : 1);
  profile().isUseSpecialMode = on;
}

CGlobalUserInfo::CGlobalUserInfo() { isUseSpecialMode = engine::settings().getInt("isUseSpecialMode") == 0; }

int CGlobalUserInfo::getMoneyByType(int type) const {
  const MoneyField field = fieldOf(type);
  // Ancestor coins are shut out here rather than in `fieldOf`, because `changeMoney` still stores
  // them through it.
  return field && type != MONEY_ANCESTOR_COIN ? this->*field : 0;
}

void CGlobalUserInfo::changeMoney(int type, int total) {
  if (const MoneyField field = fieldOf(type)) this->*field = total;
  upcalls().updateTop();
}

bool CGlobalUserInfo::addExp(int exp, bool showPopup) {
  const Config* config = Config::getInstence();
  // At the top level the gain is dropped and stored experience is cleared.
  if (growth::isAtTopLevel(nLevel)) {
    nLevel = growth::topLevel();
    nLevelExp = 0;
    return false;
  }

  const int needed = config->getExpByLevel(nLevel);
  nLevelExp += exp;
  if (nLevelExp < needed) return false;

  // With 80 stored, 150 gained and 100 needed, 130 stays, even if that already covers the next
  // level.
  nLevelExp -= needed;
  ++nLevel;
  TaskManager::getInstence()->taskProcessChange(Enum_Task_Level, nLevel, 0);
  if (showPopup) upcalls().showLevelUp(nLevel - 1, nLevel);
  return true;
}
