/*
 * Drives the guild join window, its create tab and the ranking window with taps and typed text.
 * The checks compare what the widgets show, what the client's GuildManger and profile hold, and
 * what the sandbox server stores. A window test starts a player with start(), opens the windows
 * from the guild building and collects the rows anew after a step, since a step can rebuild the
 * list. The ranking tests also push hand-made server replies into an open window, and one plain
 * test checks how a notice is shortened.
 */
#include "data/GlobalUserInfo.h"
#include "data/GuildManger.h"
#include "data/Language.h"
#include "engine/ui/Widgets.h"
#include "guild/GuildInfoCell.h"
#include "guild/GuildJoinCreateLayer.h"
#include "guild/GuildRankLayer.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "tests/harness/game/GameTest.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kBotGuild = 1;  // the sandbox's first guild, led by a bot
// Skipped between applying and reopening the building; the bot must have accepted by then.
constexpr std::int64_t kBotAnswerSeconds = 61;

class GuildJoin : public GameTest {
protected:
  // A failed ASSERT ends this helper alone, and the calling test goes on.
  void openGuild() {
    tapBuilding("Panel_gh");
    ASSERT_TRUE(isOpen<GuildJoinCreateLayer>());
  }
  std::vector<GuildInfoCell*> rows() { return all<GuildInfoCell>(widget("ScrollView_16")); }
  // Returns null when no listed row has that id.
  GuildInfoCell* rowOf(int guildId) {
    for (GuildInfoCell* row : rows())
      if (row->guildId() == guildId) return row;
    return nullptr;
  }
  // Types into whatever the field already holds, so a test that needs an exact text after an
  // earlier search empties the field first.
  void search(const std::string& text) {
    tap("TextField_shuru");
    type(text);
    tap("Button_shoushuo");
  }
  TextField* field(const char* name) { return dynamic_cast<TextField*>(widget(name)); }
  void openCreateTab() { tap("CheckBox_3"); }
  void typeGuildName(const std::string& name) {
    tap("TextField_mingcheng");
    type(name);
  }
};

TEST_F(GuildJoin, AGuildFoundBySearchIsAppliedToAndItsBotChairmanTakesThePlayerIn) {
  start(veteran());
  openGuild();
  EXPECT_GE(rows().size(), 4u);
  EXPECT_FALSE(widget("Panel_1"));
  shot("guild-join-list");

  search("Moonlit Meadow");
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_EQ(rows()[0]->guildId(), kBotGuild);
  // Clears the record of requests, so the check below sees only what the apply tap sends.
  forgetSent();
  tap("Button_apply", rows()[0]);
  EXPECT_THAT(sent(), Contains(game_cmd::CRequestJoinGuild));
  EXPECT_TRUE(widget("Panel_1"));
  EXPECT_EQ(window<GuildJoinCreateLayer>()->waitGuildId(), kBotGuild);
  EXPECT_EQ(textOf("Label_5"), "Moonlit Meadow");
  EXPECT_FALSE(isShown(widget("Image_165_0"))) << "an emptied list promises no rows below";
  shot("guild-join-pending");

  tap("Button_2");
  EXPECT_FALSE(isOpen<GuildJoinCreateLayer>());
  // The window is closed before the clock moves, so the next tap on the building has to find the
  // membership by itself.
  skipTime(kBotAnswerSeconds);
  tapBuilding("Panel_gh");
  EXPECT_TRUE(GuildManger::getInstence()->hasGuild);
  EXPECT_EQ(profile().nGuid, kBotGuild);
  EXPECT_EQ(GuildManger::getInstence()->gMaster.name, "Auntie Bramble");
  EXPECT_EQ(server().player(kAccount).info().guild_id(), kBotGuild);
  expectFreshLoginAgrees();
}

TEST_F(GuildJoin, ACancelledApplicationBringsTheListBack) {
  start(veteran());
  openGuild();
  tap("Button_apply", rowOf(kBotGuild));
  ASSERT_TRUE(widget("Panel_1"));
  EXPECT_TRUE(rows().empty());
  tap("Button_cancel");
  EXPECT_FALSE(widget("Panel_1"));
  // While an application is pending this is the guild's id; -1 stands for none.
  EXPECT_EQ(window<GuildJoinCreateLayer>()->waitGuildId(), -1);
  EXPECT_GE(rows().size(), 4u);
  EXPECT_EQ(server().player(kAccount).guild().applications_size(), 0);
}

