/*
 * Plays the guild window and its boss windows as chairman, member and applicant against the
 * sandbox server. PlayerSetup helpers edit a player's stored record before login, and GuildWindow
 * can add a second account that acts over a bare socket while the client under test stays on
 * screen. A typical test taps, then compares the widgets, GuildManger and the stored players, and
 * often ends with expectFreshLoginAgrees() to compare the running client with a new login. Tests
 * that need a guild founded by a player must give one account the chairman() setup, because the
 * guild's record is stored with its chairman.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "battle_view/CCGamePKLayer.h"
#include "data/GlobalUserInfo.h"
#include "data/GuildManger.h"
#include "data/Language.h"
#include "data/TaskManager.h"
#include "engine/ui/Widgets.h"
#include "guild/CCGuildBossLayer.h"
#include "guild/CCGuildPKRewardLayer.h"
#include "guild/CCGuildSeleBossLvLayer.h"
#include "guild/GuildBossRanks.h"
#include "guild/GuildInfoCell.h"
#include "guild/GuildJoinCreateLayer.h"
#include "guild/GuildLayer.h"
#include "guild/GuildMemberCells.h"
#include "hub/MainLayer.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "net/msg/login.pb.h"
#include "shell/Feature.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/Caller.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kFounded = 1001;  // the first guild that a player founds
constexpr int kBotGuild = 1;    // the sandbox's own, led by a bot
constexpr const char* kOther = "Wren";
constexpr int kLevelOneSigninEnergy = 10;
constexpr int kRollCall = 1021;  // the daily task of signing in at the guild

/// The chairman of a founded guild of the first level.
PlayerSetup chairman() {
  // The guild id is set twice, as the player's membership and in the guild's own record, and the
  // two must agree.
  return veteran().with([](sandbox::Player& player) {
    player.mutable_info()->set_guild_id(kFounded);
    sandbox::GuildRecord& record = *player.mutable_chaired();
    record.set_guild_id(kFounded);
    record.set_name("Sunrise");
    record.set_level(1);
    record.set_notice("Welcome!");
    record.set_exp(0);
    record.set_camp(1);
  });
}

// Sets the membership alone. For kFounded the other account has to be the chairman, or no record
// of that guild exists.
PlayerSetup inGuild(int guildId) {
  return veteran().with([guildId](sandbox::Player& player) { player.mutable_info()->set_guild_id(guildId); });
}

PlayerSetup appliedTo(int guildId) {
  return veteran().with([guildId](sandbox::Player& player) {
    sandbox::GuildPlace::Application& application = *player.mutable_guild()->add_applications();
    application.set_guild_id(guildId);
    application.set_at(0);
  });
}

// Returns a setup that adds the name to the given one; the fixture uses the same string as account
// and as name, so texts on screen can be compared with kOther.
PlayerSetup named(const PlayerSetup& setup, const char* name) {
  return setup.with([name](sandbox::Player& player) { player.mutable_info()->set_name(name); });
}

class GuildWindow : public GameTest {
protected:
  /// The other account takes a role first; the client's own logs in after.
  void startWithOther(const PlayerSetup& own, const PlayerSetup& other) {
    createRole(named(other, kOther), kOther);
    start(own);
    otherId = server().player(kOther).info().player_id();
  }
  // The same building opens the join window for a player without a guild, so the ASSERT also
  // proves that the client knows its membership.
  void openGuild() {
    tapBuilding("Panel_gh");
    ASSERT_TRUE(isOpen<GuildLayer>());
  }
  // Gathers the rows from the open guild window at each call. Keep no row pointer across a step
  // that rebuilds the list.
  template <class Row>
  std::vector<Row*> rows() {
    return all<Row>(window<GuildLayer>());
  }
  // Adds up three cell types. MemberNormalMasterCell, the row in which a chairman sees another
  // member, is not counted, so use this where no such row is shown.
  int memberRows() {
    return static_cast<int>(rows<MemberMasterCell>().size() + rows<MemberNormalNoramlCell>().size() +
                            rows<MemberSelfCell>().size());
  }
  /// The other player, on a bare socket.
  Caller& otherOnline() {
    // Logs in at the first call and then reuses the connection. From that moment the other player
    // is online, which matters to requests such as CReplaceChairman.
    if (!other) {
      other = std::make_unique<Caller>(server(), server().gamePort());
      EXPECT_EQ(other->ask<login::SLogin>(game_cmd::CLogin, verified(server(), kOther)).ret(), 0);
    }
    return *other;
  }
  // Returns a copy: a change to it reaches the sandbox only through server().store().
  sandbox::Player stored(const std::string& account) { return server().player(account); }
  /// The card's member count as it is drawn, left to right: the digit labels on its line. A plain label there would be
  /// another font amid the digits.
  std::string memberCountAsDrawn() {
    // Bounds in world coordinates, so that nodes with different parents can be compared.
    const auto box = [](const Node* node) { return node->toWorld().apply(node->localBounds()); };
    // The smallest rectangle around both count labels; whatever overlaps it is taken to be part of
    // the drawn count.
    const Rect line = box(widget("AtlasLabel_num1")).unionWith(box(widget("AtlasLabel_num1_2")));
    for (const Label* label : all<Label>(window<GuildLayer>()))
      EXPECT_TRUE(box(label).intersection(line).isEmpty()) << label->getStringValue();
    std::vector<const AtlasLabel*> digits;
    for (const AtlasLabel* label : all<AtlasLabel>(window<GuildLayer>()))
      if (!box(label).intersection(line).isEmpty()) digits.push_back(label);
    // Tree order says nothing about place, so the labels are sorted by their left edge before
    // their strings are joined, as in "1" followed by "/20".
    std::ranges::sort(digits, {}, [&](const AtlasLabel* label) { return box(label).minX(); });
    std::string drawn;
    for (const AtlasLabel* label : digits) drawn += label->getStringValue();
    return drawn;
  }

  /// Every text of each ranking row lies inside the row's picture, clear of its rim, and the rows keep apart.
  template <class Row>
  void expectRowsHoldTheirTexts() {
    const auto box = [](const Node* node) { return node->toWorld().apply(node->localBounds()); };
    constexpr float kRim = 3;
    // Relies on the rows being found from top to bottom, since each is compared with the one
    // before it.
    const std::vector<Row*> shown = all<Row>();
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Rect row = box(shown[i]);
      if (i > 0) {
        // World y grows upwards, so the top of a lower row may at most touch the bottom of the row
        // above.
        EXPECT_LE(row.maxY(), box(shown[i - 1]).minY()) << "row " << i << " runs into the row above";
      }
      const auto expectInside = [&](const Node* text, const std::string& says) {
        // Each of the four edges must keep kRim from the row's edge: a row from y 100 to 140
        // allows text from 103 to 137.
        const Rect drawn = box(text);
        EXPECT_TRUE(drawn.minX() >= row.minX() + kRim && drawn.maxX() <= row.maxX() - kRim && drawn.minY() >= row.minY() + kRim &&
                    drawn.maxY() <= row.maxY() - kRim)
            << "row " << i << ", \"" << says << "\": " << drawn.minY() << " to " << drawn.maxY() << " in " << row.minY() << " to "
            << row.maxY();
      };
      for (const Label* label : all<Label>(shown[i])) expectInside(label, label->getStringValue());
      for (const AtlasLabel* digits : all<AtlasLabel>(shown[i])) expectInside(digits, digits->getStringValue());
    }
  }

  // Stays 0 in a test that calls start() without the other account.
  int otherId = 0;
  // Null until otherOnline() is first called; it then keeps the connection open for the rest of
  // the test.
  std::unique_ptr<Caller> other;
};

TEST_F(GuildWindow, AChairmanEditsTheNoticeTakesAnApplicantInAndSendsHimAway) {
  startWithOther(chairman(), appliedTo(kFounded));
  openGuild();
  EXPECT_EQ(textOf("Label_mingcheng"), "Sunrise");
  EXPECT_EQ(textOf("Label_zi1_0"), profile().szNickName);
  EXPECT_EQ(textOf("Label_gongxianzhi_0"), "0/1000");
  EXPECT_EQ(memberRows(), 1);
  EXPECT_EQ(memberCountAsDrawn(), "1/20");
  EXPECT_TRUE(canTap("Button_jiesan"));
  EXPECT_FALSE(canTap("Button_jieguan"));
  shot("guild-window-chairman");

  tap("TextField_gonggao");
  type(" Boss at eight.");
  // Typing continues the present notice: "Welcome!" has 8 characters and the addition 15, which
  // makes 23 of the 60 allowed.
  EXPECT_THAT(textOf("Label_notice_num_0"), EndsWith("23/60"));
  // The line break sends the notice and does not become part of it.
  type("\n");
  EXPECT_EQ(lastSent<pro_guild::CChangeNotice>(game_cmd::CChangeNotice)->new_notice(), "Welcome! Boss at eight.");
  EXPECT_EQ(GuildManger::getInstence()->ginfo.notice, "Welcome! Boss at eight.");
  EXPECT_EQ(stored(kAccount).chaired().notice(), "Welcome! Boss at eight.");

  tap("Button_shengqing");
  ASSERT_EQ(rows<ApplyerCell>().size(), 1u);
  EXPECT_EQ(rows<ApplyerCell>()[0]->getData().player_id, otherId);
  shot("guild-applicants");
  tap("Button_accept", rows<ApplyerCell>()[0]);
  EXPECT_TRUE(rows<ApplyerCell>().empty());
  // Acceptance changes the applicant's own stored record: he gains the guild id and his
  // application is gone.
  EXPECT_EQ(stored(kOther).info().guild_id(), kFounded);
  EXPECT_EQ(stored(kOther).guild().applications_size(), 0);
  // The applicants' list is closed before the members are read and the kick button is tapped.
  tap("Button_close");
  ASSERT_EQ(rows<MemberNormalMasterCell>().size(), 1u);
  EXPECT_EQ(memberCountAsDrawn(), "2/20");
  shot("guild-window-with-member");

  // The question is asked twice: the first answer cancels and must leave the membership alone, the
  // second confirms and ends it.
  tap("Button_kick", rows<MemberNormalMasterCell>()[0]);
  EXPECT_EQ(dialogText(), lang("guild_kick_member_check", kOther));
  cancel();
  EXPECT_EQ(stored(kOther).info().guild_id(), kFounded) << "a cancelled question sends nothing";
  tap("Button_kick", rows<MemberNormalMasterCell>()[0]);
  confirm();
  EXPECT_TRUE(rows<MemberNormalMasterCell>().empty());
  EXPECT_EQ(stored(kOther).info().guild_id(), 0);
  expectFreshLoginAgrees();
  tapBuilding("Panel_gh");
  // gmems leaves out the chairman, who is held in gMaster, so a guild of one has an empty list.
  EXPECT_EQ(GuildManger::getInstence()->gmems.size(), 0u);
  EXPECT_EQ(GuildManger::getInstence()->ginfo.notice, "Welcome! Boss at eight.");
}

TEST_F(GuildWindow, AHandedOverChairmanshipLeavesTheFormerChairmanTheMembersView) {
  startWithOther(chairman(), inGuild(kFounded));
  openGuild();
  ASSERT_EQ(rows<MemberNormalMasterCell>().size(), 1u);
  tap("Button_setMaster", rows<MemberNormalMasterCell>()[0]);
  EXPECT_EQ(dialogText(), lang("guild_change_master_check", kOther));
  confirm();
  EXPECT_EQ(GuildManger::getInstence()->gMaster.id, otherId);
  // The guild's record moves from one player to the other, so exactly one of the two may hold it
  // afterwards.
  EXPECT_TRUE(stored(kOther).has_chaired());
  EXPECT_FALSE(stored(kAccount).has_chaired());
  // The open window changes its view without being reopened: the own row becomes a member's, and
  // the chairman's buttons give way to the takeover button.
  EXPECT_EQ(rows<MemberSelfCell>().size(), 1u);
  EXPECT_TRUE(rows<MemberNormalMasterCell>().empty());
  EXPECT_FALSE(canTap("Button_shengqing"));
  EXPECT_FALSE(canTap("Button_jiesan"));
  EXPECT_TRUE(canTap("Button_jieguan"));
  EXPECT_EQ(textOf("Label_zi1_0"), kOther);
  shot("guild-window-member");
  expectFreshLoginAgrees();
}

TEST_F(GuildWindow, SigningInOnceADayGivesEnergyAndTheChairmanTenMore) {
  // The chairman's own guild is of level 1 and gives 10 + 10 = 20, so his energy goes from 50 to
  // 70. The member's guild is of level 3, so his amount is read from that level's config.
  const struct {
    bool isChairman;
    int energy;
  } cases[] = {{false, kLevelOneSigninEnergy}, {true, kLevelOneSigninEnergy + 10}};
  for (const auto& [isChairman, energy] : cases) {
    // A bot guild of level 3 for the member; the energy of level 1 for the chairman's own.
    start((isChairman ? chairman() : inGuild(kBotGuild)).withEnergy(50));
    openGuild();
    const int shown = isChairman ? energy : GuildManger::getInstence()->getConfig(3)->signin_energy;
    tap("Button_qiandao");
    ASSERT_TRUE(isOpen<RewardAlert>()) << isChairman;
    EXPECT_THAT(texts(window<RewardAlert>()), Contains(HasSubstr(std::to_string(shown)))) << isChairman;
    EXPECT_EQ(profile().nTL, 50 + shown) << "the sandbox pushes what the pop-up only shows";
    // The contribution is held twice, as the player's own figure and in his entry of the member
    // list, and both must move.
    EXPECT_EQ(GuildManger::getInstence()->gx, 10);
    EXPECT_EQ(GuildManger::getInstence()->findMember(profile().nUserId)->gx, 10);
    const TaskInfo& rollCall = *TaskManager::getInstence()->findTaskInfo(kRollCall);
    EXPECT_EQ(rollCall.status, kTaskComplete) << isChairman;
    EXPECT_EQ(rollCall.finish, TaskManager::getInstence()->getTaskConfig(kRollCall)->param) << "one sign-in, the whole task";
    // The button is dimmed but still takes taps: the second one brings up a dialog and sends no
    // request.
    EXPECT_FALSE(widget("Button_qiandao")->isBright());
    if (isChairman) shot("guild-signin");
    tap("Button_close", window<RewardAlert>());
    forgetSent();
    tap("Button_qiandao");
    EXPECT_EQ(dialogText(), lang("guild_signin_yet"));
    EXPECT_THAT(sent(), Not(Contains(game_cmd::CGuildSignin)));
    confirm();
    expectFreshLoginAgrees();
    // Opening the guild after the new login loads its data again, so the sign-in is shown to come
    // from the server.
    tapBuilding("Panel_gh");
    EXPECT_TRUE(GuildManger::getInstence()->isSignin);
  }
}

TEST_F(GuildWindow, AMemberWhoLeavesComesBackToALiveTown) {
  start(inGuild(kBotGuild));
  RemoveMainLayer();
  restoreMainLayer(false);  // as a battle in the default display mode leaves it
  // Opens the guild without a tap on the town; the window appears some frames later, hence the
  // wait below.
  openFeature(Feature::Guild);
  ASSERT_TRUE(advanceUntil([this] { return isOpen<GuildLayer>(); }));
  ASSERT_EQ(rows<MemberSelfCell>().size(), 1u);
  EXPECT_EQ(rows<MemberMasterCell>().size(), 1u);
  tap("Button_quit", rows<MemberSelfCell>()[0]);
  EXPECT_EQ(dialogText(), lang("guild_exit_msg"));
  // Leaving must clear the membership in the client and in the sandbox alike.
  confirm();
  EXPECT_FALSE(isOpen<GuildLayer>());
  EXPECT_EQ(profile().nGuid, 0);
  EXPECT_EQ(stored(kAccount).info().guild_id(), 0);
  tapBuilding("Panel_gh");  // the town answers
  EXPECT_FALSE(isOpen<GuildLayer>());
  expectFreshLoginAgrees();
}

TEST_F(GuildWindow, OnlyAChairmanAloneDisbandsAndAFreshLoginFindsNoGuild) {
  startWithOther(chairman(), inGuild(kFounded));
  openGuild();
  forgetSent();
  // With a member left, the client refuses by itself and sends nothing.
  tap("Button_jiesan");
  EXPECT_EQ(dialogText(), lang("cannot_break_guild"));
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CDistroyGuild)));
  confirm();
  // Once the last member is sent away, the same button asks for confirmation and then disbands the
  // guild.
  tap("Button_kick", rows<MemberNormalMasterCell>()[0]);
  confirm();
  tap("Button_jiesan");
  EXPECT_EQ(dialogText(), lang("break_guild_conform"));
  confirm();
  EXPECT_FALSE(isOpen<GuildLayer>());
  EXPECT_EQ(dialogText(), lang("break_guild_success"));
  EXPECT_FALSE(stored(kAccount).has_chaired());
  confirm();
  expectFreshLoginAgrees();
}

TEST_F(GuildWindow, AMemberTakesTheChairOfAChairmanWhoHasStayedAway) {
  // The roles are swapped: the other account holds the guild's record and the client under test is
  // the member.
  startWithOther(inGuild(kFounded), chairman());
  openGuild();
  tap("Button_jieguan");
  EXPECT_EQ(dialogText(), lang("task_guild_fail")) << "the chairman was here today";
  confirm();
  // Setting the chairman's stored day back by three makes him absent; the changed copy has to be
  // stored again before the sandbox sees it.
  sandbox::Player away = stored(kOther);
  away.set_day(away.day() - 3);
  server().store(kOther, away);
  tap("Button_jieguan");
  EXPECT_EQ(GuildManger::getInstence()->gMaster.id, profile().nUserId);
  EXPECT_TRUE(canTap("Button_jiesan"));
  // The former chairman stays in the guild and now appears as an ordinary member in the new
  // chairman's view.
  EXPECT_EQ(rows<MemberNormalMasterCell>().size(), 1u);
  EXPECT_TRUE(stored(kAccount).has_chaired());
  expectFreshLoginAgrees();
}

class ApplicantWaiting : public GuildWindow {
protected:
  /// The player waits in the join window while the other, the chairman, answers from his own client.
  void answeredBy(bool isAccepted) {
    // Returns once the client has reacted to either answer. The caller must then check which
    // window is open, because the wait accepts both.
    startWithOther(appliedTo(kFounded), chairman());
    tapBuilding("Panel_gh");
    ASSERT_TRUE(isOpen<GuildJoinCreateLayer>());
    ASSERT_TRUE(widget("Panel_1"));
    pro_guild::CDealJoinRequest deal;
    deal.set_player_id(profile().nUserId);
    deal.set_is_accept(isAccepted);
    // The answer goes over the chairman's socket, so the waiting client gets no tap and has to
    // learn of it by itself.
    ASSERT_EQ(otherOnline().ask<pro_guild::SDealJoinRequest>(game_cmd::CDealJoinRequest, deal).ret(), 0);
    // A finished reaction means no request is under way and either the guild window is open or the
    // join window has lost its pending panel.
    ASSERT_TRUE(advanceUntil(
        [this] { return !isWaiting() && (isOpen<GuildLayer>() || (isOpen<GuildJoinCreateLayer>() && !widget("Panel_1"))); }));
  }
};

TEST_F(ApplicantWaiting, AnAcceptedApplicantsJoinWindowGivesWayToTheGuild) {
  answeredBy(true);
  EXPECT_TRUE(isOpen<GuildLayer>());
  EXPECT_FALSE(isOpen<GuildJoinCreateLayer>());
  EXPECT_TRUE(GuildManger::getInstence()->hasGuild);
  EXPECT_EQ(profile().nGuid, kFounded);
  EXPECT_EQ(textOf("Label_mingcheng"), "Sunrise");
  expectFreshLoginAgrees();
}

TEST_F(ApplicantWaiting, ARefusedApplicantIsShownTheGuildsAgain) {
  answeredBy(false);
  ASSERT_TRUE(isOpen<GuildJoinCreateLayer>());
  EXPECT_FALSE(isOpen<GuildLayer>());
  EXPECT_TRUE(isShown(widget("Image_zi")));
  // The list of guilds may arrive after the pending panel has gone, so it is waited for.
  EXPECT_TRUE(advanceUntil([this] { return !all<GuildInfoCell>(widget("ScrollView_16")).empty(); }));
}

TEST_F(GuildWindow, ASecondGuildInfoRefreshesTheOpenWindow) {
  startWithOther(chairman(), inGuild(kFounded));
  openGuild();
  ASSERT_EQ(rows<MemberNormalMasterCell>().size(), 1u);
  // The member leaves over his own socket while the chairman's window is open and still lists him.
  ASSERT_EQ(otherOnline().ask<pro_guild::SQuitGuild>(game_cmd::CQuitGuild, pro_guild::CQuitGuild{}).ret(), 0);
  // The second opening must rebuild the member rows and the count in the window that is already
  // there.
  openFeature(Feature::Guild);  // as a script may, with the window open
  frame(3);
  EXPECT_TRUE(rows<MemberNormalMasterCell>().empty());
  EXPECT_EQ(textOf("AtlasLabel_num1"), "1");
}

/// What each role may not do, asked of the sandbox directly, as a tampered client would.
TEST_F(GuildWindow, TheSandboxRefusesAMemberAndAStrangerTheChairmansActions) {
  startWithOther(chairman(), inGuild(kFounded));
  Caller& member = otherOnline();
  pro_guild::CKickMember kick;
  // The requests name real players, the chairman or the member himself, so that the refusal comes
  // from the sender's role and not from an unknown target.
  kick.set_player_id(profile().nUserId);
  pro_guild::CChangeNotice notice;
  notice.set_new_notice("Taken over!");
  pro_guild::CShiftChairman shift;
  shift.set_player_id(otherId);
  pro_guild::CDealJoinRequest deal;
  deal.set_player_id(profile().nUserId);
  deal.set_is_accept(true);
  EXPECT_EQ(member.ask<pro_guild::SKickMember>(game_cmd::CKickMember, kick).ret(), err_msg::NOT_CHAIRMAN);
  EXPECT_EQ(member.ask<pro_guild::SChangeNotice>(game_cmd::CChangeNotice, notice).ret(), err_msg::NOT_CHAIRMAN);
  EXPECT_EQ(member.ask<pro_guild::SShiftChairman>(game_cmd::CShiftChairman, shift).ret(), err_msg::NOT_CHAIRMAN);
  EXPECT_EQ(member.ask<pro_guild::SDealJoinRequest>(game_cmd::CDealJoinRequest, deal).ret(), err_msg::NOT_CHAIRMAN);
  EXPECT_EQ(member.ask<pro_guild::SDistroyGuild>(game_cmd::CDistroyGuild, pro_guild::CDistroyGuild{}).ret(),
            err_msg::NOT_CHAIRMAN);
  // This request is open to members, so it fails with INVALID_REQ, not with NOT_CHAIRMAN.
  EXPECT_EQ(member.ask<pro_guild::SReplaceChairman>(game_cmd::CReplaceChairman, pro_guild::CReplaceChairman{}).ret(),
            err_msg::INVALID_REQ)
      << "the chairman is online";
  // After the refusals the chairman still has his guild, his chair and the old notice.
  EXPECT_EQ(stored(kAccount).info().guild_id(), kFounded);
  EXPECT_TRUE(stored(kAccount).has_chaired());
  EXPECT_EQ(stored(kAccount).chaired().notice(), "Welcome!");

  // Once he has left, he is a stranger, who may not write the notice or sign in either.
  ASSERT_EQ(member.ask<pro_guild::SQuitGuild>(game_cmd::CQuitGuild, pro_guild::CQuitGuild{}).ret(), 0);
  // A stranger gets the same answer as a member for the notice, but a different one for signing
  // in, which needs a membership and not the chair.
  EXPECT_EQ(member.ask<pro_guild::SChangeNotice>(game_cmd::CChangeNotice, notice).ret(), err_msg::NOT_CHAIRMAN);
  EXPECT_EQ(member.ask<pro_guild::SGuildSignin>(game_cmd::CGuildSignin, pro_guild::CGuildSignin{}).ret(), err_msg::NOT_IN_GUILD);
  EXPECT_EQ(stored(kAccount).chaired().notice(), "Welcome!");
}

TEST_F(GuildWindow, TheSandboxRefusesTheChairmanWhatOnlyAMemberOrAnotherMayDo) {
  startWithOther(inGuild(kFounded), chairman());
  Caller& chair = otherOnline();
  // Fills in the player id of a fresh request of whatever type is passed, so a request can be
  // built inside the call that sends it.
  const auto about = []<class Request>(Request request, int playerId) {
    request.set_player_id(playerId);
    return request;
  };
  // Stands for a player outside the guild.
  constexpr int kStranger = 424242;
  EXPECT_EQ(chair.ask<pro_guild::SQuitGuild>(game_cmd::CQuitGuild, pro_guild::CQuitGuild{}).ret(), err_msg::CHAIRMAN_CANT_QUIT);
  EXPECT_EQ(chair.ask<pro_guild::SKickMember>(game_cmd::CKickMember, about(pro_guild::CKickMember{}, kStranger)).ret(),
            err_msg::TARGET_NOT_IN_GUILD);
  EXPECT_EQ(chair.ask<pro_guild::SKickMember>(game_cmd::CKickMember, about(pro_guild::CKickMember{}, otherId)).ret(),
            err_msg::TARGET_NOT_IN_GUILD)
      << "not himself";
  EXPECT_EQ(chair.ask<pro_guild::SShiftChairman>(game_cmd::CShiftChairman, about(pro_guild::CShiftChairman{}, kStranger)).ret(),
            err_msg::TARGET_NOT_IN_GUILD);
  EXPECT_EQ(chair.ask<pro_guild::SReplaceChairman>(game_cmd::CReplaceChairman, pro_guild::CReplaceChairman{}).ret(),
            err_msg::CANT_OP_SELF);
  EXPECT_EQ(chair.ask<pro_guild::SDistroyGuild>(game_cmd::CDistroyGuild, pro_guild::CDistroyGuild{}).ret(), err_msg::INVALID_REQ)
      << "a member is left";
  // The target is already a member and has not applied, so there is no application to accept.
  pro_guild::CDealJoinRequest deal = about(pro_guild::CDealJoinRequest{}, profile().nUserId);
  deal.set_is_accept(true);
  EXPECT_EQ(chair.ask<pro_guild::SDealJoinRequest>(game_cmd::CDealJoinRequest, deal).ret(), err_msg::JOIN_REQ_INVALID)
      << "no application";
  EXPECT_EQ(stored(kAccount).info().guild_id(), kFounded);
  EXPECT_TRUE(stored(kOther).has_chaired());
}

TEST_F(GuildWindow, ABossFoughtByPlayScoresForThePlayerAndTheGuildAndLeavingAfterwardsKeepsTheTownLive) {
  start(inGuild(kBotGuild));
  openGuild();
  tap("Button_3");
  ASSERT_TRUE(isOpen<CCGuildBossLayer>());
  EXPECT_EQ(textOf("Label_ruchang"), "3");
  // Both ranks show a question mark here, before the ranking windows have been opened.
  EXPECT_EQ(textOf("Label_geren"), "?");
  EXPECT_EQ(textOf("Label_gonghui"), "?");
  EXPECT_EQ(window<CCGuildBossLayer>()->m_scoreMax, 300);
  {
    // The fights left stand in the column of the other numbers, clear of the words that name them.
    const auto box = [this](const char* name) {
      const Node* node = widget(name);
      return node->toWorld().apply(node->localBounds());
    };
    // The personal score sets the column, and the left edges of the other three values must match
    // it.
    const float column = box("AtlasLabel_gerenjifen").minX();
    for (const char* value : {"AtlasLabel_dengji", "AtlasLabel_gonghuijifen", "Label_ruchang"})
      EXPECT_FLOAT_EQ(box(value).minX(), column) << value;
    for (const Label* label : all<Label>(widget("Image_diban"))) {
      const Rect words = label->toWorld().apply(label->localBounds());
      // Labels without a name are taken to be the captions; the named ones are skipped, or the
      // value would be found to overlap itself.
      if (label->getName().empty() && !words.intersection(box("Label_ruchang")).isEmpty()) {
        ADD_FAILURE() << "\"" << label->getStringValue() << "\" runs into the fights left";
      }
    }
  }
  shot("guild-boss");

  tap("Button_zhandou");
  ASSERT_NE(runningBattle(), nullptr);
  // The guild window is hidden during the battle but still exists, so it can come back afterwards.
  EXPECT_FALSE(isShown(window<GuildLayer>()));
  advance(8.8);
  shot("guild-boss-battle");  // the boss among the pets that fight it
  playBattle(*this);
  // The result widget shows that the battle is over; the scores are read after it has appeared.
  ASSERT_TRUE(advanceUntil([this] { return widget("AtlasLabel_shanghai") != nullptr; }));
  advance(3);
  const sandbox::Player fought = stored(kAccount);
  EXPECT_GT(fought.boss_score(), 0) << "the sandbox found damage when it fought the battle again";
  EXPECT_EQ(GuildManger::getInstence()->myInfo.nMyScore, fought.boss_score());
  // Nobody else has scored for this guild, so its total equals the player's score.
  EXPECT_EQ(GuildManger::getInstence()->ginfo.GuildScore, fought.boss_score());
  // One of the three fights is used up.
  EXPECT_EQ(GuildManger::getInstence()->myInfo.nFight_boss_times, 2);
  EXPECT_NE(textOf("AtlasLabel_shanghai"), "0");
  shot("guild-boss-result");

  tap("Button_queding");
  ASSERT_TRUE(isOpen<CCGuildBossLayer>());
  EXPECT_EQ(textOf("AtlasLabel_gerenjifen"), std::to_string(fought.boss_score()));
  EXPECT_EQ(textOf("Label_ruchang"), "2");
  // The boss window is closed first, since the quit button belongs to the guild window beneath it.
  tap("Button_guanbi", window<CCGuildBossLayer>());
  tap("Button_quit", rows<MemberSelfCell>()[0]);
  confirm();
  EXPECT_FALSE(isOpen<GuildLayer>());
  tapBuilding("Panel_gh");  // the town that the battle rebuilt answers
  EXPECT_TRUE(isOpen<GuildJoinCreateLayer>());
  expectFreshLoginAgrees();
}

TEST_F(GuildWindow, ARefusedBossReportStoresNothingAndLeadsBackToTheGuildWindow) {
  start(inGuild(kBotGuild));
  openGuild();
  tap("Button_3");
  tap("Button_zhandou");
  ASSERT_NE(runningBattle(), nullptr);
  // Set after the battle has begun, so that the start succeeds and only the closing report is
  // refused.
  server().refuse(game_cmd::CFinishFightBoss, err_msg::FAILUE);
  watchBattle(*this);
  ASSERT_TRUE(advanceUntil([this] { return runningBattle() == nullptr; }));
  EXPECT_TRUE(isOpen<GuildLayer>());
  EXPECT_TRUE(isOpen<CCGuildBossLayer>());
  EXPECT_EQ(GuildManger::getInstence()->myInfo.nMyScore, 0);
  // The refused report costs no fight, so the count remains at 3.
  EXPECT_EQ(GuildManger::getInstence()->myInfo.nFight_boss_times, 3);
}

TEST_F(GuildWindow, WithoutFightsLeftTheBossIsNotAskedFor) {
  start(inGuild(kBotGuild));
  openGuild();
  // Changed in the client alone, so the dialog and the unsent request show that the client makes
  // this check itself.
  GuildManger::getInstence()->myInfo.nFight_boss_times = 0;
  tap("Button_3");
  forgetSent();
  tap("Button_zhandou");
  EXPECT_EQ(dialogText(), lang("thanksgiving_count_not_enouth"));
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CBeginFightBoss)));
}

// Stores a score as if the player had already fought, which spares the ranking and reward tests a
// battle.
PlayerSetup withBossScore(const PlayerSetup& setup, int score) {
  return setup.with([score](sandbox::Player& player) { player.set_boss_score(score); });
}

TEST_F(GuildWindow, TheBossRankingsPlaceThePlayerAmongTheMembersAndTheGuildAmongTheGuilds) {
  startWithOther(withBossScore(chairman(), 200), withBossScore(inGuild(kFounded), 500));
  openGuild();
  tap("Button_3");
  // The guild's score is the sum over its members: 200 + 500 = 700.
  EXPECT_EQ(textOf("AtlasLabel_gonghuijifen"), "700");
  tap("Button_geren");
  ASSERT_TRUE(isOpen<CCGuildIntegralRankLayer>());
  const auto members = all<CCGuildIntegralRankImage>();
  ASSERT_EQ(members.size(), 2u);
  EXPECT_THAT(texts(members[0]), IsSupersetOf({"1", kOther, "500"}));
  // The higher y stands further up, so the first row found is the top one.
  EXPECT_GT(members[0]->getPositionY(), members[1]->getPositionY());
  expectRowsHoldTheirTexts<CCGuildIntegralRankImage>();
  shot("guild-boss-member-ranking");
  tapAt({20, 20});  // beside the list
  EXPECT_FALSE(isOpen<CCGuildIntegralRankLayer>());
  // Opening the ranking has filled in the own rank: 200 points are second to Wren's 500.
  EXPECT_EQ(textOf("Label_geren"), "2");

  tap("Button_gonghui");
  ASSERT_TRUE(isOpen<CCGuildPKRankLayer>());
  const auto guilds = all<CCGuildPKRankImage>();
  ASSERT_EQ(guilds.size(), 5u);  // the four bot guilds and the player's
  // Index 3 is the fourth place, which the boss window must repeat as "4" once the list is closed.
  EXPECT_THAT(texts(guilds[3]), Contains(lang("string_Guild", "Sunrise")));
  expectRowsHoldTheirTexts<CCGuildPKRankImage>();
  shot("guild-boss-guild-ranking");
  tapAt({20, 20});
  EXPECT_EQ(textOf("Label_gonghui"), "4");
}

TEST_F(GuildWindow, TheChairmanChoosesTheNextBossLevelAndARefusalPutsTheFormerChoiceBack) {
  // The guild's level limits the choice: at level 3 the list offers row 3 and no row 4.
  start(chairman().with([](sandbox::Player& player) { player.mutable_chaired()->set_level(3); }));
  openGuild();
  tap("Button_3");
  tap("Button_dengji");
  auto* choice = window<CCGuildSeleBossLvLayer>();
  ASSERT_TRUE(choice);
  // The rows are found by their level number inside the scroll view, not by a name.
  const auto levelRow = [&](int level) { return widget(level, widget("ScrollView_huadong")); };
  ASSERT_TRUE(levelRow(3));
  EXPECT_FALSE(levelRow(4));
  EXPECT_EQ(choice->selectedLevel(), 1);
  tap(levelRow(3));
  EXPECT_EQ(choice->selectedLevel(), 3);
  shot("guild-boss-level");
  tap("Button_queding");
  EXPECT_FALSE(isOpen<CCGuildSeleBossLvLayer>());
  EXPECT_EQ(lastSent<pro_guild::CSetGuildBossLevel>(game_cmd::CSetGuildBossLevel)->boss_level(), 3);
  EXPECT_EQ(GuildManger::getInstence()->ginfo.next_boss_level, 3);
  EXPECT_EQ(stored(kAccount).chaired().next_boss_level(), 3);

  // From here the sandbox refuses this command until behave() is called. The client has to return
  // to level 3 when its choice of 2 is turned down.
  server().refuse(game_cmd::CSetGuildBossLevel, err_msg::INVALID_REQ);
  tap("Button_dengji");
  tap(levelRow(2));
  tap("Button_queding");
  EXPECT_EQ(GuildManger::getInstence()->ginfo.next_boss_level, 3) << "the refused choice is not kept";
  server().behave();
  tap("Button_dengji");
  forgetSent();
  // Confirming without another choice selects level 3 again, which is already set, so no request
  // goes out.
  tap("Button_queding");
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CSetGuildBossLevel))) << "the level that is already next";
  expectFreshLoginAgrees();
}

TEST_F(GuildWindow, AMemberMayNotChooseTheBossLevel) {
  start(inGuild(kBotGuild));
  openGuild();
  tap("Button_3");
  tap("Button_dengji");
  // A member gets a dialog in place of the level list.
  EXPECT_EQ(dialogText(), lang("Guild_BOSS_UpgradeLV"));
  EXPECT_FALSE(isOpen<CCGuildSeleBossLvLayer>());
}

TEST_F(GuildWindow, ABossRewardThatTheScoreReachesIsFetchedOnceAndItsCoinsAreTheServersTotals) {
  // boss_rewards is a set of bits in which reward n has bit n - 1: the value 1 marks the first as
  // fetched, and fetching the second gives 1 + 2 = 3.
  start(withBossScore(inGuild(kBotGuild), 300).withGold(1000).with([](sandbox::Player& player) {
    player.set_boss_rewards(1);  // the first is fetched
  }));
  openGuild();
  tap("Button_3");
  tap("Button_jiangli");
  ASSERT_TRUE(isOpen<CCGuildPKRewardLayer>());
  const auto rewardRow = [this](int rewardId) { return widget(rewardId, widget("ScrollView_2")); };
  // A reward already fetched has no row, while those still out of reach are listed.
  EXPECT_FALSE(rewardRow(1));
  ASSERT_TRUE(rewardRow(2));
  ASSERT_TRUE(rewardRow(4));
  shot("guild-boss-rewards");

  forgetSent();
  tap(rewardRow(3));  // 600 is out of reach
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CFetchGuildReward)));
  tap(rewardRow(2));  // exactly reached
  ASSERT_TRUE(isOpen<RewardAlert>());
  // The reward adds 10000 to the 1000 coins given at the start.
  EXPECT_EQ(profile().nGameCoin, 1000 + 10000);
  EXPECT_EQ(profile().nBlackCoin, stored(kAccount).info().pet_coin());
  EXPECT_EQ(GuildManger::getInstence()->myInfo.nGet_reward, 3);
  EXPECT_EQ(stored(kAccount).boss_rewards(), 3);
  tap("Button_close", window<RewardAlert>());
  // The fetched reward leaves the open list and the third stays, still unfetched.
  EXPECT_FALSE(rewardRow(2));
  EXPECT_TRUE(rewardRow(3));
  expectFreshLoginAgrees();
}

}  // namespace
