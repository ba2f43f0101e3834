/*
 * Holds the steps shared by the login tests: reaching the title, serving a server list, filling in
 * fields and waiting for worker threads.
 */
#include "tests/client/login/LoginTest.h"

#include <fmt/core.h>
#include <unistd.h>

#include "data/GlobalSDK.h"
#include "engine/ui/TextField.h"
#include "hub/MainUIScene.h"

void LoginTest::openTitle(engine::Size screen) {
  launch(screen);
  ASSERT_TRUE(advanceUntil([this] { return GlobalSDK::GetInstance()->nLoginState == kSdkVerified && !isWaiting(); }));
  advance(kSettleSeconds);
}

void LoginTest::serveServers(const std::vector<int>& states) {
  std::string rows;
  // Ids count from 1 and the sid adds two zeros: the second state gives id 2, sid 200. Double
  // braces print as single ones.
  for (int id = 1; const int state : states) {
    rows += fmt::format(R"({0}{{"id": {1}, "sid": {1}00, "name": "Server {1}", "ip": "127.0.0.1", "port": {2}, "state": {3}}})",
                        id > 1 ? "," : "", id, server().gamePort(), state);
    ++id;
  }
  server().content().write(
      "server_list.json",
      R"({"notice": "Two new servers have opened!\nServer 1 is closed for maintenance today.", "server": [)" + rows + "]}");
}

void LoginTest::fillIn(int fieldTag, std::string_view text) {
  // The tap comes first, so that the typed text goes to this field. The tag must belong to a
  // TextField, as the cast is unchecked.
  tap(fieldTag);
  static_cast<engine::TextField*>(widget(fieldTag))->setText("");
  type(text);
}

void LoginTest::dismiss(std::string_view key) {
  advance(kSettleSeconds);
  // With another text the function returns here and the dialog stays open.
  ASSERT_EQ(dialogText(), lang(key));
  confirm();
}

bool LoginTest::reachesTown() {
  return advanceUntil([this] { return isOpen<MainUIScene>() && !isWaiting(); }, 5);
}

std::string LoginTest::javaCall(std::string_view method) {
  std::string described;
  for (const engine::java::Call& call : java().calls()) {
    // No break, so the last match wins.
    if (call.method == method) described = call.describe();
  }
  return described;
}

bool LoginTest::awaitWorker(const std::function<bool()>& condition) {
  constexpr int kMostMilliseconds = 30'000;
  // Sleeps a millisecond per frame, 30 seconds or more in all. The condition is evaluated again at
  // the end, so it must bear repeated calls.
  for (int waited = 0; waited < kMostMilliseconds && !condition(); ++waited) {
    ::usleep(1000);
    frame();
  }
  return condition();
}