TEST_F(GuildJoin, TheSearchTextIsAnIdWhenItIsAllDigits) {
  start(veteran());
  openGuild();
  // An all-digit text is sent as an id, anything else as a name. Leading zeros drop out, so "0123"
  // asks for 123. The empty text counts as digits and asks for 0. 99999999999 exceeds a 32-bit
  // int, whose maximum is 2147483647, and becomes -1.
  const struct {
    const char* text;
    std::optional<int> id;
  } cases[] = {{"0123", 123}, {"12a", std::nullopt}, {"", 0}, {"99999999999", -1}};
  for (const auto& [text, id] : cases) {
    field("TextField_shuru")->setText("");
    search(text);
    const auto request = lastSent<pro_guild::CSearchGuild>(game_cmd::CSearchGuild);
    ASSERT_TRUE(request) << text;
    // An unset guild_id also reads as 0, so has_guild_id is what tells "12a" from the empty text.
    EXPECT_EQ(request->has_guild_id(), id.has_value()) << text;
    EXPECT_EQ(request->guild_id(), id.value_or(0)) << text;
    EXPECT_EQ(request->name(), id ? "" : text) << text;
    if (isOpen<UIDialogLayer>()) confirm();
  }
  field("TextField_shuru")->setText("");
  search("2");
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_EQ(rows()[0]->guildId(), 2);
  search("No Such Guild");
  EXPECT_EQ(dialogText(), lang("guild_search_no_result"));
}

TEST_F(GuildJoin, AGuildIsFoundedForItsDiamondsAndAFreshLoginAgrees) {
  start(veteran().withDiamonds(1500).withVip(1));
  openGuild();
  openCreateTab();
  EXPECT_FALSE(canTap("Button_shoushuo")) << "the join tab is hidden";
  typeGuildName("Tidepool");  // a bot guild's
  tap("Button_queren");
  // Label_3 carries either outcome of the name check, so the free name must replace the message
  // that the taken one left.
  EXPECT_EQ(textOf("Label_3"), lang("guild_name_check_err"));
  field("TextField_mingcheng")->setText("");
  typeGuildName("Sunrise");
  tap("Button_queren");
  EXPECT_EQ(textOf("Label_3"), lang("guild_name_check_success"));
  shot("guild-create");

  tap("Button_chuangjian");
  EXPECT_FALSE(isOpen<GuildJoinCreateLayer>());
  // Founding costs 1000 diamonds: 1500 - 1000 = 500.
  EXPECT_EQ(profile().nRMBCoin, 500);
  EXPECT_TRUE(GuildManger::getInstence()->hasGuild);
  EXPECT_EQ(GuildManger::getInstence()->ginfo.name, "Sunrise");
  EXPECT_EQ(GuildManger::getInstence()->gMaster.id, profile().nUserId);
  EXPECT_EQ(server().player(kAccount).chaired().name(), "Sunrise");
  expectFreshLoginAgrees();
}

TEST_F(GuildJoin, FoundingWantsDiamondsThenVipAndNothingIsSentWithout) {
  // 999 is one diamond short, with VIP or without; 1000 pays the price and leaves the missing VIP
  // level as the only obstacle.
  const struct {
    int diamonds;
    int vip;
    bool isVipAlert;
  } cases[] = {{999, 0, false}, {999, 1, false}, {1000, 0, true}};
  for (const auto& [diamonds, vip, isVipAlert] : cases) {
    start(veteran().withDiamonds(diamonds).withVip(vip));
    openGuild();
    openCreateTab();
    typeGuildName("Sunrise");
    forgetSent();
    tap("Button_chuangjian");
    EXPECT_TRUE(isOpen<VIPAndDiamondAlert>()) << diamonds << " " << vip;
    EXPECT_THAT(sent(), Not(Contains(game_cmd::CCreateGuild)));
  }
}

