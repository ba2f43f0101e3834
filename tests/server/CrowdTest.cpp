// The game and account ports under many connections, silent ones and a flood.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <fstream>
#include <thread>

#include "net/msg/error_message.pb.h"
#include "net/msg/login.pb.h"
#include "net/msg/player.pb.h"
#include "sandbox/server/net/Connection.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/game/Caller.h"
#include "tests/server/Line.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

std::string fileText(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string versionCheck() {
  pro_player::CUpdateVersion request;
  request.set_version(300);
  return sandbox::encodeFrame(game_cmd::CUpdateVersion, request.SerializeAsString());
}

int logIn(Caller& caller, const login::CLogin& pass) { return caller.ask<login::SLogin>(game_cmd::CLogin, pass).ret(); }

class Crowds : public StageTest {};

TEST_F(Crowds, SilentConnectionsToTheAccountPortKeepNoPlayerOutOfTheGame) {
  const std::string log = home().path() + "server.log";
  SandboxServer server(kStartTime, {"--log", log});
  server.create("ann", sandbox::NEWCOMER);
  const login::CLogin pass = verified(server, "ann");

  // The harness looks for the server's replies on the first descriptors only, so the player's socket takes one of those.
  const int keptForThePlayer = ::open("/dev/null", O_RDONLY);
  std::vector<std::unique_ptr<Line>> silent;
  for (int n = 0; n < 200; ++n) silent.push_back(std::make_unique<Line>(server.accountPort()));
  // One port takes its connections in order, so all of them are in once the next is refused.
  const Line oneTooMany(server.accountPort());
  EXPECT_TRUE(oneTooMany.isCutWithin(1s));
  EXPECT_THAT(fileText(log),
              HasSubstr("a connection to the account port is refused: 200 are open there, the most that it takes\n"));

  ::close(keptForThePlayer);
  Caller player(server, server.gamePort());
  EXPECT_EQ(logIn(player, pass), err_msg::SUCCESS);
  silent.clear();
  EXPECT_NE(verified(server, "ann").pass_code(), 0) << "a closed connection leaves room for another";
}

TEST_F(Crowds, AConnectionThatHasNotLoggedInSoonIsClosedOnEitherPort) {
  SandboxServer server(kStartTime, {"--login-time", "0.3"});
  server.create("ann", sandbox::NEWCOMER);
  Caller player(server, server.gamePort());
  ASSERT_EQ(logIn(player, verified(server, "ann")), err_msg::SUCCESS);
  const Line silent(server.gamePort());
  const Line talking(server.gamePort());
  const Line account(server.accountPort());

  // Busy, and so never idle, but still not logged in.
  for (int beat = 0; beat < 5; ++beat) {
    talking.write(versionCheck());
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_TRUE(silent.isCutWithin(1s));
  EXPECT_TRUE(talking.isCutWithin(1s));
  EXPECT_TRUE(account.isCutWithin(1s));
  player.sendBytes(versionCheck());
  EXPECT_EQ(player.frames().size(), 1u) << "a player who has logged in stays";
}

TEST_F(Crowds, AFloodFromOneConnectionDoesNotHoldUpAnother) {
  constexpr int kFlood = 100'000;
  SandboxServer server(kStartTime);
  server.create("ann", sandbox::NEWCOMER);
  Caller player(server, server.gamePort());
  ASSERT_EQ(logIn(player, verified(server, "ann")), err_msg::SUCCESS);
  server.ignore(game_cmd::CChangeName);
  const Line flood(server.gamePort());
  std::string frames;
  for (int n = 0; n < kFlood; ++n) frames += sandbox::encodeFrame(game_cmd::CChangeName, "");
  server.forgetReceived();

  // While the server stands still, the flood fills what the sockets hold, and the player's request comes after it.
  ::kill(server.process(), SIGSTOP);
  const std::size_t ahead = flood.write(frames, MSG_DONTWAIT);
  player.sendBytes(versionCheck());
  ::kill(server.process(), SIGCONT);
  for (std::size_t written = ahead, count = 1; written < frames.size() && count > 0; written += count)
    count = flood.write(frames.substr(written));

  EXPECT_EQ(player.frames().size(), 1u);
  const std::vector<sandbox::Frame>& received = server.received();
  ASSERT_EQ(received.size(), kFlood + 1u);
  const auto request = std::ranges::find(received, +game_cmd::CUpdateVersion, &sandbox::Frame::command);
  EXPECT_LE(request - received.begin(), 2 * sandbox::kFramesPerTurn)
      << "the request came after " << ahead << " bytes of the flood";
}

}  // namespace
