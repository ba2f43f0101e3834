// Two clients on one sandbox, each played by taps: what one player does reaches the other as the game shows it.

#include <gmock/gmock.h>

#include "Chat/ChatLayer.h"
#include "Chat/ChatText.h"
#include "Chat/InputBox.h"
#include "Chat/RePlayerChat.h"
#include "battle_view/CCGamePKLayer.h"
#include "data/GlobalChat.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalOCC.h"
#include "data/GlodalPVP.h"
#include "data/GuildManger.h"
#include "data/OccupationRules.h"
#include "engine/ui/Widgets.h"
#include "guild/GuildInfoCell.h"
#include "guild/GuildJoinCreateLayer.h"
#include "guild/GuildLayer.h"
#include "guild/GuildMemberCells.h"
#include "occupation/CCOccupationLayer.h"
#include "pvp/CCPvPHistoryLayer.h"
#include "pvp/CCPvPLayer.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/TwoPlayers.h"
#include "ui/RewardAlert.h"

using namespace engine;
using namespace testing;

namespace {

// The helpers act on the client whose block, `first` or `second`, is running, and the game's
// singletons they read then hold that client's data. A test hands control back and forth between
// the blocks, and each client keeps its open windows in the meantime. The first client's player
// appears as Robin and the second's as Wren.
class TwoPlayers : public TwoPlayersTest {
protected:
  void openChat() {
    tap("Button_liaotian");
    // A failed assertion here leaves only the helper, and the test goes on from there.
    ASSERT_TRUE(advanceUntil([this] { return isOpen<ChatLayer>(); }));
    advance(0.5);
  }
  void say(std::string_view text) { sayThrough("Button_2", text); }
  void sayInGuild(std::string_view text) { sayThrough("Button_gonghui", text); }
  // Both channels share the one input field, and the button pressed afterwards decides where the
  // line goes. The field is tapped first so that the typed text reaches it.
  void sayThrough(const char* send, std::string_view text) {
    const auto fields = all<InputBox>();
    ASSERT_THAT(fields, Not(IsEmpty())) << "the chat is not open";
    tap(fields.front());
    type(text);
    tap(send);
    frame(3);
  }
  // Lines come in the order of the list, which the tests below expect to be the newest first.
  std::vector<std::string> linesShown() {
    std::vector<std::string> lines;
    for (ChatText* line : all<ChatText>(window<ChatLayer>()))
      lines.push_back(line->message().player_name + ": " + line->message().talk);
    return lines;
  }

  void openArena() {
    tapBuilding("Panel_jjc");
    tap("Button_50", widget("Image_jingjichang"));
    // The window alone is not enough: the opponents arrive separately, and the tests search that
    // list.
    ASSERT_TRUE(advanceUntil([] { return CCPvPLayer::running() && !CCPvPLayer::running()->m_userList.empty(); }));
  }
  /// Watches the fight that runs to its end, and leaves it by its exit.
  void watchToTheEnd() {
    // The battle starts some time after the tap that asks for it, so it is awaited before it is
    // watched.
    ASSERT_TRUE(advanceUntil([] { return runningBattle() != nullptr; }));
    watchBattle(*this);
    ASSERT_NO_FATAL_FAILURE(leaveBattleReport(*this));
  }

  /// Each row of the arena's record shares its own fight.
  Widget* shareButtonOf(int replayId) {
    // A row's share button carries the id of its fight as its tag. Rows without such a button are
    // passed over.
    for (CCHistoryCell* row : all<CCHistoryCell>())
      if (Widget* share = widget("Button_share", row); share && share->getTag() == replayId) return share;
    ADD_FAILURE() << "no row shares the fight " << replayId;
    return nullptr;
  }

  /// The shared fight's card marks the attacker's side with a victory or a defeat.
  std::string attackersBadge() {
    const auto* badge = dynamic_cast<ImageView*>(widget("Image_9", widget("Panel_wanjia1")));
    // Without a badge this gives an empty text, so the comparison fails where a null would have
    // been read.
    return badge ? badge->getTexturePath() : "";
  }

