#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/ConfigTable.h"
#include "data/Language.h"
#include "data/Singleton.h"
#include "engine/core/PropertyList.h"

/// The features that open at a player level. Ids up to 10 take theirs from st_guide_lv_up, the others have fixed ones.
enum Open_Function_Type : int {
  kOpenPetAdvance = 1,
  kOpenPetTrain = 3,
  kOpenArena = 4,
  kOpenPetEvolve = 5,
  kOpenEquipEnchant = 8,
  kOpenTower = 9,
  kOpenGym = 10,
  kOpenPetRestore = 11,
  kOpenEquipLevelUp = 12,
  kOpenTrainer = 13,
  kOpenPetCultivate = 14,
  kOpenEquipRefine = 15,
  kOpenPetFeed = 16,
  kOpenPetPlay = 17,
  kOpenPetBreak = 18,
  kOpenReserved = 19,
};

/// What st_consume prices, by the number of the day's purchase.
enum ConsumeType : int {
  kConsumeEliteAttempt = 101,
  kConsumeEnergy = 103,
  kConsumeArenaAttempt = 104,
  kConsumeFirstDailyDungeon = 105,
  kConsumeSecondDailyDungeon = 106,
  kConsumeDailyDungeonAttempt = 107,
  kConsumeZorvathAttempt = 108,
  kConsumeHarvest = 201,
};

/// The caps and allowances of one VIP level.
struct VIPConfig {
  int buy_arena_times = 0;
  int equip_enhance = 0;
  int buy_elite_raid_times = 0;
  int money = 0;
  int sweep_times = 0;
  int exchange_times = 0;
  int vip_level = 0;
  int buy_energy_times = 0;
  int practice_times = 0;
  int buy_raider_times = 0;  ///< First daily dungeon.
  int buy_water_times = 0;   ///< Second daily dungeon.
  int buy_dokawn_times = 0;  ///< Gym and legendary-creature dungeon.
  int buy_potential_times = 0;
  int feed_times = 0;
  int qutckto_feed_times = 0;
  int buy_catch_times = 0;     ///< Tries of the catching contest.
  int shop_refresh_times = 0;  ///< Paid refreshes a day, in each shop that has them.
};

/// The hint for a feature that opens at a player level.
struct tagGuideLvUp {
  int level = 0;
  std::string desc;
};

/// The client's settings and texts, the tables that most screens consult, and the servers in use. It lives for the whole run.
/// No look-up fails: what is missing reads as 0, false or an empty text.
class Config {
public:
  static Config* getInstence() { return Singleton<Config>::get(); }
  /// Reads the four property lists.
  Config();

  void loadJsonFile();
  void clearMaps();

  /// Screens write `lang(key)`, which also fills in arguments.
  std::string getLanguage(std::string_view key) const;
  void setLanguage(std::string_view key, std::string_view text);
  /// These two write their property list into the writable directory, where the next start finds it first.
  void saveLanguage() const;
  void save() const;

  std::string GetAttrDataStr(std::string_view key) const;
  std::string GetFormStr(int form) const;
  std::string GetEvolvoStr(int stage) const;
  /// The tutorial's text of a key "New_STEP".
  std::string GetNewDataStr(std::string_view key) const;
  /// Whether an attribute is shown as a percentage.
  static bool isAttrRate(int type);
  /// Returns the attribute's name and writes `GetValueStr` into `valueText`.
  std::string GetAttrNameAndValueStr(int type, int value, std::string& valueText) const;
  static std::string GetValueStr(int type, int value);

  const std::string& getConstDataValue(std::string_view key) const;
  std::string getConstDataStr(std::string_view key) const { return getConstDataValue(key); }
  int getConstDataInt(std::string_view key) const;
  /// The diamond price of the day's purchase number `times`, counted from 1, of a `ConsumeType`.
  int getConsumeByType(int type, int times) const;
  int getTLConsume(int times) const { return getConsumeByType(kConsumeEnergy, times); }
  const VIPConfig* getVipCfg(int level) const { return m_vipRows.get(level); }
  /// The rows of the VIP table, from level 0.
  int vipRowCount() const { return m_vipRows.size(); }
  /// The experience that leads from `level` to the next.
  int getExpByLevel(int level) const;
  /// The player level at which an `Open_Function_Type` opens.
  int getOpenLv(int function) const { return *m_openingLevels.get(function); }
  /// The hint for the next feature to open; empty when none does within three levels.
  std::string getOpenLvDes(int level) const;

  int getVersion() const;
  std::string getAssetsUrl() const;
  std::string getActivityUrl() const;
  std::string getLuaFileUrl() const;
  std::string getQAurl() const;
  /// The address from which "login_info.json" is downloaded.
  std::string getLoginInfo() const;
  /// The publisher's host for new clients and the expansion file, without a closing slash.
  std::string getDownloadHost() const { return address("download_host"); }
  /// Moves those six addresses to the scheme, host and port of `url`; their paths stay. `save` does not keep it.
  void setContentServer(std::string_view url);
  /// The application's name among those on the device.
  std::string getPackageName() const { return m_settings["package_name"].asString(); }
  int getZone_id() const;
  bool isAnySdk() const;
  int getSDK_platform() const;
  void setSDK_platform(int platform) { m_platformOverride = platform; }

  /// Reads the downloaded "login_info.json". When that fails it tells the player and keeps the record that it had.
  bool InItLoginInfo();
  std::string getLoginServer() const;
  int getLoginPort() const;
  int getLoginId() const { return m_loginServer.id; }

  void setIP(std::string_view host) { m_gameServer.host = host; }
  const std::string& getIP() const { return m_gameServer.host; }
  void setPort(int port) { m_gameServer.port = port; }
  int getPort() const { return m_gameServer.port; }
  void setServerName(std::string_view name) { m_gameServerName = name; }
  const std::string& getServerName() const { return m_gameServerName; }
  void setSid(int id) { m_gameServer.id = id; }
  int getSid() const { return m_gameServer.id; }

  int getAccountId() const;
  void setAccountId(int id);
  bool isBinding() const;
  void setBinding(bool bound);

private:
  using Texts = std::map<std::string, std::string, std::less<>>;
  static constexpr int kNone = -1;

  struct Server {
    int id = 0;
    std::string host{};
    int port = 0;
  };

  static Texts textsOf(const engine::PropertyList& dictionary);
  static void saveTexts(const char* fileName, const Texts& texts);
  std::string address(std::string_view key) const;
  void loadConstants();
  void loadOpeningLevels();

  engine::PropertyList m_settings;
  Texts m_language;
  engine::PropertyList m_attributeNames;
  engine::PropertyList m_tutorialTexts;

  Texts m_constants;
  ConfigTable<int> m_prices;
  ConfigTable<VIPConfig> m_vipRows;
  std::vector<int> m_levelExp;
  ConfigTable<int> m_openingLevels;
  std::vector<tagGuideLvUp> m_openingHints;

  Server m_loginServer{.id = kNone};
  Server m_gameServer;
  std::string m_gameServerName;
  std::string m_contentOrigin;
  int m_platformOverride = kNone;
};
