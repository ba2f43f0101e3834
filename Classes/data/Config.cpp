/*
 * Serves the client's settings, texts and table values from memory. The constructor reads the
 * property lists, `loadJsonFile` empties and refills the tables, and `InItLoginInfo` takes in the
 * downloaded login record. The login record, the content origin and the platform override take
 * precedence over the settings but stay outside them, so `save` does not write them. Changed texts
 * reach the disk only through `saveLanguage`.
 */
#include "data/Config.h"

#include <rapidjson/document.h>

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "data/Attribute.h"
#include "data/JsonFile.h"
#include "data/MapLookup.h"
#include "data/Upcalls.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace {

constexpr const char* kSettingsFile = "info.xml";
constexpr const char* kLanguageFile = "language.xml";
constexpr int kPackagedLoginPort = 8400;
constexpr int kHintLevelsAhead = 3;
constexpr size_t kLongestHint = 255;

constexpr std::pair<Open_Function_Type, int> kFixedOpeningLevels[] = {
    {kOpenPetRestore, 32}, {kOpenEquipLevelUp, 50}, {kOpenTrainer, 19},  {kOpenPetCultivate, 40}, {kOpenEquipRefine, 80},
    {kOpenPetFeed, 28},    {kOpenPetPlay, 60},      {kOpenPetBreak, 70}, {kOpenReserved, 80},
};

// A list that cannot be loaded becomes an empty one, so the look-ups in it need no check of their
// own.
engine::PropertyList readPropertyList(std::string_view fileName) {
  return engine::PropertyList::load(fileName).value_or(engine::PropertyList());
}

/// The scheme, host and port with which an address starts.
std::string_view originOf(std::string_view url) {
  // Searching from behind the separator keeps its own slashes from ending the origin. Without a
  // scheme the search starts at 0, and without a later slash the whole address is the origin.
  const size_t scheme = url.find("://");
  return url.substr(0, url.find('/', scheme == url.npos ? 0 : scheme + 3));
}

// Type 103 and purchase 2 give 10302. The keys stay distinct only while `times` is below 100:
// purchase 100 of type 103 would share its key with purchase 0 of type 104.
int priceKey(int type, int times) { return type * 100 + times; }

// Designated initializers must follow the order in which `VIPConfig` declares its fields, so a new
// field goes in the same place in both.
VIPConfig readVip(const JsonRow& row) {
  return {
      .buy_arena_times = row.integer("buy_arena_times"),
      .equip_enhance = row.integer("equip_enhance"),
      .buy_elite_raid_times = row.integer("buy_elite_raid_times"),
      .money = row.integer("money"),
      .sweep_times = row.integer("sweep_times"),
      .exchange_times = row.integer("exchange_times"),
      .vip_level = row.integer("vip_level"),
      .buy_energy_times = row.integer("buy_energy_times"),
      .practice_times = row.integer("practice_times"),
      .buy_raider_times = row.integer("buy_raider_times"),
      .buy_water_times = row.integer("buy_water_times"),
      .buy_dokawn_times = row.integer("buy_dokawn_times"),
      .buy_potential_times = row.integer("buy_potential_times"),
      .feed_times = row.integer("feed_times"),
      .qutckto_feed_times = row.integer("qutckto_feed_times"),
      .buy_catch_times = row.integer("buy_catch_times"),
      .shop_refresh_times = row.integer("shop_refresh_times"),
  };
}

}  // namespace

Config::Config()
    : m_settings(readPropertyList(kSettingsFile)),
      m_language(textsOf(readPropertyList(kLanguageFile))),
      m_attributeNames(readPropertyList("attr.xml")),
      m_tutorialTexts(readPropertyList("newbieguide.xml")) {}

// Clearing comes first because the experience and hint lists are appended to; a second load would
// otherwise lengthen them.
void Config::loadJsonFile() {
  clearMaps();
  loadConstants();
  for (const JsonRow& row : DataTable("AllData/st_consume.json")) {
    m_prices.set(priceKey(row.integer("consume_type"), row.integer("buy_times")), row.integer("diamond"));
  }
  m_vipRows.add(DataTable("AllData/st_vip.json"), "vip_level", readVip);
  // The position in the table counts, not a level column: the first row is level 1, which
  // `getExpByLevel` reads at index 0.
  for (const JsonRow& row : DataTable("AllData/st_player_level_config.json")) m_levelExp.push_back(row.integer("exp"));
  loadOpeningLevels();
}

