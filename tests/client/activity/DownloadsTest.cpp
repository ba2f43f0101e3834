/*
 * Checks how the activity manager fetches scripts and definitions over https, what it keeps on
 * disk and when it announces that everything is present. A fixture runs its own site, whose
 * answers a test can change and whose requests it can read. The manager's calls start transfers
 * that finish in later frames, so a test pumps frames until the http layer is idle before it looks
 * at files, dialog or announcements. Purging the manager gives the next step a new one, while the
 * files on disk stay unless a test removes them.
 */
#include <filesystem>
#include <mutex>

#include "activity/ActivityManager.h"
#include "data/Config.h"
#include "data/Language.h"
#include "engine/core/Files.h"
#include "engine/core/Http.h"
#include "shell/Launch.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/TlsSite.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"

namespace {

namespace files = engine::files;
using testing::IsEmpty;

// A sound definition, served under the ids 5 and 6; an id that is not in the map gets a 404.
constexpr const char* kDefinition = R"({"activeName": "Harvest Fair", "uniqueID": "7", "activeBody": "Bring your pets."})";
constexpr const char* kScript = "return {panel = 'fair'}";
/// A served text that starts so sends the client elsewhere.
constexpr std::string_view kRedirect = "redirect:";

/// Counts the announcements that every file is present.
struct Announcements : engine::Ref {
  // Runs through the event centre, which is given this object and the method; the fixture's
  // reference keeps the object alive meanwhile.
  void heard() { ++count; }
  int count = 0;
};

/// The downloads against an https site of our own, which serves what the test gives it and keeps the paths asked for.
class Downloads : public StageTest {
protected:
  // The address has to be set before the first fetch, since the client would otherwise ask
  // elsewhere.
  Downloads() {
    Config::getInstence()->setContentServer(m_site.url("/"));
    QorEventCenter::getInstence()->registerQorEvent(EVENT_ACTIVITIES_LOADED, m_heard.get(), &Announcements::heard);
  }
  ~Downloads() override {
    ActivityManager::purge();
    endApplication();
  }

  // Asks for scripts first and definitions second, as two separate requests to the manager, and
  // returns when both have come to an end, well or badly. The last frame lets the outcome of the
  // final transfer take effect.
  void fetch(std::vector<ActivityData> activities) {
    std::map<int, bool> types;
    for (const ActivityData& activity : activities) {
      // Types above 27 have a script to download: type 30 asks for Activity30.lua, type 27 for
      // none. The map holds each type once, however many activities share it.
      if (activity.type > 27) types[activity.type] = true;
    }
    ActivityManager::getInstence()->loadActivityLuaFiles(types);
    ActivityManager::getInstence()->loadActivityJsons(activities);
    EXPECT_TRUE(advanceUntil([] { return !engine::http::isBusy(); }));
    frame();
  }
  /// The site answers on a thread of its own, so what it serves and what it was asked are shared under a lock.
  void serve(const std::string& path, std::string text) {
    const std::lock_guard lock(m_mutex);
    m_served[path] = std::move(text);
  }
  std::vector<std::string> takeRequested() {
    const std::lock_guard lock(m_mutex);
    // Hands the list over and leaves an empty one, so each call tells only what was asked for
    // since the one before.
    return std::exchange(m_requested, {});
  }
  static bool stored(const std::string& path) { return std::filesystem::exists(files::writablePath() + path); }
  std::string dialog() const {
    const auto* open = window<UIDialogLayer>();
    return open ? open->getMessage() : "";
  }

  // The order of these members matters. The site's thread uses the mutex, the map and the list, so
  // they are declared before the site and destroyed after it; the site's certificate in turn comes
  // from the authority made first.
  const certificates::Credentials m_authority = certificates::make({.isAuthority = true});
  const TrustedAuthority m_trust{m_authority};
  std::mutex m_mutex;
  std::map<std::string, std::string> m_served = {{"/activities/ClientActivity5.json", kDefinition},
                                                 {"/activities/ClientActivity6.json", kDefinition},
                                                 {"/scripts/Activity30.lua", kScript}};
  std::vector<std::string> m_requested;
  TlsSite m_site{certificates::forThisMachine(m_authority), [this](httplib::Server& server) {
                   server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
                     const std::lock_guard lock(m_mutex);
                     m_requested.push_back(request.path);
                     const auto found = m_served.find(request.path);
                     if (found == m_served.end()) {
                       response.status = 404;
                     } else if (found->second.starts_with(kRedirect)) {
                       // What follows the prefix is the address the client is sent to.
                       response.set_redirect(found->second.substr(kRedirect.size()));
                     } else {
                       response.set_content(found->second, "text/plain");
                     }
                   });
                 }};
  engine::RefPtr<Announcements> m_heard{engine::create<Announcements>()};
};

