/*
 * Sends hand-built requests to a sandbox server's game port and compares both the replies and the
 * stored players with what the rules allow. A test logs an account in, which ties the returned
 * connection to that player, and then asks for trainer levels, icons, gift codes or invitations on
 * it. The players ann and bob are copies from the moment of creation, so they serve as the
 * baseline, while server.player gives the present state. Where a test needs another state, it
 * stores a changed player first and logs in afterwards.
 */
#include <gmock/gmock.h>

#include "data/InvitationCode.h"
#include "data/TrainerManager.h"
#include "net/msg/active.pb.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "net/msg/rewadpack.pb.h"
#include "net/msg/trainer.pb.h"
#include "net/msg/verify.pb.h"
#include "sandbox/server/net/Framing.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/game/Caller.h"

using namespace testing;

namespace {

/// What the trainer, the gift codes and the invitations refuse, asked directly: the client would not ask so.
class ProfileCodes : public StageTest {
protected:
  // The login's reply is dropped, so a failed login shows only in the requests that follow it. The
  // connection carries the login and has to be kept for as long as the test asks as this player.
  Caller logIn(const std::string& account) {
    Caller caller(server, server.gamePort());
    (void)caller.ask<login::SLogin>(game_cmd::CLogin, verified(server, account));
    return caller;
  }

  /// The last reply of the request, parsed.
  template <class Reply>
  static Reply answerTo(Caller& caller, game_cmd::GameCmd command, const google::protobuf::Message& request) {
    // Partial serialization skips the check for required fields, so an incomplete request can
    // still be sent.
    caller.sendBytes(sandbox::encodeFrame(command, request.SerializePartialAsString()));
    const auto frames = caller.frames();
    Reply reply;
    // The last frame is taken because pushes may come ahead of the reply. Without any frame the
    // reply keeps its default values, and back() is not called on an empty list.
    if (!frames.empty()) reply.ParsePartialFromString(frames.back().body());
    return reply;
  }

  int redeem(Caller& caller, const std::string& code) {
    rewardpack::CRewardPack request;
    request.set_cdkey(code);
    return answerTo<rewardpack::SRewardPack>(caller, game_cmd::CRewardPack, request).result();
  }

  int invite(Caller& caller, const std::string& code) {
    pro_active::CShardKey request;
    request.set_shard_key(code);
    return answerTo<pro_active::SShardKey>(caller, game_cmd::CShardKey, request).result();
  }

  std::string ownCode(Caller& caller) {
    return answerTo<pro_active::SGetShardKey>(caller, game_cmd::CGetShardKey, pro_active::CGetShardKey()).shard_key();
  }

