/*
 * Tests the download path from single transfers to the expansion file, against real local servers.
 * AwkwardServer redirects or stalls on demand, and TlsSite offers good and bad certificates.
 * Transfer is called directly to check which addresses and servers it accepts, while AssetsManager
 * works in the background and reports to a Listener. Those tests therefore run frames until a
 * report arrives, and afterwards check that a failed download left no trace in the settings.
 */
#include <httplib.h>

#include <filesystem>
#include <future>

#include "data/Config.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "login/update/AssetsManager.h"
#include "login/update/Transfer.h"
#include "login/update/UpdateLayer.h"
#include "shell/AppInitScene.h"
#include "tests/client/login/Archives.h"
#include "tests/client/login/LoginTest.h"
#include "tests/harness/TlsSite.h"

using namespace engine;
using namespace testing;
using Qor::AssetsManager;

namespace {

/// A content server that redirects, and that stalls in the middle of "/stalls.zip".
class AwkwardServer {
public:
  AwkwardServer() {
    m_server.Get("/file", [](const auto&, auto& response) { response.set_content("content", "text/plain"); });
    // Without a url parameter, "/to" redirects to itself without end. The body "moved" is there to
    // show up if a redirect's own text were taken for content.
    m_server.Get("/to", [](const auto& request, auto& response) {
      response.set_redirect(request.has_param("url") ? request.get_param_value("url") : "/to");
      response.set_content("moved", "text/plain");
    });
    m_server.Get("/stalls.zip", [this](const auto&, auto& response) {
      // Four bytes are announced and two are sent, so the progress stops at 50 percent until the
      // server is destroyed. A promise hands out its future once, so each server can stall a
      // single request.
      response.set_content_provider(4, "application/zip", [this](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("PK", 2);
        m_ending.get_future().wait();
        return false;
      });
    });
    // Binding to any free port comes before the thread starts, so the port is known to url(), and
    // the constructor returns once the server is running.
    port = std::to_string(m_server.bind_to_any_port("127.0.0.1"));
    m_thread = std::jthread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::yield();
  }
  // The promise is fulfilled first, because a handler still waiting for it would keep the server
  // from finishing.
  ~AwkwardServer() {
    m_ending.set_value();
    m_server.stop();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + port + path; }

  std::string port;

private:
  httplib::Server m_server;
  std::promise<void> m_ending;
  // Declared last and so destroyed first: the thread is joined while the server and the promise it
  // uses still exist.
  std::jthread m_thread;
};

// Keeps every error in order, so that a test can also notice one reported twice, but just the
// latest progress.
struct Listener final : Qor::AssetsManagerDelegateProtocol {
  void onError(AssetsManager::ErrorCode code) override { errors.push_back(code); }
  void onProgress(int reached) override { percent = reached; }

