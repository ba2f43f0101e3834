/*
 * Checks Config against property lists and tables that a test writes itself. A Config reads its
 * property lists without being told, so they are written before the first call of config(),
 * whereas tables wait for loadJsonFile. Changes to texts and settings are checked on a second
 * Config, which stands for the next start of the game.
 */
#include "data/Config.h"

#include "tests/data/DataTest.h"

using namespace testing;

namespace {

using Configuration = DataTest;

Config& config() { return *Config::getInstence(); }

}  // namespace

TEST_F(Configuration, ReportsTextsThatAreMissingOrDoNotFit) {
  writePropertyList("language.xml", "<key>need</key><string>%s needs %d</string>");
  EXPECT_EQ(lang("need", "Pip", 3), "Pip needs 3");
  // Without arguments the template comes back as it is, and that is not reported.
  EXPECT_EQ(lang("need"), "%s needs %d");
  EXPECT_THAT(m_missing, IsEmpty());

  // A number where %s wants a text would make printf read a bad pointer. The mismatch is noticed
  // before formatting, so the bare template is returned and its key reported.
  EXPECT_EQ(lang("need", 3, "Pip"), "%s needs %d");
  EXPECT_EQ(lang("absent", 3), "");
  EXPECT_THAT(m_missing, ElementsAre("need", "absent"));
}

TEST_F(Configuration, SavedTextsAndSettingsAreThereAtTheNextStart) {
  writePropertyList("info.xml", "<key>SDK_platform</key><string>120</string><key>anysdk</key><true/>");
  // The angle brackets and the ampersand have to be escaped in the saved XML and restored on
  // reading.
  config().setLanguage("new", "<a & b>");
  config().setSDK_platform(0);
  EXPECT_EQ(config().getSDK_platform(), 0);
  config().saveLanguage();
  config().save();
  // Comes after both saves and is still found at the next start, so the account id is stored
  // without them.
  config().setAccountId(55);

  // Empties the packaged list, so 120 and anysdk can come only from the saved copy. The platform 0
  // set above holds for the running Config and is not what was saved.
  writePropertyList("info.xml", "");
  const Config restarted;
  EXPECT_EQ(restarted.getLanguage("new"), "<a & b>");
  EXPECT_EQ(restarted.getLanguage("title"), "title");
  EXPECT_EQ(restarted.getSDK_platform(), 120);
  EXPECT_TRUE(restarted.isAnySdk());
  EXPECT_EQ(restarted.getAccountId(), 55);
}

TEST_F(Configuration, AnswersFromItsTablesUntilTheyAreCleared) {
  // The key "a" appears twice and the later row wins, giving -20.
  writeTable("st_const_data", R"([{'config_key': 'a', 'config_value': '1'}, {'config_key': 'a', 'config_value': '-20'},
                                  {'config_key': 'word', 'config_value': 'noon'}])");
  writeTable("st_consume", "[{'consume_type': 103, 'buy_times': 5, 'diamond': 80}]");
  writeTable("st_vip", "[{'vip_level': 2, 'sweep_times': 30}]");
  writeTable("st_player_level_config", "[{'exp': 10}, {'exp': 25}]");
  config().loadJsonFile();
  // Loading again must replace the rows, not append them: levels go by position, so a doubled list
  // would give 10 for level 3 instead of 0.
  config().loadJsonFile();

  EXPECT_EQ(config().getConstDataInt("a"), -20);
  EXPECT_EQ(config().getConstDataInt("word"), 0);
  EXPECT_EQ(config().getTLConsume(5), 80);
  // The same count of purchases under another type has no row and costs 0.
  EXPECT_EQ(config().getConsumeByType(kConsumeArenaAttempt, 5), 0);
  EXPECT_EQ(config().getVipCfg(2)->sweep_times, 30);
  EXPECT_EQ(config().getExpByLevel(2), 25);
  for (const int level : {0, 3}) EXPECT_EQ(config().getExpByLevel(level), 0);

  config().clearMaps();
  EXPECT_EQ(config().getConstDataStr("word"), "");
  // Even without a table a row of zeros is returned, so the result can be read without a null
  // check.
  EXPECT_EQ(config().getVipCfg(2)->sweep_times, 0);
}

TEST_F(Configuration, HintsAtTheNextFeatureWithinThreeLevels) {
  writePropertyList("language.xml", "<key>GuideLvUpDes</key><string>%d more: %s</string>");
  writeTable("st_guide_lv_up", R"([{'open_func': 12, 'level': 19, 'desc': 'null'}, {'open_func': 4, 'level': 20, 'desc': 'Arena'},
                                   {'open_func': 0, 'level': 22, 'desc': 'Guild'}])");
  config().loadJsonFile();
  EXPECT_EQ(config().getOpenLv(kOpenArena), 20);
  // No row names this feature, and its level is then 50. Function 0 stands for none and gives 0,
  // although the guild's row carries it with level 22.
  EXPECT_EQ(config().getOpenLv(kOpenEquipLevelUp), 50);
  EXPECT_EQ(config().getOpenLv(0), 0);
  // At level 16 only the row for 19 is within three levels, and its text "null" means that there
  // is nothing to show. At 17 the arena is exactly 3 away; at 20 it is open, so the guild at 22 is
  // next.
  EXPECT_EQ(config().getOpenLvDes(16), "");
  EXPECT_EQ(config().getOpenLvDes(17), "3 more: Arena");
  EXPECT_EQ(config().getOpenLvDes(20), "2 more: Guild");
}

TEST_F(Configuration, NamesAttributesAndWritesTheirValues) {
  writePropertyList("attr.xml",
                    "<key>8</key><string>Speed</string><key>form_config</key><dict><key>2</key><string>Grown</string></dict>");
  std::string value;
  // This attribute is written as a hundredth of its value without the fraction: 1250 is 12.5 and
  // becomes "12".
  EXPECT_EQ(config().GetAttrNameAndValueStr(8, 1250, value), "Speed");
  EXPECT_EQ(value, "12");
  for (const int type : {4, 7, 10, 16, 101, 103}) EXPECT_EQ(Config::GetValueStr(type, 15), "15%") << type;
  for (const int type : {3, 9, 17, 104}) EXPECT_EQ(Config::GetValueStr(type, 15), "15") << type;
  EXPECT_EQ(config().GetFormStr(2), "Grown");
  EXPECT_EQ(config().GetEvolvoStr(2), "");
}

TEST_F(Configuration, TheDownloadedLoginServerCountsUnlessItsIdSaysNot) {
  writePropertyList("info.xml", "<key>login_server</key><string>packaged</string>");
  const auto download = [&](const std::string& json) {
    writeFile(m_writable + "login_info.json", json);
    return config().InItLoginInfo();
  };
  const auto address = [] { return config().getLoginServer() + ":" + std::to_string(config().getLoginPort()); };

  // The id -1 makes the file valid but without effect: the packaged address stays, with 8400 as
  // the port that info.xml does not give.
  EXPECT_TRUE(download(R"({"id": -1, "ip": "other", "port": 1})"));
  EXPECT_EQ(address(), "packaged:8400");
  EXPECT_TRUE(download(R"({"id": 3, "ip": "other", "port": 1})"));
  EXPECT_EQ(address(), "other:1");
  // A broken download keeps the address taken before and shows one dialog. "[]" is valid JSON but
  // not the object that is needed.
  for (const char* broken : {"", "<html>", "[]"}) EXPECT_FALSE(download(broken));
  EXPECT_EQ(address(), "other:1");
  EXPECT_EQ(m_dialogs, std::vector<std::string>(3, "not_find_LoginInfo"));
}
