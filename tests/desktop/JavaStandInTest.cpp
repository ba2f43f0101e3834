#include "desktop/JavaStandIn.h"

#include <httplib.h>

#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "engine/core/Files.h"
#include "shell/Launch.h"
#include "shell/SDKCenter.h"
#include "tests/harness/StageTest.h"

namespace {

class DesktopChannel : public StageTest {
protected:
  ~DesktopChannel() override { endApplication(); }

  static GlobalSDK& sdk() { return *GlobalSDK::GetInstance(); }
};

TEST_F(DesktopChannel, LogsInOnceTheAccountServerIsKnownThenOutAndQuits) {
  JavaStandIn java("ann", "");
  OnOpenLogin();
  frame(5);
  EXPECT_EQ(sdk().nLoginState, kSdkLoggedOut);

  java.setAccount("bob");
  // The login was waiting for this file, and its being there is enough. The account was changed in
  // the meantime, so bob is logged in, not ann.
  engine::files::writeAtomically(engine::files::writablePath() + "login_info.json", "{}");
  frame();
  EXPECT_EQ(std::tuple(sdk().nLoginState, sdk().strChannelUserId), std::tuple(kSdkChannelLoggedIn, "bob"));

  // Without a scene the callbacks schedule nothing, so the record alone shows what the channel does.
  engine::director().shutDown();
  SDKCenter_LogOut();
  frame(5);
  EXPECT_EQ(sdk().nLoginState, kSdkLoggedOut);
  EXPECT_FALSE(engine::director().hasEnded());
  OnCloseClient();
  EXPECT_TRUE(engine::director().hasEnded());
}

TEST_F(DesktopChannel, ReportsOnlyThePaymentsThatTheServerAccepts) {
  httplib::Server server;
  server.Post("/pay", [](const httplib::Request& request, httplib::Response& response) {
    // The name holds an ampersand and a letter outside ASCII. It arrives whole only if the client
    // encodes the form's values.
    const bool isRight = request.get_param_value("user") == "a&b é" && request.get_param_value("order").starts_with("a&b é");
    response.status = isRight && request.get_param_value("price") == "6" ? 200 : 400;
  });
  // The port is bound before the thread starts, so it is known and takes connections by the time a
  // payment is sent.
  const int port = server.bind_to_any_port("127.0.0.1");
  const std::jthread serving([&] { server.listen_after_bind(); });
  JavaStandIn java("ann", "http://127.0.0.1:" + std::to_string(port));
  profile().strUserId = "a&b é";

  OnOpenPay(7, "Pouch", "", "1", "1");
  frame(2);
  // The server answers 400 to a price of 7, so no amount is recorded.
  EXPECT_EQ(sdk().nPayAmount, 0);
  OnOpenPay(6, "Pouch", "", "1", "1", 10, 60, 0);
  frame(2);
  EXPECT_EQ(sdk().nPayAmount, 6);
  EXPECT_EQ(java.calls().back().method, "onPay");
  // The thread is joined when the test ends, and that would wait forever while the server still
  // listens.
  server.stop();
}

TEST_F(DesktopChannel, AnotherContentServerKeepsThePackagesPaths) {
  Config& config = *Config::getInstence();
  config.setContentServer("https://example.test:99/ignored");
  EXPECT_EQ(config.getAssetsUrl(), "https://example.test:99/");
  EXPECT_EQ(config.getLoginInfo(), "https://example.test:99/login_info.json");
}

}  // namespace