void Config::loadConstants() {
  const DataTable table("AllData/st_const_data.json", "st_const_data.json load failed!");
  if (!table.isLoaded()) return;
  engine::log("const data=========================");
  engine::log("key\t\t\t\t\tvalue");
  for (const JsonRow& row : table) {
    // A repeated key keeps its last value. The names bind to the stored entry, so the log shows
    // what later look-ups will find.
    const auto& [key, value] = *m_constants.insert_or_assign(row.text("config_key"), row.text("config_value")).first;
    engine::log("%s\t\t\t%s", key.c_str(), value.c_str());
  }
}

void Config::loadOpeningLevels() {
  for (const JsonRow& row : DataTable("AllData/st_guide_lv_up.json")) {
    const tagGuideLvUp hint{row.integer("level"), row.text("desc")};
    // A row whose function is 0 sets no opening level but can still give a hint.
    if (const int function = row.integer("open_func")) m_openingLevels.set(function, hint.level);
    // The table marks a row without a hint by the text "null".
    if (hint.desc != "null") m_openingHints.push_back(hint);
  }
  for (const auto& [function, level] : kFixedOpeningLevels) m_openingLevels.set(function, level);
}

// Empties only what `loadJsonFile` fills; settings, texts and servers stay. A reference obtained
// from `getConstDataValue` for an existing key must not be used after this.
void Config::clearMaps() {
  m_constants.clear();
  m_prices.clear();
  m_vipRows.clear();
  m_levelExp.clear();
  m_openingLevels.clear();
  m_openingHints.clear();
}

std::string Config::getLanguage(std::string_view key) const {
  if (const std::string* text = findRecord(m_language, key)) return *text;
  engine::reportMissing("language text", key);
  return {};
}

// Changes the text in memory only, adding the key if it is new.
void Config::setLanguage(std::string_view key, std::string_view text) { m_language[std::string(key)] = text; }

void Config::saveLanguage() const { saveTexts(kLanguageFile, m_language); }

void Config::save() const { saveTexts(kSettingsFile, textsOf(m_settings)); }

Config::Texts Config::textsOf(const engine::PropertyList& dictionary) {
  Texts texts;
  for (const engine::PropertyList& entry : dictionary.items()) texts[entry.key()] = entry.asString();
  return texts;
}

// Each value is written as a string element, whatever kind it had when it was read. A property
// list pairs a key with the element right after it, so the two appends must stay together.
void Config::saveTexts(const char* fileName, const Texts& texts) {
  pugi::xml_document document;
  pugi::xml_node dictionary = document.append_child("plist").append_child("dict");
  for (const auto& [key, text] : texts) {
    dictionary.append_child("key").text() = key.c_str();
    dictionary.append_child("string").text() = text.c_str();
  }
  std::ostringstream xml;
  document.save(xml);
  // The document is complete in memory before the file is touched. A failed write is logged, and
  // the caller is not told.
  if (!engine::files::writeAtomically(engine::files::writablePath() + fileName, xml.str())) {
    engine::log("%s: cannot be written", fileName);
  }
}

std::string Config::GetAttrDataStr(std::string_view key) const { return m_attributeNames[key].asString(); }

std::string Config::GetFormStr(int form) const { return m_attributeNames["form_config"][std::to_string(form)].asString(); }

std::string Config::GetEvolvoStr(int stage) const { return m_attributeNames["evolove_config"][std::to_string(stage)].asString(); }

std::string Config::GetNewDataStr(std::string_view key) const { return m_tutorialTexts[key].asString(); }

// The ranges rest on the order of `AttrType`: they cover 4 to 7, 10 to 16 and 101 to 103. A type
// inserted among them shifts what is shown as a percentage.
bool Config::isAttrRate(int type) {
  return (type >= ATTR_CRIT_RATE && type <= ATTR_ADD_DMG) || (type >= ATTR_FIRE_ADD && type <= ATTR_CURE) ||
         (type >= kAttrHpRate && type <= kAttrDefenseRate);
}

std::string Config::GetAttrNameAndValueStr(int type, int value, std::string& valueText) const {
  valueText = GetValueStr(type, value);
  return GetAttrDataStr(std::to_string(type));
}

