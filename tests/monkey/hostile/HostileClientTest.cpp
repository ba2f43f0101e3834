#include <google/protobuf/stubs/logging.h>

#include "net/msg/error_message.pb.h"
#include "tests/harness/Stage.h"
#include "tests/harness/game/Caller.h"
#include "tests/monkey/HostileBodies.h"
#include "tests/monkey/Trail.h"

namespace {

constexpr int kMixedRounds = 8;

/// The harness fails the test when the server dies, or ends with a sanitizer's report.
class HostileClient : public testing::Test {
protected:
  void sendEverything(Caller& caller, Malice malice) {
    for (const int command : clientCommands()) {
      trail::add(game_cmd::GameCmd_Name(command) + ", " + nameOf(malice));
      caller.sendBytes(sandbox::encodeFrame(command, hostileBody(command, malice, dice)));
      caller.frames();
    }
  }

  int logIn(Caller& caller) { return caller.ask<login::SLogin>(game_cmd::CLogin, verified(server, "ann")).ret(); }

  const google::protobuf::LogSilencer noWordOnInvalidTexts;
  Dice dice{hostileSeed()};
  SandboxServer server{Stage::kStartTime};
  const sandbox::Player ann = server.create("ann", sandbox::VETERAN);
};

TEST_F(HostileClient, AStrangerChangesNothing) {
  for (const int port : {server.accountPort(), server.gamePort()}) {
    Caller stranger(server, port);
    for (const Malice malice : kEveryMalice) sendEverything(stranger, malice);
  }
  EXPECT_EQ(server.player("ann").info().SerializePartialAsString(), ann.info().SerializePartialAsString());
}

TEST_F(HostileClient, APlayerRunsUpNoDebtAndCanStillLogIn) {
  Caller caller(server, server.gamePort());
  ASSERT_EQ(logIn(caller), err_msg::SUCCESS);
  for (const Malice malice : kEveryMalice) sendEverything(caller, malice);
  for (int round = 0; round < kMixedRounds; ++round) sendEverything(caller, Malice::Mixed);

  const sandbox::Player after = server.player("ann");
  EXPECT_GE(after.info().diamond(), 0);
  EXPECT_GE(after.info().energy(), 0);
  for (const auto& [item, count] : after.items()) EXPECT_GE(count, 0) << "item " << item;
  Caller again(server, server.gamePort());
  EXPECT_EQ(logIn(again), err_msg::SUCCESS);
}

}  // namespace