  std::vector<AssetsManager::ErrorCode> errors;
  int percent = 0;
};

// Gives the same path in answer to whatever method is called.
struct ExpansionPath : java::Side {
  java::Reply answer(const java::Call&) override { return {.value = path}; }
  std::string path;
};

class Downloader : public LoginTest {};

TEST(AddressPolicy, AllowsHttpsAnywhereAndPlainHttpOnlyToThisMachine) {
  for (const char* url : {"https://example.com/a", "http://127.0.0.1:80/a", "HTTP://localhost/a", "http://[::1]/a"})
    EXPECT_TRUE(AddressPolicy().allows(url)) << url;
  // The last two begin like a loopback address, but their host is example.com: in one it is the
  // end of a longer name, in the other the part after the @. Comparing the beginning of the text
  // would let them through.
  for (const char* url : {"http://example.com/a", "http://127.0.0.1.example.com/", "http://127.0.0.1@example.com/"}) {
    EXPECT_FALSE(AddressPolicy().allows(url)) << url;
    EXPECT_TRUE(AddressPolicy{true}.allows(url)) << url;
  }
  // Allowing plain http widens the hosts, not the schemes: files, ftp and an address without a
  // scheme stay refused.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/a", "127.0.0.1/a", ""})
    EXPECT_FALSE(AddressPolicy{true}.allows(url)) << url;
}

TEST_F(Downloader, ADownloadedSettingsFileCannotAllowPlainHttp) {
  // Written before the launch, so that the game has had its chance to read it.
  files::writeAtomically(files::writablePath() + "info.xml", "<plist><dict><key>allow_plain_http</key><true/></dict></plist>");
  launch();
  EXPECT_FALSE(AddressPolicy::ofPackage().allowsPlainHttp);
}

TEST_F(Downloader, RedirectsAreFollowedOnlyWhereThePolicyAllows) {
  const AwkwardServer site;
  // Every failure becomes "refused", whatever had been received by then. The receiver returns true
  // to keep the transfer going.
  const auto fetch = [&](const std::string& path, bool allowsPlainHttp = false) {
    std::string body;
    const auto result =
        Transfer{site.url(path), {allowsPlainHttp}}.perform([&](std::string_view bytes) { return body += bytes, true; });
    return result.hasArrived() ? body : "refused";
  };
  // This address reaches the same server, but is no loopback address.
  const std::string elsewhere = "/to?url=http://0.0.0.0:" + site.port + "/file";
  EXPECT_EQ(fetch("/to?url=/file"), "content");
  EXPECT_EQ(fetch(elsewhere), "refused");
  // The file exists and plain http is allowed here, so the refusal can only concern the redirect
  // to another scheme.
  EXPECT_EQ(fetch("/to?url=file://" + home().write("secret", "x"), true), "refused");
  EXPECT_EQ(fetch("/to"), "refused");
}

TEST_F(Downloader, PackagesComeOnlyFromAServerWhoseCertificateVerifies) {
  const auto file = [](httplib::Server& server) {
    server.Get("/file", [](const auto&, auto& response) { response.set_content("content", "text/plain"); });
  };
  const auto fetch = [](const TlsSite& site) {
    std::string body;
    const auto result = Transfer{site.url("/file"), {}}.perform([&](std::string_view bytes) { return body += bytes, true; });
    return result.hasArrived() ? body : "refused";
  };
  const auto authority = certificates::make({.isAuthority = true});
  // Named, so that it lives through all the fetches below. The faulty credentials are tried under
  // the same trust that lets the good ones pass.
  const TrustedAuthority trust(authority);
  EXPECT_EQ(fetch(TlsSite(certificates::forThisMachine(authority), file)), "content");
  for (const auto& [fault, credentials] : certificates::untrustworthy(authority))
    EXPECT_EQ(fetch(TlsSite(credentials, file)), "refused") << fault;
}

TEST_F(Downloader, DestroyingItEndsAStalledDownload) {
  const AwkwardServer site;
  Listener listener;
  {
    AssetsManager downloader(site.url("/stalls.zip"), "v2", files::writablePath(), true);
    downloader.setDelegate(&listener);
    downloader.update();
    // Waits until two of the four bytes have arrived, so that the downloader is destroyed in the
    // middle of a transfer.
    ASSERT_TRUE(awaitWorker([&] { return listener.percent == 50; }));
    // A second call during a running download must neither disturb it nor report an error.
    downloader.update();
  }
  // These frames would deliver any report still queued by the destroyed downloader.
  frame(5);
  EXPECT_THAT(listener.errors, IsEmpty());
  EXPECT_EQ(settings().getString(kMainCodeKeys.downloaded), "");
}

TEST_F(Downloader, AStalledDownloadFailsAsTheNetworksFault) {
  const AwkwardServer site;
  Listener listener;
  AssetsManager downloader(site.url("/stalls.zip"), "v2", files::writablePath(), true);
  downloader.setDelegate(&listener);
  // Set before update(), and short enough to run out well before awaitWorker() gives up.
  downloader.setStallTimeout(1);
  downloader.update();
  ASSERT_TRUE(awaitWorker([&] { return !listener.errors.empty(); }));
  EXPECT_THAT(listener.errors, ElementsAre(AssetsManager::kNetwork));
  EXPECT_EQ(settings().getString(kMainCodeKeys.downloaded), "");
}

TEST_F(Downloader, ComparesTheVersionFileWithTheAppliedCode) {
  server().content().write("version.txt", "7");
  Listener listener;
  AssetsManager downloader("", server().contentUrl() + "version.txt", files::writablePath(), false);
  downloader.setDelegate(&listener);
  settings().setString("current-version-code1", "7");
  EXPECT_FALSE(downloader.checkUpdate());
  downloader.deleteVersion();
  // With the stored version deleted, the same file that was no news a moment ago counts as an
  // update.
  EXPECT_TRUE(downloader.checkUpdate());
  downloader.setVersionFileUrl(server().contentUrl() + "absent.txt");
  EXPECT_FALSE(downloader.checkUpdate());
  frame(3);
  // The successful check in between reports nothing, so two errors remain from three checks.
  EXPECT_THAT(listener.errors, ElementsAre(AssetsManager::kNoNewVersion, AssetsManager::kNetwork));
}

TEST_F(Downloader, TheExpansionFileIsKeptOnlyWhenItIsTheRealOne) {
  const TemporaryFolder device;
  // Each round launches the game afresh and stops the scene's own schedule, so that the download
  // begins by the direct call alone.
  const auto begin = [&] {
    launch();
    ExpansionPath activity;
    activity.path = device.path() + "obb/game/main.obb";
    scene()->unscheduleAll();
    window<AppInitScene>()->downOBB(0);
  };
  server().failPath("/main.160.com.brimvo.tessan.obb");
  begin();
  ASSERT_TRUE(awaitWorker([this] { return logText().find("not downloaded") != std::string::npos; }));
  frame(3);
  EXPECT_TRUE(isOpen<UpdateLayer>());
  // The folders are made before the download and may stay, but no partial file may be left, as it
  // could pass for the real one.
  EXPECT_THAT(contentsOf(device.path()), ElementsAre(Key("obb"), Key("obb/game")));
  EXPECT_EQ(std::filesystem::status(device.path() + "obb").permissions(), std::filesystem::perms::owner_all);

  server().behave();
  server().content().write("main.160.com.brimvo.tessan.obb", "expansion");
  begin();
  ASSERT_TRUE(awaitWorker([this] { return !isOpen<UpdateLayer>(); }));
  EXPECT_TRUE(isOpen<AppInitScene>());
  EXPECT_EQ(files::read(device.path() + "obb/game/main.obb"), "expansion");
}

}  // namespace
