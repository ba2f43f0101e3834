/*
 * Sets up and clears away the world in which the store tests run. SetUp makes a temporary folder,
 * points the file functions at it, writes the property lists and redirects logs, missing
 * resources, dialogs and events into the fixture's lists. TearDown purges the singletons, so no
 * state passes from one test to the next. The write helpers build on one another: tables and
 * property lists both end in writeFile.
 */
#include "tests/data/DataTest.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "data/Config.h"
#include "data/GlobalChat.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPetMap.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalOCC.h"
#include "data/GlodalPVP.h"
#include "data/GlodalSOC.h"
#include "data/GlodalTollgate.h"
#include "data/GlodalTower.h"
#include "data/GolbalMailList.h"
#include "data/GuildManger.h"
#include "data/JsonFile.h"
#include "data/PetManager.h"
#include "data/SignInManager.h"
#include "data/TaskManager.h"
#include "data/TeamManager.h"
#include "data/TimeSyn.h"
#include "data/TrainerManager.h"
#include "data/Upcalls.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

// The fold over the comma runs from left to right, so the stores go in the order in which they are
// listed.
template <class... Stores>
void purge() {
  (Singleton<Stores>::purge(), ...);
}

}  // namespace

void DataTest::SetUp() {
  m_folder = testing::TempDir() + "tessan-data-XXXXXX";
  // Replaces the six X in place, so m_folder holds the real name afterwards, and the paths below
  // must be built after this call.
  ASSERT_TRUE(mkdtemp(m_folder.data()));
  m_package = m_folder + "/package/";
  m_writable = m_folder + "/writable/";
  engine::files::setWritablePath(m_writable);
  // The order decides: a file in the writable folder hides the one of the same name in the
  // package.
  engine::files::setSearchPaths({m_writable, m_package});

  std::string messages;
  for (const std::string key : {"title", "not_find_LoginInfo", "no_pet", "no_pet_team", "no_pet_Followers", "Number_of_finished",
                                "sweep_not_enough", "full_Equip_noPK", "full_Pet_noPK"}) {
    messages += "<key>" + key + "</key><string>" + key + "</string>";
  }
  writePropertyList("language.xml", messages);
  for (const char* fileName : {"info.xml", "attr.xml", "newbieguide.xml"}) writePropertyList(fileName, "");

  // These handlers keep a pointer to the fixture and must not outlive it. The views are copied
  // into strings, as they may end with the call.
  engine::setLogSink([this](std::string_view line) { m_log.emplace_back(line); });
  engine::setMissingListener([this](std::string_view, std::string_view name) { m_missing.emplace_back(name); });
  upcalls().showDialog = [this](const std::string&, const std::string& text) { m_dialogs.push_back(text); };
  upcalls().dispatchEvent = [this](QorEvent event) { m_events.push_back(event); };
}

void DataTest::TearDown() {
  // Upcalls goes first, so the handlers that point at this fixture are gone before the other
  // stores are destroyed.
  purge<Upcalls, Config, TeamManager, PetManager, CGlobalUserInfo, CGlobalEquipInfo, CGlobalPropInfo, CGlodalTollgate,
        CGlodalTower, CGlodalPVP, CGlodalOCC, CGlodalSOC, GolbalMailList, CCGlobalPetMap, TrainerManager, TaskManager,
        GuildManger, GlobalChat, SignInManager, TimeSyn>();
  // Removed after the purge, so what the stores log on their way out still has somewhere to go.
  engine::setLogSink({});
  engine::setMissingListener({});
  std::filesystem::remove_all(m_folder);
}

void DataTest::setLocalTime(int month, int day, int hour, int minute, int second) {
  // One hour ahead of UTC in winter and two in summer, changing on the last Sundays of March and
  // October. The C library takes up the new zone with tzset.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  std::tm calendar{};
  calendar.tm_year = 2024 - 1900;
  calendar.tm_mon = month - 1;
  calendar.tm_mday = day;
  calendar.tm_hour = hour;
  calendar.tm_min = minute;
  calendar.tm_sec = second;
  // Lets mktime find out whether summer time applies. With 0, a time in May would come out an hour
  // late.
  calendar.tm_isdst = -1;
  // Time stands still from here on, so a result cannot depend on how long the test takes.
  engine::clock::freeze();
  engine::clock::setWallTime(std::mktime(&calendar));
}

void DataTest::writeTable(const std::string& name, std::string json) const {
  // Turns every single quote, so a table written this way cannot have an apostrophe in its texts.
  std::ranges::replace(json, '\'', '"');
  writeFile(m_package + "AllData/" + name + ".nosj", scrambled(json));
}

void DataTest::writeFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The stream is a temporary that closes at the end of the statement, so the bytes are written
  // before anything reads them. An existing file is replaced.
  std::ofstream(path, std::ios::binary) << bytes;
  // Put in place behind the file functions' back, as the updater puts what it unpacks, and told as the updater tells.
  engine::files::forgetWhereFilesLie();
}

std::string DataTest::scrambled(std::string text) {
  // The cast brings the sum back into one byte, so large values wrap around and a stored byte can
  // be 0.
  for (char& byte : text) byte = static_cast<char>(byte + kTableScramble);
  return text;
}

void DataTest::writePropertyList(const std::string& fileName, const std::string& entries) const {
  writeFile(m_package + fileName, "<plist><dict>" + entries + "</dict></plist>");
}