TEST_F(GuildJoin, TheSandboxRefusesAFoundingThatTheScreenLetsThrough) {
  start(veteran().withDiamonds(1500).withVip(1));
  openGuild();
  openCreateTab();
  typeGuildName("Ember Claws");  // a bot guild's name
  // The name check button is not tapped first, so the taken name is refused by the server, and the
  // refusal must leave all 1500 diamonds in place.
  tap("Button_chuangjian");
  EXPECT_EQ(dialogText(), lang("guild_name_err"));
  EXPECT_EQ(profile().nRMBCoin, 1500);
  EXPECT_FALSE(server().player(kAccount).has_chaired());
}

}  // namespace

// The limit counts bytes and leaves out the dots: 30 bytes pass unchanged, while 31 are cut to 30
// and grow to 33 with the dots.
TEST(GuildNotice, IsCutAtTheLastWholeCharacterWithinThirtyBytes) {
  const std::string thirty(30, 'a');
  EXPECT_EQ(shortNotice(thirty), thirty);
  EXPECT_EQ(shortNotice(thirty + "b"), thirty + "...");
  const std::string cutInsideAccent = std::string(29, 'a') + "é!";  // é takes the 30th and 31st bytes
  EXPECT_EQ(shortNotice(cutInsideAccent), std::string(29, 'a') + "...");
}

namespace {

class GuildRanking : public GameTest {
protected:
  std::vector<GuildRankCell*> rows() { return all<GuildRankCell>(widget("ScrollView_box")); }
  // Builds a reply whose guilds have ids and ranks 1 to shown. Without ownRank the self_rank field
  // stays unset, which differs from a rank of 0.
  pro_guild::SGetGuildRank ranking(int shown, std::optional<int> ownRank) {
    pro_guild::SGetGuildRank reply;
    for (int i = 1; i <= shown; ++i) {
      pro_guild::GuildRankInfo& row = *reply.add_rank_infos();
      row.set_guild_id(i);
      row.set_level(1);
      row.set_member_number(3);
      row.set_contribution(100 * i);
      row.set_rank(i);
      row.set_guild_name("Guild " + std::to_string(i));
      row.set_chairman_name("Chair");
    }
    if (ownRank) reply.set_self_rank(*ownRank);
    return reply;
  }
};

TEST_F(GuildRanking, ListsTheServersGuildsFromTheJoinWindow) {
  start(veteran());
  tapBuilding("Panel_gh");
  tap("Button_paihang");
  ASSERT_TRUE(isOpen<GuildRankLayer>());
  EXPECT_GE(rows().size(), 4u);
  EXPECT_EQ(rows()[0]->guildId(), 2) << "the highest level leads";
  shot("guild-ranking");
  tap("Button_close");
  EXPECT_FALSE(isOpen<GuildRankLayer>());
  EXPECT_TRUE(isOpen<GuildJoinCreateLayer>());
}

TEST_F(GuildRanking, TheOwnGuildFollowsOnlyWhenItRanksBelowTheList) {
  start(veteran());
  tapBuilding("Panel_gh");
  tap("Button_paihang");
  GuildManger& guild = *GuildManger::getInstence();  // as a member's guild window would hold it
  guild.ginfo.id = 77;
  guild.ginfo.name = "Home";
  guild.gx = 42;
  // Rank 15 adds no row and 16 does, although six guilds are listed both times. The player's own
  // rank decides, not the number of rows sent.
  const struct {
    int shown;
    std::optional<int> own;
    std::size_t rows;
    float innerHeight;
  } cases[] = {{6, std::nullopt, 6, 350}, {6, 15, 6, 350}, {6, 16, 7, 392}};
  for (const auto& [shown, own, count, height] : cases) {
    // The ranking window stays open, so each pushed reply must replace the rows of the one before.
    server().push(game_cmd::SGetGuildRank, ranking(shown, own));
    frame(3);
    ASSERT_EQ(rows().size(), count) << own.value_or(0);
    EXPECT_EQ(dynamic_cast<ScrollView*>(widget("ScrollView_box"))->getInnerContainerSize().height, height);
  }
  // The last case is still on show: the seventh row is the own guild, filled from the id and
  // contribution set above.
  EXPECT_EQ(rows().back()->guildId(), 77);
  EXPECT_THAT(texts(rows().back()), AllOf(Contains("Contribution: 42"), Contains("16")));
}

}  // namespace