// A speed of 1250 reads "12", since the division drops the rest; a critical rate of 15 reads
// "15%".
std::string Config::GetValueStr(int type, int value) {
  return std::to_string(type == ATTR_SPEED ? value / kSpeedScale : value) + (isAttrRate(type) ? "%" : "");
}

const std::string& Config::getConstDataValue(std::string_view key) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string missing;
  const std::string* value = findRecord(m_constants, key);
  return value ? *value : missing;
}

int Config::getConstDataInt(std::string_view key) const {
  const std::string& text = getConstDataValue(key);
  int number = 0;
  // Reads the leading digits, with an optional minus sign: "12a" gives 12. Text that starts
  // otherwise, even with a space, or a number too large for an int leaves the 0.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

int Config::getConsumeByType(int type, int times) const { return *m_prices.get(priceKey(type, times)); }

int Config::getExpByLevel(int level) const { return level >= 1 && level <= std::ssize(m_levelExp) ? m_levelExp[level - 1] : 0; }

// Takes the first hint within reach in table order, which is the nearest only if the rows ascend
// by level. At level 10 a hint for level 13 qualifies, while those for 10 and 14 do not.
std::string Config::getOpenLvDes(int level) const {
  for (const tagGuideLvUp& hint : m_openingHints) {
    const int ahead = hint.level - level;
    if (ahead >= 1 && ahead <= kHintLevelsAhead)
      return std::string(cutUtf8(lang("GuideLvUpDes", ahead, hint.desc), kLongestHint));
  }
  return {};
}

/// A downloaded "info.xml" would hide that a newer client has been installed.
int Config::getVersion() const { return readPropertyList(engine::files::packagePath() + kSettingsFile)["game_version"].asInt(); }

std::string Config::getAssetsUrl() const { return address("assets_url"); }
std::string Config::getActivityUrl() const { return address("activity_url"); }
std::string Config::getLuaFileUrl() const { return address("lua_url"); }
std::string Config::getQAurl() const { return address("QA_url"); }
std::string Config::getLoginInfo() const { return address("login_info"); }
// Keeps only the origin. An empty `url` brings back the addresses as the settings have them.
void Config::setContentServer(std::string_view url) { m_contentOrigin = originOf(url); }

std::string Config::address(std::string_view key) const {
  const std::string& url = m_settings[key].asString();
  // The stored address loses its own origin and keeps everything after it. An empty setting stays
  // empty rather than turn into a bare origin.
  return m_contentOrigin.empty() || url.empty() ? url : m_contentOrigin + url.substr(originOf(url).size());
}

int Config::getZone_id() const { return m_settings["zone_id"].asInt(); }
bool Config::isAnySdk() const { return m_settings["anysdk"].asBool(); }
int Config::getSDK_platform() const {
  // Setting the platform to -1 lifts the override and lets the setting count again.
  return m_platformOverride != kNone ? m_platformOverride : m_settings["SDK_platform"].asInt();
}

bool Config::InItLoginInfo() {
  rapidjson::Document document;
  if (!GetNormalJson(engine::files::writablePath() + "login_info.json", document) || !document.IsObject()) {
    showStoreMessage("not_find_LoginInfo");
    return false;
  }
  const JsonRow record(document);
  // Assigned only once the file has parsed as an object, so a failed read leaves id, host and port
  // as they were.
  m_loginServer = {record.integer("id"), record.text("ip"), record.integer("port")};
  return true;
}

// Tests the same id as `getLoginPort`, so host and port both come from the downloaded record or
// both from the packaged defaults.
std::string Config::getLoginServer() const {
  return m_loginServer.id != kNone ? m_loginServer.host : m_settings["login_server"].asString();
}

int Config::getLoginPort() const { return m_loginServer.id != kNone ? m_loginServer.port : kPackagedLoginPort; }

// The account id and the binding live in the engine's settings store, not in `m_settings`, so
// `save` plays no part in keeping them.
int Config::getAccountId() const { return engine::settings().getInt("account_id"); }
void Config::setAccountId(int id) { engine::settings().setInt("account_id", id); }
bool Config::isBinding() const { return engine::settings().getBool("binding"); }
void Config::setBinding(bool bound) { engine::settings().setBool("binding", bound); }