  SandboxServer server{kStartTime};
  const sandbox::Player ann = server.create("ann", sandbox::NEWCOMER);
  const sandbox::Player bob = server.create("bob", sandbox::NEWCOMER);
};

TEST_F(ProfileCodes, TheTrainerStaysWithinFiveLevelsForEachOfThePlayersAndPaysForEach) {
  sandbox::Player rich = ann;
  rich.mutable_info()->set_level(1);
  rich.mutable_info()->set_gold_coin(1'000'000);
  rich.mutable_info()->set_potential(1'000'000);
  server.store("ann", rich);
  Caller caller = logIn("ann");
  // Follows the balance the server should hold; each step subtracts the price in the row of the
  // level being reached, so the first step pays row 1.
  int gold = 1'000'000;
  for (int level = 1; level <= kTrainerLevelsPerPlayerLevel; ++level) {
    const auto reply = caller.ask<pro_trainer::SEnhanceTrainer>(game_cmd::CEnhanceTrainer, pro_trainer::CEnhanceTrainer());
    gold -= TrainerManager::GetInstence()->getTrainerEnhanceConfig(level)->gold_coin;
    ASSERT_EQ(reply.ret(), err_msg::SUCCESS);
    EXPECT_EQ(reply.train_level(), level);
    EXPECT_EQ(reply.gold_coin(), gold);
  }
  // One step more at player level 1 is refused for the level.
  EXPECT_EQ(caller.ask<pro_trainer::SEnhanceTrainer>(game_cmd::CEnhanceTrainer, pro_trainer::CEnhanceTrainer()).ret(),
            err_msg::PLAYER_LEVEL_NOT_ENOUGH);
  EXPECT_EQ(server.player("ann").trainer_level(), kTrainerLevelsPerPlayerLevel);

  // Starts from the stored player, so the trainer level and the spent gold stay. Player level 10
  // lifts the level limit, which leaves the missing potential as the reason to refuse.
  sandbox::Player poor = server.player("ann");
  poor.mutable_info()->set_level(10);
  poor.mutable_info()->set_potential(0);
  server.store("ann", poor);
  Caller again = logIn("ann");
  EXPECT_EQ(again.ask<pro_trainer::SEnhanceTrainer>(game_cmd::CEnhanceTrainer, pro_trainer::CEnhanceTrainer()).ret(),
            err_msg::LACK_OF_POTENTIAL);
  // The refused step must not have taken gold before it found the potential missing.
  EXPECT_EQ(server.player("ann").info().gold_coin(), gold);
}

TEST_F(ProfileCodes, AnAvatarIsTakenOnlyOnceItIsUnlocked) {
  Caller anns = logIn("ann");
  const auto changeTo = [&anns](int icon) {
    pro_player::CChangeIcon request;
    request.set_icon_id(icon);
    return anns.ask<pro_player::SChangeIcon>(game_cmd::CChangeIcon, request).ret();
  };
  EXPECT_EQ(changeTo(20), err_msg::FAILUE) << "behind a stage that a newcomer has not reached";
  EXPECT_EQ(changeTo(14), err_msg::FAILUE) << "behind a level";
  EXPECT_EQ(changeTo(0), err_msg::FAILUE);
  // Follows the refusals on the same connection, so a refused icon does not block a later
  // permitted one.
  EXPECT_EQ(changeTo(3), err_msg::SUCCESS);
  EXPECT_EQ(server.player("ann").info().icon_id(), 3);
}

TEST_F(ProfileCodes, AGiftCodeServesEachAccountOnce) {
  Caller anns = logIn("ann");
  // The results seen here are 1 for a code that pays, 2 for one this account has used, and 4 for
  // one that is not known.
  EXPECT_EQ(redeem(anns, "TRAINER777"), 1);
  EXPECT_EQ(redeem(anns, "TRAINER777"), 2);
  // Letter case counts: the lower-case spelling gets 4, not the 2 of a used code.
  EXPECT_EQ(redeem(anns, "trainer777"), 4);
  Caller bobs = logIn("bob");
  EXPECT_EQ(redeem(bobs, "TRAINER777"), 1);
  // Ann sent the code twice in its right form, but the gain is 200, not 400.
  EXPECT_EQ(server.player("ann").info().potential(), ann.info().potential() + 200);
}

TEST_F(ProfileCodes, AnInvitationNamesAnotherPlayerAndIsEnteredOnce) {
  Caller anns = logIn("ann");
  const std::string annsCode = ownCode(anns);
  EXPECT_EQ(annsCode, invitation::serverForm(1, ann.info().player_id(), 0));
  EXPECT_EQ(invite(anns, annsCode), 0) << "nobody invites himself";
  // The remainder keeps the number below kSplit, so the code has a proper form and fails only
  // because it belongs to nobody.
  EXPECT_EQ(invite(anns, invitation::serverForm(1, 999'999 % invitation::kSplit, 0)), 0) << "nobody has this code";

  Caller bobs = logIn("bob");
  // Adding twice kSplit leaves the remainder by kSplit as it was. A lookup by remainder alone
  // would therefore find ann, so the whole text has to match her code.
  EXPECT_EQ(invite(bobs, "1#" + std::to_string(invitation::kSplit * 2 + ann.info().player_id()) + "#0"), 0)
      << "the code names ann, in a form that is not hers";
  EXPECT_EQ(invite(bobs, annsCode), 1);
  EXPECT_EQ(invite(bobs, annsCode), 0);
  // The code is kept as entered, and the second entry above did not replace or clear it.
  EXPECT_EQ(server.player("bob").invited_by(), annsCode);
  EXPECT_GT(server.player("ann").info().diamond(), ann.info().diamond());

  // Both of ann's own tries failed, so she has not been invited yet, and bob's code is a real one.
  // That leaves level 40 as the reason for the refusal.
  sandbox::Player senior = server.player("ann");
  senior.mutable_info()->set_level(40);
  server.store("ann", senior);
  Caller again = logIn("ann");
  EXPECT_EQ(invite(again, ownCode(bobs)), 0) << "from level 40 on, only passing codes on";
}

}  // namespace
