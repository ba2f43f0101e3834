#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "Chat/QandALayer.h"
#include "activity/ActivityLayer.h"
#include "activity/ActivityManager.h"
#include "data/Config.h"
#include "data/Language.h"
#include "engine/core/Files.h"
#include "engine/core/Http.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "hub/MainUIScene.h"
#include "login/update/CCUpdateLayer.h"
#include "login/update/StoredNames.h"
#include "shell/Channels.h"
#include "tests/client/login/Archives.h"
#include "tests/harness/TlsSite.h"
#include "tests/harness/game/GameTest.h"
#include "tests/monkey/HostileBodies.h"
#include "tests/monkey/Monkey.h"
#include "ui/UIDialogLayer.h"

using namespace std::chrono_literals;

namespace {

/// A little more than the client takes in at most.
constexpr std::size_t kHugeBody = (64 << 20) + 1;
constexpr int kDeepestNesting = 1'000'000;
constexpr std::size_t kLongAnswer = 100'000;
constexpr auto kSlowness = 2s;
constexpr auto kLongestWait = 20s;
constexpr double kSlideSeconds = 0.9;

constexpr const char* kOpenAnswer = R"({"ret": 0, "data": {"status": 2, "question_id": 9, "title": 1, "answer": "Yes"}})";
constexpr const char* kDefinition = R"({"activeName": "Harvest Fair", "uniqueID": "7", "activeBody": "Bring your pets."})";
constexpr const char* kScript = "return {panel = 'fair'}";

/// One way in which a content server or the question desk can answer wrongly. `body` is what it sends, where the lie keeps a
/// sound body and lies about the rest.
struct Lie {
  const char* name;
  int status = 200;
  bool isCut = false;
  bool isSlow = false;
  bool isBelieved = false;
  bool isHuge = false;
  std::function<std::string(const std::string& sound)> body = [](const std::string& sound) { return sound; };
};

const std::vector<Lie>& lies() {
  static const std::vector<Lie> all = {
      {.name = "a sound body under a failing status", .status = 500},
      {.name = "a sound body under a status of no content", .status = 204},
      {.name = "a redirect to itself, for ever", .status = 302},
      {.name = "a transfer cut off halfway", .isCut = true},
      {.name = "a body larger than any reply",
       .isHuge = true,
       .body = [](const std::string&) { return std::string(kHugeBody, ' '); }},
      {.name = "nesting deeper than any stack", .body = [](const std::string&) { return std::string(kDeepestNesting, '['); }},
      {.name = "a sound body that comes slowly", .isSlow = true, .isBelieved = true},
      {.name = "bytes that are no text", .body = [](const std::string&) { return std::string("\xff\xfe\0\x1b", 4); }},
  };
  return all;
}

void PrintTo(const Lie& lie, std::ostream* out) { *out << lie.name; }

/// An https site that tells the lie that it is given, on the server's own thread: about whatever is asked of it, or, when it
/// stands in front of another site, about one path, and it passes on the rest.
class LyingSite {
public:
  std::string url() const { return m_site.url("/"); }
  /// Where the game is to ask, after it has logged in.
  void takeOverTheContent() const { Config::getInstence()->setContentServer(url()); }
  /// `sound` is what a truthful site would answer, except for a script, which is always `kScript`.
  void tell(const Lie& lie, std::string sound) {
    const std::lock_guard lock(m_mutex);
    m_lie = lie;
    m_sound = std::move(sound);
  }
  /// Lies only about `path`, over what `origin` answers for it.
  void standInFront(const std::string& origin, std::string path, const Lie& lie) {
    const std::lock_guard lock(m_mutex);
    m_origin = origin.ends_with('/') ? origin.substr(0, origin.size() - 1) : origin;
    m_path = std::move(path);
    m_lie = lie;
  }
  void beTruthful() {
    const std::lock_guard lock(m_mutex);
    m_lie = Lie{.name = "none"};
  }

private:
  void answer(const httplib::Request& request, httplib::Response& response) {
    Lie lie;
    std::string sound;
    std::string origin;
    {
      const std::lock_guard lock(m_mutex);
      lie = m_lie;
      sound = request.path.ends_with(".lua") ? kScript : m_sound;
      origin = m_origin;
      if (!m_path.empty() && request.path != m_path) lie = Lie{.name = "none"};
    }
    if (!origin.empty()) {
      const httplib::Result passed = httplib::Client(origin).Get(request.path);
      if (!passed) return void(response.status = 502);
      sound = passed->body;
      if (lie.status == 200) response.status = passed->status;
    }
    if (lie.isSlow) std::this_thread::sleep_for(kSlowness);
    if (lie.status != 200) response.status = lie.status;
    if (lie.status == 302) return response.set_redirect(request.path);
    std::string body = lie.body(sound);
    if (!lie.isCut) return response.set_content(body, "application/json");
    // Promises the whole body and closes the connection after half of it.
    response.set_content_provider(body.size(), "application/json",
                                  [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                    if (offset > 0) return false;
                                    sink.write(body.data(), body.size() / 2);
                                    return true;
                                  });
  }

