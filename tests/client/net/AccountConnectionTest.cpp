/*
 * Takes the client through the verification that follows a channel login, against a server run by
 * the test, and checks which replies are accepted. The fixture points the client at that server
 * and fills in the channel's login data; askToVerify then starts the exchange and returns the
 * request the server received. A test writes its reply and steps frames, since the client reads
 * from the socket only as frames pass. Acceptance shows in the login state and the profile,
 * refusal as a dialog with the login state left as it was.
 */
#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "engine/core/Files.h"
#include "net/msg/verify.pb.h"
#include "tests/client/shell/ShellTest.h"

using namespace game_cmd;
using testing::IsEmpty;

namespace {

class AccountConnection : public ShellTest {
protected:
  AccountConnection() {
    // The port is known only once the server runs, so the file is written here, before a test
    // calls SendLogin.
    engine::files::writeAtomically(engine::files::writablePath() + "login_info.json",
                                   R"({"id": 1, "ip": "127.0.0.1", "port": )" + std::to_string(server.port()) + "}");
    sdk().nLoginState = kSdkChannelLoggedIn;
    sdk().strChannelUserId = "ada";
    sdk().strSessionId = "secret-session";
  }

  static GlobalSDK& sdk() { return *GlobalSDK::GetInstance(); }

  /// Returns the request, in text form.
  std::string askToVerify() {
    // A frame must pass between the call and the accept. The spinner is checked while the request
    // is still unanswered, and each test decides how that wait ends.
    QorScene::SendLogin();
    frame();
    EXPECT_TRUE(server.accept());
    EXPECT_TRUE(isSpinning());
    const Frames frames = server.receive();
    EXPECT_EQ(frames.at(0).command, CVerifyCmd);
    pro_verify::CVerify request;
    request.ParseFromString(frames.at(0).body);
    return request.ShortDebugString();
  }

  // A ret of 0 means approval. The pass code is the same number that the log check searches for,
  // so change both together.
  static std::string approval(const std::string& userId = "user-7") {
    pro_verify::SVerify reply;
    reply.set_ret(0);
    reply.set_user_id(userId);
    reply.set_pass_code(987654);
    return Peer::frame(SVerifyCmd, reply.SerializeAsString());
  }
};

TEST_F(AccountConnection, VerifiesFromAReplyThatArrivesByteByByteAndLogsNoCredential) {
  // The reply doesn't carry this field, so a value planted beforehand shows whether verification
  // overwrites what it was not given.
  profile().sExtSDK = "kept";
  EXPECT_EQ(askToVerify(), R"(pf_key: "secret-session" user_id: "ada" platform: 120)");
  for (const char& byte : approval()) {
    // Checked before each byte goes out, the last one included, so a reply that is one byte short
    // must not verify.
    ASSERT_EQ(sdk().nLoginState, kSdkChannelLoggedIn);
    server.write({&byte, 1});
    frame();
  }
  EXPECT_EQ(sdk().nLoginState, kSdkVerified);
  EXPECT_EQ(profile().strUserId, "user-7");
  EXPECT_EQ(profile().nPassCode, 987654);
  EXPECT_EQ(profile().sExtSDK, "kept");
  EXPECT_FALSE(isSpinning());
  EXPECT_TRUE(server.isAbandoned());

  // One line is expected for each frame that ends with part of the body present. A body of 14
  // bytes would give 13 lines, as the last byte completes it.
  EXPECT_EQ(timesLogged("contuine rev msg SVerifyCmd"), std::ssize(approval()) - MsgHeader::kSize - 1);
  // The messages are still logged, so the zero on the next line means that the credentials were
  // left out, not that logging was silent.
  EXPECT_EQ(timesLogged("pro_verify."), 2);
  EXPECT_EQ(timesLogged("secret-session") + timesLogged("987654"), 0);
}

TEST_F(AccountConnection, EachVerificationHasItsOwnConnectionAndEndsAtItsReply) {
  sdk().strExt1 = "one";
  sdk().strExt2 = "two";
  EXPECT_THAT(askToVerify(), testing::EndsWith(R"(ext1: "one" ext2: "two")"));
  // The frame behind the approval must have no effect: the exchange is over once the reply is
  // read, and the surplus may not raise a complaint.
  server.write(approval() + Peer::frame(SFinal, ""));
  frame(3);
  EXPECT_THAT(dialogs(), IsEmpty());

  Config::getInstence()->setSDK_platform(2);
  // A second request arrives only if a new connection is made for it. On this platform ext1 goes
  // out as V3 in place of the stored "one", while ext2 is unchanged.
  EXPECT_THAT(askToVerify(), testing::EndsWith(R"(ext1: "V3" ext2: "two")"));
  const std::string longestId(1015, 'u');
  // With 1,015 letters the body comes to exactly 1,024 bytes, the longest accepted here; the table
  // in the next test refuses 1,025. The assertion keeps the length from drifting if the message
  // changes.
  ASSERT_EQ(approval(longestId).size(), MsgHeader::kSize + 1024u);
  server.write(approval(longestId));
  frame();
  EXPECT_EQ(profile().strUserId, longestId);
}

TEST_F(AccountConnection, NoOtherReplyVerifies) {
  // Pairs each reply with the one dialog it must cause. An announced length of 1,025 is refused
  // though a valid approval follows it, and a negative length is reported in the same way as a
  // closed connection.
  const std::pair<std::string, std::string> cases[] = {
      {Peer::frame(SVerifyCmd, "\x08\x01"), lang("SVerify_err")},
      {Peer::frame(SVerifyCmd, ""), lang("SVerify_err")},
      {Peer::frame(SVerifyCmd, "\xff\xff"), lang("SVerify_err")},
      {Peer::frame(SFinal, ""), "CMD ERR!"},
      {Peer::header(SVerifyCmd, 1025) + approval(), "login socket buf short !"},
      {Peer::header(SVerifyCmd, -1) + approval(), "login socket disconnected !"},
      {"", "login socket disconnected !"},
  };
  for (const auto& [reply, complaint] : cases) {
    SCOPED_TRACE(complaint);
    askToVerify();
    // An empty string can't be written as a reply, so it stands for the server hanging up.
    reply.empty() ? server.hangUp() : server.write(reply);
    frame(3);
    EXPECT_EQ(dialogs(), std::vector{complaint});
    EXPECT_EQ(sdk().nLoginState, kSdkChannelLoggedIn);
    EXPECT_FALSE(isSpinning());
    // The dialog must be dismissed, or the next round would find two of them.
    answer("Button_sure_0");
  }
}

TEST_F(AccountConnection, SaysSoWhenTheServerIsUnreachable) {
  server.stopListening();
  QorScene::SendLogin();
  frame();
  EXPECT_EQ(dialogs(), saying("can_not_connect"));
  EXPECT_FALSE(isSpinning());
}

}  // namespace