TEST_F(Downloads, EachFileIsFetchedOnceOverHttpsAndFoundTheNextTime) {
  // Three activities make four requests: 5 and 6 share the script of type 30, 7 has no script, and
  // its definition is answered with a 404.
  fetch({{5, 30, 0, 10}, {6, 30, 0, 10}, {7, 27, 0, 10}});
  EXPECT_EQ(m_heard->count, 0) << "a definition is missing, so not everything is present";
  EXPECT_THAT(takeRequested(),
              testing::UnorderedElementsAre("/scripts/Activity30.lua", "/activities/ClientActivity5.json",
                                            "/activities/ClientActivity6.json", "/activities/ClientActivity7.json"));
  // One missing definition does not cost the others: what arrived well is stored, and the dialog
  // reports the failure.
  EXPECT_TRUE(stored("Activitys/ClientActivity5.json") && stored("lua/Activity30.lua"));
  EXPECT_EQ(dialog(), lang("Activity_json_load_failed"));

  // Masked with perms::all, the mode must be exactly the owner's read, write and search rights,
  // 0700.
  const auto mode = std::filesystem::status(files::writablePath() + "Activitys").permissions();
  EXPECT_EQ(mode & std::filesystem::perms::all, std::filesystem::perms::owner_all);

  ActivityManager::purge();
  takeRequested();
  // The new manager has nothing in memory and must find the three files on disk. The set is now
  // complete, so the announcement comes without a single request.
  fetch({{5, 30, 0, 10}, {6, 30, 0, 10}});
  EXPECT_THAT(takeRequested(), IsEmpty());
  EXPECT_EQ(m_heard->count, 1);
}

TEST_F(Downloads, ABrokenOrUntrustedFileIsAFailedTransferAndNothingOfItIsKept) {
  const std::string bytecode = "\x1bLJ\x02\x01";
  // The definition is cut after 20 characters, in the middle of its first value. The last row is
  // sound in itself but leaves https on the way, which has to fail as well.
  const std::vector<std::pair<const char*, std::string>> faults = {
      {"a truncated definition", std::string(kDefinition, 20)},
      {"a definition that is not an object", "[1, 2]"},
      {"bytecode for a script", bytecode},
      {"a script that does not compile", "return {"},
      {"a script that moves to plain http on another host", std::string(kRedirect) + "http://192.0.2.1/Activity30.lua"},
  };
  for (const auto& [fault, bytes] : faults) {
    SCOPED_TRACE(fault);
    // Each round begins with a new manager and empty folders; a file stored by the round before
    // would otherwise be found and the faulty one not asked for.
    ActivityManager::purge();
    std::filesystem::remove_all(files::writablePath() + "Activitys");
    std::filesystem::remove_all(files::writablePath() + "lua");
    // The row's description decides which file is broken, so a new row must contain the word
    // script exactly when it is about one.
    const bool isScript = std::string_view(fault).find("script") != std::string_view::npos;
    const std::string path = isScript ? "/scripts/Activity30.lua" : "/activities/ClientActivity5.json";
    const std::string sound = isScript ? kScript : kDefinition;
    serve(path, bytes);
    fetch({{5, 30, 0, 10}});
    // Puts the good text back for the next round. A definition left broken would make the script
    // rows fail for the wrong reason.
    serve(path, sound);
    EXPECT_FALSE(stored(isScript ? "lua/Activity30.lua" : "Activitys/ClientActivity5.json"));
    EXPECT_EQ(dialog(), lang("Activity_json_load_failed"));
    EXPECT_EQ(m_heard->count, 0);
    // Takes the dialog away, so that the next round reads its own message and not this one.
    if (auto* open = window<UIDialogLayer>()) open->removeFromParent();
  }

  // A server whose certificate does not verify is never heard.
  const TlsSite stranger(certificates::make({.names = {"127.0.0.1"}}), [](httplib::Server& server) {
    server.Get(".*", [](const httplib::Request&, httplib::Response& response) { response.set_content(kScript, "text/plain"); });
  });
  ActivityManager::purge();
  Config::getInstence()->setContentServer(stranger.url("/"));
  // Id 8 and type 31 occur nowhere else in this test, so no file from an earlier round can be
  // mistaken for a result.
  fetch({{8, 31, 0, 10}});
  EXPECT_FALSE(stored("lua/Activity31.lua") || stored("Activitys/ClientActivity8.json"));
  EXPECT_EQ(m_heard->count, 0);
}

TEST_F(Downloads, AReplyAfterTheHallHasClosedChangesNothing) {
  ActivityManager::getInstence()->loadActivityJsons({{5, 1, 0, 10}});
  // The manager goes while its transfer is still under way, and the next line makes a new one that
  // a late reply could wrongly reach.
  ActivityManager::purge();
  ActivityManager::getInstence()->loadActivityLuaFiles({});
  // Bounded at 600 frames, so that a transfer that does not end fails the test rather than hanging
  // it.
  for (int frames = 0; engine::http::isBusy() && frames < 600; ++frames) frame();
  frame();
  EXPECT_FALSE(stored("Activitys/ClientActivity5.json"));
  EXPECT_EQ(m_heard->count, 0) << "the new manager has not asked for its definitions yet";
}

TEST_F(Downloads, AnOldFolderOpenToEveryoneBecomesTheOwnersAlone) {
  // Without a folder the call does nothing, and in particular creates none.
  ActivityManager::changeOldActivityJsonMod();
  EXPECT_FALSE(stored("Activitys"));
  const std::string folder = files::writablePath() + "Activitys";
  std::filesystem::create_directories(folder);
  // Opens the folder to everyone, 0777, which the second call must narrow to 0700.
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  ActivityManager::changeOldActivityJsonMod();
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all, std::filesystem::perms::owner_all);
}

}  // namespace