  std::mutex m_mutex;
  Lie m_lie{.name = "none"};
  std::string m_sound;
  std::string m_origin;
  std::string m_path;
  const certificates::Credentials m_authority = certificates::make({.isAuthority = true});
  const TrustedAuthority m_trust{m_authority};
  TlsSite m_site{certificates::forThisMachine(m_authority), [this](httplib::Server& server) {
                   const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
                     answer(request, response);
                   };
                   server.Get(".*", handler);
                   server.Post(".*", handler);
                 }};
};

/// No lie crashes the game, keeps the spinner up or shuts the player in; only a sound answer is believed.
class HostileReplies : public GameTest, public testing::WithParamInterface<Lie> {
protected:
  void SetUp() override {
    start(veteran());
    Config::getInstence()->setSDK_platform(kChannelPlain);
    site.takeOverTheContent();
  }
  void TearDown() override {
    ActivityManager::purge();
    Config::getInstence()->setSDK_platform(kChannelOwnPayPage);
  }

  /// The site answers in its own time, which the stepped clock knows nothing of.
  bool awaitTransfers() {
    const auto until = std::chrono::steady_clock::now() + kLongestWait;
    while ((engine::http::isBusy() || isWaiting()) && std::chrono::steady_clock::now() < until) {
      frame();
      std::this_thread::sleep_for(5ms);
    }
    frame();
    return !engine::http::isBusy() && !isWaiting();
  }

  static bool stored(const std::string& path) { return std::filesystem::exists(engine::files::writablePath() + path); }

  LyingSite site;
};

TEST_P(HostileReplies, TheQuestionBoxBelievesOnlyASoundAnswer) {
  site.tell(GetParam(), kOpenAnswer);
  if (!canTap("Button_kefu")) {
    tap("Button_FastOpen");
    advance(kSlideSeconds);
  }
  tap("Button_kefu");
  ASSERT_TRUE(awaitTransfers()) << "the spinner stays";
  ASSERT_TRUE(isOpen<QandALayer>());
  EXPECT_EQ(window<QandALayer>()->state(), GetParam().isBelieved ? QA_STATE_ANSWERED : QA_STATE_ASK);
  for (UIDialogLayer* dialog : all<UIDialogLayer>()) dialog->removeFromParent();
  tap("Button_close");
  frame();
  EXPECT_FALSE(isOpen<QandALayer>()) << "the box can still be closed";
}

TEST_P(HostileReplies, AnActivityKeepsOnlySoundDownloads) {
  site.tell(GetParam(), kDefinition);
  ActivityManager::getInstence()->loadActivityJsons({{5, 30, 0, 10}});
  ASSERT_TRUE(awaitTransfers()) << "the spinner stays";
  EXPECT_EQ(stored("Activitys/ClientActivity5.json"), GetParam().isBelieved);
  for (UIDialogLayer* dialog : all<UIDialogLayer>()) dialog->removeFromParent();

  ActivityManager::purge();
  ActivityManager::getInstence()->loadActivityLuaFiles({{30, true}});
  ASSERT_TRUE(awaitTransfers()) << "the spinner stays";
  EXPECT_EQ(stored("lua/Activity30.lua"), GetParam().isBelieved);
}

/// The hall asks for all its files at once, and a huge answer to each would only measure the machine's memory.
class HostileHallReplies : public HostileReplies {};

