/*
 * Feeds reply bodies to parseReply and checks which are accepted and which count as success.
 * parseHex returns an empty optional for a refused body, and succeeded has to be false for that as
 * well as for a ret other than 0.
 */
#include "net/msg/Reply.h"

#include <gtest/gtest.h>

#include "net/msg/error_message.pb.h"
#include "net/msg/login.pb.h"
#include "net/msg/rewadpack.pb.h"
#include "net/msg/shop.pb.h"
#include "net/msg/verify.pb.h"
#include "tests/protocol/Hex.h"

namespace {

template <class Reply>
std::optional<Reply> parseHex(const std::string& hex) {
  // The named string keeps the bytes alive during the call, and the explicit size lets zero bytes
  // through.
  const std::string body = bytesOf(hex);
  return parseReply<Reply>(body.data(), static_cast<int>(body.size()));
}

TEST(Reply, AnEmptyOrGarbledVerificationIsNoSuccess) {
  const char* const bodies[] = {
      "",                // nothing at all
      "12 01 75",        // a user id but no ret
      "0A 01 00",        // ret with the wrong wire type
      "08",              // cut off inside ret
      "08 00 12 05 75",  // a good ret, then a text that is cut off
      "08 00 00 00",     // a good ret, then padding
      "FF FF FF FF",
  };
  for (const char* body : bodies) {
    const auto reply = parseHex<pro_verify::SVerify>(body);
    EXPECT_FALSE(reply.has_value()) << body;
    EXPECT_FALSE(succeeded(reply)) << body;
  }
  // Impossible pointer and length pairs must be refused, not read.
  EXPECT_FALSE(parseReply<pro_verify::SVerify>(nullptr, 2));
  EXPECT_FALSE(parseReply<pro_verify::SVerify>("\x08", -1));
}

TEST(Reply, SuccessIsARetOfZero) {
  EXPECT_TRUE(succeeded(parseHex<pro_verify::SVerify>("08 00")));

  // 0A is 10: the reply parses, but is a refusal.
  const auto refusal = parseHex<login::SLogin>("08 0A");
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->ret(), err_msg::CREATE_PLAYER);
  EXPECT_FALSE(succeeded(refusal));
}

TEST(Reply, AMissingResultIsAFailureToo) {
  EXPECT_FALSE(parseHex<rewardpack::SRewardPack>(""));
  EXPECT_TRUE(parseHex<rewardpack::SRewardPack>("08 00"));
}

TEST(Reply, OtherMissingFieldsReadAsTheirDefaultsAndUnknownOnesAreSkipped) {
  // 78 01 is the unknown field 15; 12 02 opens player_info with two bytes, 20 07, its level.
  const auto login = parseHex<login::SLogin>("08 00 78 01 12 02 20 07");
  ASSERT_TRUE(succeeded(login));
  EXPECT_EQ(login->player_info().level(), 7);
  EXPECT_EQ(login->player_info().diamond(), 0);

  EXPECT_TRUE(parseReply<pro_shop::SGetShopItems>(nullptr, 0));
}

TEST(Reply, AReusedMessageDoesNotKeepItsEarlierRet) {
  pro_shop::SBuyItem reply;
  // Without clearing first, the empty body would leave this SUCCESS standing.
  reply.set_ret(err_msg::SUCCESS);
  EXPECT_FALSE(parseReply(reply, "", 0));
}

}  // namespace