  void openGuild() { tapBuilding("Panel_gh"); }
  // Read from the client's guild data, not from the rows on the screen.
  std::vector<std::string> guildMembers() {
    std::vector<std::string> names;
    for (const GuildMember& member : GuildManger::getInstence()->gmems) names.push_back(member.name);
    return names;
  }

  void openLands() {
    tapBuilding("Panel_bqt");
    tap("Button_01", widget("Image_xiuxing"));
    tap("Button_1", widget("Image_zhongji"));
    ASSERT_TRUE(isOpen<CCOccupationLayer>());
  }
  // Slots count from 0 and the pictures from 1, so slot 2 is `Image_tubiao3`.
  void chooseLand(int slot) { tap("CheckBox_xuanzhong", widget("Image_tubiao" + std::to_string(slot + 1))); }
  OccupationState& hold() { return *CGlodalOCC::GetInstance()->GetGlobalUserData(); }
};

/// A veteran who has trained with potential before, so that the practice's tutorial stays away from the lands.
PlayerSetup landTaker() {
  return veteran().with([](sandbox::Player& player) { player.mutable_info()->set_potential(100); });
}

TEST_F(TwoPlayers, ALineInTheWorldChannelIsSeenByTheOtherAtOnceAndAfterALogin) {
  // The second player opens the chat before anything is said and leaves it open, so the first line
  // has to reach a window that is already showing.
  second([&] {
    startPlayer(veteran());
    openChat();
  });
  first([&] {
    startPlayer(veteran());
    openChat();
    say("Hello, Wren!");
    EXPECT_THAT(linesShown(), ElementsAre("Robin: Hello, Wren!"));
  });
  second([&] {
    // Gives the pushed line time to arrive. Nothing is tapped here, so the chat must update by
    // itself.
    advance(1);
    EXPECT_THAT(linesShown(), ElementsAre("Robin: Hello, Wren!"));
    say("Hello back.");
    shot("two-players-chat");
  });
  first([&] {
    advance(1);
    EXPECT_THAT(linesShown(), ElementsAre("Wren: Hello back.", "Robin: Hello, Wren!"));
    tap("Button_close");
    expectFreshLoginAgrees();
    openChat();
    EXPECT_THAT(linesShown(), ElementsAre("Wren: Hello back.", "Robin: Hello, Wren!")) << "the history after a login";
  });
  second([&] {
    expectFreshLoginAgrees();
    openChat();
    EXPECT_THAT(linesShown(), ElementsAre("Wren: Hello back.", "Robin: Hello, Wren!"));
  });
}

TEST_F(TwoPlayers, AnArenaChallengeIsInTheDefendersRecordAndItsSharedReplayIsWatchedByHim) {
  constexpr int kFirstsRank = 286;
  first([&] {
    // The defender's pets are set to level 1 so that the challenger wins, which the ranks and
    // badges below depend on.
    startPlayer(veteran().withPetLevel(1).with([](sandbox::Player& player) {
      player.mutable_arena()->set_rank(kFirstsRank);
      player.mutable_arena()->set_best_rank(kFirstsRank);
    }));
  });
  second([&] {
    startPlayer(veteran());
    openArena();
    const auto& list = CCPvPLayer::running()->m_userList;
    // The rival is found by the rank that was set above, and the name is checked afterwards. His
    // index in the list is also the tag of his row in the scroll view.
    const auto rival = std::ranges::find(list, kFirstsRank, &tagPVPUserInfo::rank);
    ASSERT_NE(rival, list.end());
    EXPECT_EQ(rival->name, other());
    tap("Button_PK", widget(static_cast<int>(rival - list.begin()), widget("ScrollView_21")));
    watchToTheEnd();
    ASSERT_TRUE(advanceUntil([] { return CCPvPLayer::running() && CCPvPLayer::running()->isVisible(); }));
    advance(1);
    // The winner takes over the loser's rank.
    EXPECT_EQ(CCPvPLayer::running()->GetRank(), kFirstsRank);

    tap("Button_zhandoujilu");
    ASSERT_TRUE(isOpen<CCPvPHistoryLayer>());
    const auto& fights = CGlodalPVP::GetInstance()->GetGlobalHistoryInfo();
    // The veteran's record may hold other fights, so this one is picked by its defender.
    const auto fight = std::ranges::find(fights, std::string(other()), &tagHistoryInfo::defend_player_name);
    ASSERT_NE(fight, fights.end());
    tap(shareButtonOf(fight->replayer_id));
    tap("Button_5");
    expectFreshLoginAgrees();
  });
  first([&] {
    openArena();
    EXPECT_GT(CCPvPLayer::running()->GetRank(), kFirstsRank) << "the ranks swapped";
    tap("Button_zhandoujilu");
    ASSERT_TRUE(isOpen<CCPvPHistoryLayer>());
    const auto& fights = CGlodalPVP::GetInstance()->GetGlobalHistoryInfo();
    ASSERT_THAT(fights, SizeIs(1));
    EXPECT_EQ(fights[0].attack_player_name, other());
    EXPECT_EQ(fights[0].result, 1) << "a defeat as the defender sees it";
    shot("two-players-arena-record");
    tap(shareButtonOf(fights[0].replayer_id));  // the defender shares the same fight
    tap("Button_5");
    tap("Button_guanbi");
    tap("Button_close");

    openChat();
    const std::string link = "[Replay] " + std::string(other()) + " vs " + me();
    // Both links name the attacker first, whoever shared them. The defender shared last, so his
    // line is on top.
    ASSERT_THAT(linesShown(), ElementsAre(std::string(me()) + ": " + link, std::string(other()) + ": " + link));
    for (ChatText* line : all<ChatText>(window<ChatLayer>())) {
      tap(line);
      // The card opens before its fight has been loaded, so the wait covers both.
      ASSERT_TRUE(advanceUntil([this] { return isOpen<RePlayerChat>() && !isWaiting(); }));
      advance(0.4);
      EXPECT_EQ(attackersBadge(), "fanyi/liaotian/ZDUI_shengli.png") << "the attacker won, whoever shared it";
      // The player's own link is only checked for its badge, and its card is closed again to reach
      // the next line. The replay is watched from the challenger's link.
      if (line->message().player_name == me()) {
        tap("Button_51");
        continue;
      }
      shot("two-players-shared-replay");
      tap("Button_6");
      watchToTheEnd();
      ASSERT_TRUE(advanceUntil([this] { return !isOpen<CCGamePKLayer>() && isOpen<RePlayerChat>(); }));
      tap("Button_51");
    }
    expectFreshLoginAgrees();
  });
}

TEST_F(TwoPlayers, AGuildFoundedByOneTakesTheOtherInAndEachSeesTheOther) {
  first([&] {
    startPlayer(veteran().withDiamonds(1500).withVip(1));
    openGuild();
    ASSERT_TRUE(isOpen<GuildJoinCreateLayer>());
    tap("CheckBox_3");
    tap("TextField_mingcheng");
    type("Sunrise");
    tap("Button_chuangjian");
    ASSERT_TRUE(GuildManger::getInstence()->hasGuild);
  });
  second([&] {
    startPlayer(veteran());
    openGuild();
    ASSERT_TRUE(isOpen<GuildJoinCreateLayer>());
    tap("TextField_shuru");
    type("Sunrise");
    tap("Button_shoushuo");
    const auto rows = all<GuildInfoCell>(widget("ScrollView_16"));
    ASSERT_THAT(rows, SizeIs(1));
    tap("Button_apply", rows[0]);
    EXPECT_TRUE(widget("Panel_1")) << "waiting for the chairman";
    tap("Button_2");
  });
  first([&] {
    // Founding has already led from the join window to the guild's own, which stayed open while
    // the other player applied.
    ASSERT_TRUE(isOpen<GuildLayer>());
    tap("Button_shengqing");
    const auto applicants = all<ApplyerCell>(window<GuildLayer>());
    ASSERT_THAT(applicants, SizeIs(1));
    EXPECT_EQ(applicants[0]->getData().name, other());
    tap("Button_accept", applicants[0]);
    tap("Button_close");
    EXPECT_THAT(guildMembers(), Contains(other()));
    shot("two-players-guild-chairman");
  });
  second([&] {
    openGuild();
    // The same building showed the join window before. That it now opens the guild's window means
    // the chairman's acceptance has reached this client.
    ASSERT_TRUE(isOpen<GuildLayer>());
    EXPECT_EQ(GuildManger::getInstence()->ginfo.name, "Sunrise");
    EXPECT_EQ(GuildManger::getInstence()->gMaster.name, other());
    shot("two-players-guild-member");
    tap("Button_guanbi");
    openChat();
    // Switches the chat to the guild's channel, which has its own send button.
    tap("Image_43");
    advance(0.5);
    sayInGuild("Glad to be here!");
    expectFreshLoginAgrees();
  });
  first([&] {
    tap("Button_guanbi");
    openChat();
    tap("Image_43");
    advance(0.5);
    EXPECT_THAT(linesShown(), ElementsAre("Wren: Glad to be here!")) << "a line of the guild's channel";
    expectFreshLoginAgrees();
    // The chat is not opened again after this login, so the history is read from the client's
    // data.
    const std::list<ChatMessage>& guildLines = GlobalChat::GetInsatnce()->GetGuildMessage();
    ASSERT_THAT(guildLines, SizeIs(1)) << "the guild's channel after a login";
    EXPECT_EQ(guildLines.front().talk, "Glad to be here!");
  });
}

TEST_F(TwoPlayers, ALandHeldByOneIsRobbedByTheOtherAndTheHolderLosesIt) {
  // Area 6 holds domains 46 to 54; a bot sits on the second land, and the third is free.
  constexpr int kFreeSlot = 2;
  first([&] {
    // Pets at level 1 make sure that the holder loses the land when it is attacked.
    startPlayer(landTaker().withPetLevel(1));
    openLands();
    chooseLand(kFreeSlot);
    tap("Button_zhanling");
    confirm();
    frame(2);
    ASSERT_TRUE(hold().has_rescal);
  });
  second([&] {
    startPlayer(landTaker());
    openLands();
    chooseLand(kFreeSlot);
    EXPECT_EQ(textOf("Label_name", widget("Image_tubiao" + std::to_string(kFreeSlot + 1))), other());
    tap("Button_qiang");
    watchToTheEnd();
    ASSERT_TRUE(advanceUntil([this] { return isOpen<CCOccupationLayer>(); }));
    EXPECT_TRUE(hold().has_rescal);
    // Each area has nine domains, and area 6 starts at 46, so slot 2 is domain 48.
    EXPECT_EQ(hold().do_main, occupation::domainOf(6, kFreeSlot));
    EXPECT_FALSE(hold().is_occupy) << "robbed, not occupied";
    tap("Button_close", window<RewardAlert>());  // the spoils
    shot("two-players-land-robbed");
    expectFreshLoginAgrees();
  });
  first([&] {
    // The holder neither logs in again nor reopens the window, so only a message from the server
    // can have cleared his hold.
    advance(1);
    EXPECT_FALSE(hold().has_rescal) << "the push told the holder at once";
    chooseLand(kFreeSlot);
    EXPECT_EQ(textOf("Label_name", widget("Image_tubiao" + std::to_string(kFreeSlot + 1))), other());
    shot("two-players-land-lost");
    expectFreshLoginAgrees();
    // Asked again after the login, to show that the loss is also what the server has stored.
    EXPECT_FALSE(hold().has_rescal);
  });
}

}  // namespace
