#pragma once

#include <string>
#include <string_view>

#include "data/Singleton.h"
#include "data/TutorialSteps.h"

inline constexpr int LEN_ACCOUNTS = 32;
inline constexpr int LEN_NICKNAME = 32;
inline constexpr int LEN_PASSWORD = 32;

/// The currencies. Rewards and costs name them as items: every item id up to `kLastMoneyId` is one.
enum MoneyType : int {
  MONEY_GOLD = 1,
  MONEY_DIAMOND,
  MONEY_PET_COIN,
  MONEY_EXP,
  MONEY_PET_EXP_POOL,
  MONEY_FRIENDSHIP,
  MONEY_ENERGY,
  MONEY_ARENA_POINT,
  MONEY_FEATHER,
  MONEY_POTENTIAL,
  MONEY_VIP_MONEY,
  MONEY_ANCESTOR_COIN,
};
inline constexpr int kLastMoneyId = 99;

/// PT is the ordinary shop (putong) and BQT the tower's (belqunta).
enum ShopId : int { Enum_Shop_PT = 1, Enum_Shop_PVP, Enum_Shop_PET, Enum_Shop_BQT, Enum_Shop_VIP };

/// What the client knows of the player. The login reply fills it; screens and scripts read and write it directly.
struct tagGlobalUserData {
  char szAccounts[LEN_ACCOUNTS] = {};
  char szNickName[LEN_NICKNAME] = {};  ///< Written through `setNickName`.
  char szPassword[LEN_PASSWORD] = {};
  bool bSex = false;
  int nIconID = 0;
  int nLevel = 0;
  int nPower = 0;
  int nAnger = 0;
  int nVIP = 0;
  int nTopUp = 0;  ///< All that the player has paid.
  int nCamp = 0;
  int nGuid = 0;  ///< The guild's id; 0 without one.

  int nUserId = 0;        ///< The player's id.
  std::string strUserId;  ///< The account's id.
  int nPassPort = 0;
  int nPassCode = 0;
  std::string sExtSDK;
  int nServerTime = 0;  ///< At login.

  int nGameCoin = 0;   ///< Gold.
  int nRMBCoin = 0;    ///< Diamonds.
  int nBlackCoin = 0;  ///< Pet coins.
  int nLevelExp = 0;
  int nPetExp = 0;  ///< The pool that all pets train from.
  int nFriendship = 0;
  int nTL = 0;  ///< Energy (tili).
  int nMaxTL = 0;
  int nPvpTL = 0;  ///< Arena points.
  int nPvpMaxTL = 0;
  int nPlume = 0;  ///< Feathers.
  int nPotential = 0;
  int nVIPCoin = 0;
  int nZorvathCoin = 0;  ///< Ancestor coins.

  int nMapId = 0;
  int nGuanKaId = 0;  ///< The highest normal stage (guanka) passed.
  int nGuanKaIdElite = 0;
  Enum_NewbieGuide Enum_NewbieGuideIndex = 0;
  int nSweep = 0;  ///< Sweeps left.

  int nTLBuyTimes = 0;
  int nPVPBuyTimes = 0;
  int nGoldBuyTimes = 0;
  int nNextGoldBuy = 0;  ///< The gold that the next exchange pays.
  int pet_feed_times = 0;
  int nCatch_pet_times = 0;
  /// The diamonds paid for a special ball, which come back if the server refuses the catch.
  int unconfirmedBallPrice = 0;
  int nPractice_times = 0;
  int nVKDBuyTimes = 0;  ///< First daily dungeon.
  int nQMDBuyTimes = 0;  ///< Second daily dungeon.
  int nDayFBTimes = 0;
  int nbuy_zorvath_times = 0;

  int nVipGiftBought = 0;
  int nMonthCardDay = 0;
  bool bIsBuyFund = false;
  int nFundGotLevel = 0;

  int nCurSeleShopId = 0;         ///< The `ShopId` to open.
  bool isUseSpecialMode = false;  ///< Compatibility mode, as its check boxes show it; the settings keep its opposite.

  /// Keeps as many whole characters as fit.
  void setNickName(std::string_view name);
};

/// Turns compatibility mode on or off, in the profile and in the settings, where the stored integer is its opposite (0 is on) and
/// players' settings files rely on that.
void setSpecialMode(bool on);

/// The player's profile and currencies, from login until the return to the login scene.
class CGlobalUserInfo : public tagGlobalUserData {
public:
  static CGlobalUserInfo* GetInstance() { return Singleton<CGlobalUserInfo>::get(); }
  static void purge() { Singleton<CGlobalUserInfo>::purge(); }
  CGlobalUserInfo();

  tagGlobalUserData* GetGlobalUserData() { return this; }

  /// VIP money and ancestor coins read as 0: their screens use the fields.
  int getMoneyByType(int type) const;
  bool hasEnoughMoney(int type, int amount) const { return getMoneyByType(type) >= amount; }
  /// Stores a new total, as replies carry them, and refreshes the top bar. VIP money cannot be set this way.
  void changeMoney(int type, int total);
  /// Rises one level at most, keeps what is left over, and says whether it rose.
  bool addExp(int exp, bool showPopup);
};

/// `profile().nLevel`.
inline CGlobalUserInfo& profile() { return *CGlobalUserInfo::GetInstance(); }
