/*
 * Checks how protocol messages appear in the log: credentials as ***, other fields in full.
 * logForm is compared directly, while the log itself is caught by a sink given to setProtocolLog.
 * The sink receives a callable that makes the line when called, and each test that sets a sink
 * removes it with nullptr.
 */
#include "net/msg/MessageLog.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include "net/msg/Reply.h"
#include "net/msg/Schema.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/verify.pb.h"
#include "tests/protocol/Hex.h"

namespace {

// Numbers and strings are masked alike, without quotes, and a field that is not set gets no line,
// masked or otherwise.
TEST(MessageLog, CredentialsAreMaskedAndTheRestIsShown) {
  const struct {
    game_cmd::GameCmd command;
    const char* text;
    const char* logged;
  } cases[] = {
      {game_cmd::CLogin, "platform: 2 pass_code: 4711", "login.CLogin:{\nplatform: 2\npass_code: ***\n\n}"},
      {game_cmd::CLogin, "account_id: 7", "login.CLogin:{\naccount_id: 7\n\n}"},
      {game_cmd::SLogin, "ret: 0 pass_port: 4711", "login.SLogin:{\nret: 0\npass_port: ***\n\n}"},
      {game_cmd::CReconnect, "passcode: 4711", "login.CReconnect:{\npasscode: ***\n\n}"},
      {game_cmd::CBindAccount, "account: 'ada' passwd: 'secret'", "login.CBindAccount:{\naccount: \"ada\"\npasswd: ***\n\n}"},
      {game_cmd::CVerifyCmd, "pf_key: 'secret' platform: 2", "pro_verify.CVerify:{\npf_key: ***\nplatform: 2\n\n}"},
      {game_cmd::CVerifyCmd, "pf_key: 'k' user_id: 'u7' platform: 2 ext1: 'token' ext2: 'sign'",
       "pro_verify.CVerify:{\npf_key: ***\nuser_id: \"u7\"\nplatform: 2\next1: ***\next2: ***\n\n}"},
      {game_cmd::CRewardPack, "cdkey: 'ABCDE12345'", "rewardpack.CRewardPack:{\ncdkey: ***\n\n}"},
  };
  for (const auto& [command, text, logged] : cases) {
    const auto message = createMessage(command);
    // Parsing fails if a required field is absent, so each text has to name those of its message.
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, message.get()));
    EXPECT_EQ(logForm(*message), logged);
  }
}

TEST(MessageLog, RepliesAreLoggedMaskedAndBadOnesWithoutTheirContent) {
  // Static, because a lambda without captures can reach no local variable; hence also the
  // clearing, for repeated runs.
  static std::vector<std::string> lines;
  lines.clear();
  setProtocolLog([](ProtocolLine line) { lines.push_back(line()); });

  // 08 00 is a ret of 0, and 18 E7 24 is field 3 with 0x67 + (0x24 << 7) = 4711. The second body
  // has the 4711 under field 15 and no ret.
  const std::string good = bytesOf("08 00 18 E7 24");
  const std::string withoutRet = bytesOf("78 E7 24");
  EXPECT_TRUE(parseReply<pro_verify::SVerify>(good.data(), static_cast<int>(good.size())));
  EXPECT_FALSE(parseReply<pro_verify::SVerify>(withoutRet.data(), static_cast<int>(withoutRet.size())));
  setProtocolLog(nullptr);

  EXPECT_THAT(lines,
              testing::ElementsAre("pro_verify.SVerify:{\nret: 0\npass_code: ***\n\n}", "parse pro_verify.SVerify err: no ret"));
}

TEST(MessageLog, AMessageIsPrintedAsItWasWhenLoggedWithItsSecretsMasked) {
  static std::vector<ProtocolLine> lines;
  lines.clear();
  setProtocolLog([](ProtocolLine line) { lines.push_back(std::move(line)); });

  auto message = createMessage(game_cmd::CLogin);
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString("platform: 2 pass_code: 4711", message.get()));
  logMessage(*message);
  setProtocolLog(nullptr);
  // The sender reuses its message, and the line is made later on another thread.
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString("platform: 3", message.get()));
  message.reset();

  // The line is first made below, after the message has been overwritten and freed, so logMessage
  // must have kept what it needs; a mere reference would dangle.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0](), "login.CLogin:{\nplatform: 2\npass_code: ***\n\n}");
}

}  // namespace