/// A failed file leaves the hall open without activities, until it is opened again.
TEST_P(HostileHallReplies, TheActivityHallCanBeLeftWhateverItsFilesAre) {
  site.tell(GetParam(), kDefinition);
  tap("Button_huodong");
  ASSERT_TRUE(awaitTransfers()) << "the spinner stays";
  EXPECT_TRUE(isOpen<ActivityLayer>());
  EXPECT_EQ(dialogText() == lang("Activity_json_load_failed"), !GetParam().isBelieved);
  for (UIDialogLayer* dialog : all<UIDialogLayer>()) dialog->removeFromParent();
  Monkey(*this, hostileSeed()).findTheWayOut();
}

/// The files that the title fetches before the login, each lied about while the rest come as they should.
class HostileTitleReplies : public GameTest, public testing::WithParamInterface<std::tuple<const char*, Lie>> {
protected:
  /// Closes the dialogs as they come, each by its first button, which asks again where it can.
  void closeDialogs() {
    for (int dialogs = 0; dialogs < kMostDialogs && awaitTransfers() && isOpen<UIDialogLayer>(); ++dialogs) confirm();
  }
  bool awaitTransfers() {
    const auto until = std::chrono::steady_clock::now() + kLongestWait;
    while ((engine::http::isBusy() || isWaiting()) && std::chrono::steady_clock::now() < until) {
      frame();
      std::this_thread::sleep_for(5ms);
    }
    advance(kSettleSeconds);
    return !engine::http::isBusy() && !isWaiting();
  }

  void pressStartUntilInTown() {
    for (int presses = 0; presses < kMostPresses && !MainUIScene::running(); ++presses) {
      closeDialogs();
      if (!canTap("Button_kaishi")) continue;
      tap("Button_kaishi");
      ASSERT_TRUE(awaitTransfers()) << "the spinner stays";
    }
  }

  static constexpr int kMostDialogs = 6;
  static constexpr int kMostPresses = 4;
  LyingSite site;
};

/// Whatever the title was told, once the site tells the truth the start button brings the player to the town, without a
/// restart; a press may first fetch again what failed.
TEST_P(HostileTitleReplies, TheTitleOutlivesLiesAboutItsFiles) {
  const auto& [path, lie] = GetParam();
  allowMissing("");
  createRole(veteran());
  site.standInFront(server().contentUrl(), path, lie);
  setContentServer(site.url());
  launch();
  ASSERT_TRUE(awaitTransfers()) << "the spinner stays";
  pressStartUntilInTown();
  if (MainUIScene::running()) return;

  site.beTruthful();
  pressStartUntilInTown();
  EXPECT_TRUE(MainUIScene::running()) << "the title is a dead end; its dialog says " << dialogText();
}

/// The update's own files, each lied about while the rest come as they should: the package folder's version key, which names
/// the package in the settings and is never fetched, and the package itself.
class HostileUpdateReplies : public HostileTitleReplies {
protected:
  static constexpr const char* kUpdatedFile = "hostile-update.txt";
  static constexpr int kUpdatedVersion = 2;

