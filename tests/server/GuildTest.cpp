/*
 * Asks the test server to join, found, look up and rank guilds, and checks both the refusals and
 * the resulting membership. The tests move the server's clock or edit the stored player to reach a
 * state, then send a request and read the outcome from the reply, guildInfo() or player(). Several
 * tests run through a sequence in which earlier requests set up later ones, so their order
 * matters.
 */
#include <gmock/gmock.h>

#include "data/PurchaseRules.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/guild.pb.h"
#include "tests/harness/game/VeteranOnServer.h"

using namespace testing;

namespace {

constexpr int kBotGuild = 1;

/// What the sandbox refuses of finding, applying and founding, asked directly: the client would not ask so.
class Guilds : public VeteranOnServer {
protected:
  int apply(int guildId) {
    pro_guild::CRequestJoinGuild request;
    request.set_guild_id(guildId);
    return ask<pro_guild::SRequestJoinGuild>(game_cmd::CRequestJoinGuild, request).ret();
  }
  // The reply carries guild_info only while the player belongs to a guild, so its presence is how
  // the tests tell membership.
  pro_guild::SGuildInfo guildInfo() { return ask<pro_guild::SGuildInfo>(game_cmd::CGuildInfo, pro_guild::CGuildInfo{}); }
  static pro_guild::CCreateGuild founding(const std::string& name, const std::string& notice = "Hello") {
    pro_guild::CCreateGuild request;
    request.set_guild_name(name);
    request.set_notice(notice);
    return request;
  }
  // Writes the membership straight into the record, with no application and no wait. Its signature
  // lets it be passed as an edit, both to edit() and in a row of expectRefusals().
  static void joinBotGuild(sandbox::Player& player) { player.mutable_info()->set_guild_id(kBotGuild); }
};

TEST_F(Guilds, ABotChairmanAcceptsAnApplicationOnceItHasWaitedAMinute) {
  ASSERT_EQ(apply(kBotGuild), err_msg::SUCCESS);
  EXPECT_FALSE(guildInfo().has_guild_info());
  // The edge is checked from both sides: at 59 seconds the application still waits, at 60 it has
  // been accepted.
  server.setTime(kStartTime + 59);
  EXPECT_FALSE(guildInfo().has_guild_info());
  server.setTime(kStartTime + 60);
  const pro_guild::SGuildInfo joined = guildInfo();
  ASSERT_TRUE(joined.has_guild_info());
  EXPECT_EQ(joined.guild_info().guild_id(), kBotGuild);
  EXPECT_THAT(joined.members(), Contains(Property(&pro_guild::MemberInfo::player_id, vera.info().player_id())));
  // The accepted application must also leave the list, where it would otherwise take up one of the
  // three places.
  EXPECT_EQ(player().guild().applications_size(), 0);
}

TEST_F(Guilds, AnApplicationIsRefusedToAMemberTwiceOverAndBeyondThree) {
  EXPECT_EQ(apply(99), err_msg::GUILD_NOT_EXIST);
  ASSERT_EQ(apply(kBotGuild), err_msg::SUCCESS);
  // The repeat is tried while only one application is pending, so the limit of three cannot be
  // what refuses it.
  EXPECT_EQ(apply(kBotGuild), err_msg::HAS_SEND_REQ);
  ASSERT_EQ(apply(3), err_msg::SUCCESS);
  ASSERT_EQ(apply(4), err_msg::SUCCESS);
  // Guilds 1, 3 and 4 fill the three places, so the fourth application fails although guild 2 was
  // not asked before.
  EXPECT_EQ(apply(2), err_msg::GUILD_JOIN_REQ_MAX);
  EXPECT_EQ(player().guild().applications_size(), 3);
  // The three applications are still pending here, so this also shows that membership is reported
  // ahead of the full list.
  edit(joinBotGuild);
  EXPECT_EQ(apply(2), err_msg::HAS_JOINED_GUILD);

  pro_guild::CCancelJoinRequest cancel;
  // No application to guild 77 was made, so there is none to cancel.
  cancel.set_guild_id(77);
  EXPECT_EQ(ask<pro_guild::SCancelJoinRequest>(game_cmd::CCancelJoinRequest, cancel).ret(), err_msg::JOIN_REQ_INVALID);
}

TEST_F(Guilds, AFoundingIsRefusedWhatTheRulesForbid) {
  const pro_guild::CCreateGuild sound = founding("Sunrise");
  // The same request succeeds further down, so the states these rows set up must not outlast the
  // call. The diamond row is one short of the price.
  expectRefusals<pro_guild::SCreateGuild>(
      game_cmd::CCreateGuild, sound,
      {{"already in a guild", joinBotGuild, err_msg::HAS_JOINED_GUILD},
       {"without VIP", [](sandbox::Player& player) { player.mutable_info()->set_vip_level(0); }, err_msg::ERROR_VIP_LEVEL},
       {"without the diamonds", [](sandbox::Player& player) { player.mutable_info()->set_diamond(kGuildPrice - 1); },
        err_msg::LACK_OF_DIAMOND}});
  // Three rows pair a refused name with a good notice, and the last pairs a good name with a
  // notice that ends in a control character, so each error points to one field.
  for (const auto& [name, notice, ret] :
       std::vector<std::tuple<std::string, std::string, int>>{{"", "Hello", err_msg::ERROR_GUILD_NAME},
                                                              {"Ember Claws", "Hello", err_msg::ERROR_GUILD_NAME},
                                                              {std::string(31, 'a'), "Hello", err_msg::ERROR_GUILD_NAME},
                                                              {"Sunrise", "bad\x01", err_msg::ERROR_NOTICE}}) {
    const sandbox::Player before = player();
    EXPECT_EQ(ask<pro_guild::SCreateGuild>(game_cmd::CCreateGuild, founding(name, notice)).ret(), ret) << name;
    EXPECT_TRUE(isUnchanged(before)) << name;
  }

  // Read after the refusals, so the difference below is the price of the one founding that
  // succeeds.
  const int diamonds = items(MONEY_DIAMOND);
  ASSERT_EQ(ask<pro_guild::SCreateGuild>(game_cmd::CCreateGuild, sound).ret(), err_msg::SUCCESS);
  EXPECT_EQ(items(MONEY_DIAMOND), diamonds - kGuildPrice);
  const pro_guild::SGuildInfo founded = guildInfo();
  EXPECT_EQ(founded.guild_info().name(), "Sunrise");
  EXPECT_EQ(founded.guild_info().chairman_id(), vera.info().player_id());
  EXPECT_EQ(founded.guild_info().member_number(), 1);

  pro_guild::CCheckGuildName check;
  // The name passed a moment ago when the guild was founded; it is refused now because that guild
  // bears it.
  check.set_name("Sunrise");
  EXPECT_EQ(ask<pro_guild::SCheckGuildName>(game_cmd::CCheckGuildName, check).ret(), err_msg::ERROR_GUILD_NAME);
  pro_guild::CSearchGuild search;
  search.set_name("Sunrise");
  EXPECT_EQ(ask<pro_guild::SSearchGuild>(game_cmd::CSearchGuild, search).guild_info().guild_id(),
            founded.guild_info().guild_id());
}

TEST_F(Guilds, TheRankingNamesTheOwnGuildsPlace) {
  edit(joinBotGuild);
  const auto ranking = ask<pro_guild::SGetGuildRank>(game_cmd::CGetGuildRank, pro_guild::CGetGuildRank{});
  ASSERT_GE(ranking.rank_infos_size(), 4);
  // self_rank counts from 1 and the list from 0, hence the minus one.
  EXPECT_EQ(ranking.rank_infos(ranking.self_rank() - 1).guild_id(), kBotGuild);
  // Neighbours are compared, which proves the whole list is in falling order of level; equal
  // levels may stand side by side.
  for (int i = 1; i < ranking.rank_infos_size(); ++i) EXPECT_GE(ranking.rank_infos(i - 1).level(), ranking.rank_infos(i).level());
}

}  // namespace