  /// The content server offers one package, from the lying site.
  void offerThePackage() {
    server().content().write("v2/vtest.zip", zipOf({{"fresh/", ""}, {"fresh/one.txt", "1"}, {kUpdatedFile, "applied"}}));
    server().content().write("version.xml", "<plist><dict><key>assets_url</key><string>" + site.url() +
                                                "</string><key>2</key><string>v2</string><key>size_2</key><string>1</"
                                                "string></dict></plist>");
  }
  /// The update runs on a thread of its own, which neither the stepped clock nor the HTTP client knows of.
  bool awaitTheUpdate() {
    const auto until = std::chrono::steady_clock::now() + kLongestWait;
    const auto isBusy = [this] { return engine::http::isBusy() || isWaiting() || isOpen<CCUpdateLayer>(); };
    while (isBusy() && std::chrono::steady_clock::now() < until) {
      frame();
      std::this_thread::sleep_for(5ms);
    }
    advance(kSettleSeconds);
    return !isBusy();
  }
  /// Presses start and takes each dialog by its first button, which starts the update, asks again, or ends the game.
  void playUntilTownOrEnd() {
    for (int presses = 0; presses < kMostPresses && !MainUIScene::running() && !engine::director().hasEnded(); ++presses) {
      for (int dialogs = 0; dialogs < kMostDialogs && isOpen<UIDialogLayer>() && !engine::director().hasEnded(); ++dialogs) {
        lastDialog = dialogText();
        confirm();
        ASSERT_TRUE(awaitTheUpdate()) << "the update never ends";
      }
      if (!canTap("Button_kaishi")) continue;
      tap("Button_kaishi");
      ASSERT_TRUE(awaitTheUpdate()) << "the update never ends";
    }
  }
  /// All of the package is in place and counted, or none of it is and nothing is counted.
  static bool isApplied() {
    const bool hasFiles = std::filesystem::exists(engine::files::writablePath() + kUpdatedFile) &&
                          std::filesystem::exists(engine::files::writablePath() + "fresh/one.txt");
    const bool isCounted = engine::settings().getInt(kGameVersionKey) == kUpdatedVersion;
    EXPECT_EQ(hasFiles, isCounted) << "a package half applied";
    return hasFiles && isCounted;
  }

  std::string lastDialog;
};

/// A lie ends the update at the downloader's dialog, whose button ends the game; the next start fetches the package again and
/// applies all of it. The package never counts unless all of it is in place.
TEST_P(HostileUpdateReplies, TheUpdateOutlivesLiesAboutItsFiles) {
  const auto& [path, lie] = GetParam();
  allowMissing("");
  createRole(veteran());
  offerThePackage();
  site.standInFront(server().contentUrl(), path, lie);
  setContentServer(site.url());
  launch();
  ASSERT_TRUE(awaitTheUpdate()) << "the spinner stays";
  playUntilTownOrEnd();
  if (MainUIScene::running()) {
    EXPECT_TRUE(isApplied()) << "the town came before the package";
    return;
  }
  EXPECT_FALSE(isApplied());
  ASSERT_TRUE(engine::director().hasEnded()) << "the title is a dead end; its dialog says " << dialogText();
  EXPECT_THAT(lastDialog, testing::AnyOf(lang("download_err_network"), testing::StartsWith(lang("download_err_uncompress"))));

  site.beTruthful();
  launch();
  ASSERT_TRUE(awaitTheUpdate()) << "the spinner stays";
  playUntilTownOrEnd();
  EXPECT_TRUE(MainUIScene::running()) << "the next start is a dead end; its dialog says " << dialogText();
  EXPECT_TRUE(isApplied());
}

constexpr const char* kTitleFiles[] = {"/login_info.json", "/server_list.json", "/version.xml", "/cdn_path"};

std::vector<Lie> hallLies() {
  std::vector<Lie> some;
  std::ranges::copy_if(lies(), std::back_inserter(some), [](const Lie& lie) { return !lie.isHuge; });
  return some;
}

/// The letters and digits of a text, for a test's name.
std::string lettersOf(std::string_view text) {
  std::string name;
  std::ranges::copy_if(text, std::back_inserter(name),
                       [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)); });
  return name;
}

std::string testNameOf(const testing::TestParamInfo<Lie>& lie) { return lettersOf(lie.param.name); }
std::string titleTestNameOf(const testing::TestParamInfo<std::tuple<const char*, Lie>>& info) {
  return lettersOf(std::get<0>(info.param)) + "_" + lettersOf(std::get<1>(info.param).name);
}

INSTANTIATE_TEST_SUITE_P(, HostileReplies, testing::ValuesIn(lies()), testNameOf);
INSTANTIATE_TEST_SUITE_P(, HostileHallReplies, testing::ValuesIn(hallLies()), testNameOf);
INSTANTIATE_TEST_SUITE_P(, HostileTitleReplies, testing::Combine(testing::ValuesIn(kTitleFiles), testing::ValuesIn(lies())),
                         titleTestNameOf);
INSTANTIATE_TEST_SUITE_P(, HostileUpdateReplies,
                         testing::Combine(testing::Values("/v2/version.txt", "/v2/vtest.zip"), testing::ValuesIn(lies())),
                         titleTestNameOf);

}  // namespace
