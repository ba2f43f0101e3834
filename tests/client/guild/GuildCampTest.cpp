/*
 * Checks the choice of a camp from the tap through the confirm dialog and the server's answer to
 * the camp in the profile. openChoice puts a player without a camp before the window. Its mode
 * decides what follows a successful choice: 1 leads to the camp battle, 0 to the guild. The later
 * tests make the server refuse, lose or replace its answer.
 */
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "guild/GuildCampLayer.h"
#include "guild/GuildJoinCreateLayer.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "tests/harness/game/GameTest.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"

using namespace testing;

namespace {

class GuildCamp : public GameTest {
protected:
  /// A player whom the camp-change item has just left without a camp.
  void openChoice(int mode) {
    start(veteran().with([](sandbox::Player& player) { player.mutable_info()->set_camp(0); }));
    addWindow(GuildCampLayer::create(mode), 10);
    advance(0.4);
    ASSERT_TRUE(isOpen<GuildCampLayer>());
    // Clears the requests of the login, so that sent() lists only what the choice causes.
    forgetSent();
  }
};

TEST_F(GuildCamp, EachChoiceIsConfirmedAndACancelSendsNothing) {
  openChoice(1);
  tap("Button_r");
  EXPECT_EQ(dialogText(), lang("Choose_camp_1"));
  cancel();
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CChooseCamp)));
  EXPECT_TRUE(isOpen<GuildCampLayer>());
  tap("Button_g");
  shot("camp-choice-confirm");
  confirm();
  EXPECT_EQ(lastSent<pro_guild::CChooseCamp>(game_cmd::CChooseCamp)->camp(), 2);
  EXPECT_THAT(sent(), Contains(game_cmd::CGetTeamFight)) << "the item leads on to the camp battle";
  EXPECT_FALSE(isOpen<GuildCampLayer>());
  EXPECT_EQ(profile().nCamp, 2);
  expectFreshLoginAgrees();
}

TEST_F(GuildCamp, ARandomChoiceKeepsTheCampThatTheServerPicked) {
  openChoice(0);
  tap("Button_suiji");
  confirm();
  // The request carries 3 for a random choice, which is no camp itself; the server settles on 1 or
  // 2, and the client must take that value over.
  EXPECT_EQ(lastSent<pro_guild::CChooseCamp>(game_cmd::CChooseCamp)->camp(), 3);
  const int granted = server().player(kAccount).info().camp();
  EXPECT_THAT(granted, AnyOf(1, 2));
  EXPECT_EQ(profile().nCamp, granted);
  EXPECT_THAT(sent(), Contains(game_cmd::CGuildInfo));
  EXPECT_TRUE(isOpen<GuildJoinCreateLayer>()) << "a player without a guild goes on to the join window";
  expectFreshLoginAgrees();
}

TEST_F(GuildCamp, AChoiceWhoseAnswerWasLostIsAcceptedWhenMadeAgain) {
  constexpr double kLongestWaitSeconds = 40;
  openChoice(1);
  tap("Button_g");
  // The order matters: the answer is held back before the confirm, so the server carries out the
  // choice, and the drop then loses the answer. Only after that does the server work normally
  // again.
  server().delay();
  confirm();
  server().drop();
  server().behave();
  ASSERT_EQ(server().player(kAccount).info().camp(), 2) << "the server carried out the first choice";
  const auto isOffered = [&] { return !isWaiting() && dialogText() == lang("net_err_reconnect"); };
  ASSERT_TRUE(advanceUntil(isOffered, kLongestWaitSeconds));
  advance(kSettleSeconds);
  confirm();
  ASSERT_TRUE(advanceUntil([&] { return !isWaiting(); }, kLongestWaitSeconds));
  ASSERT_TRUE(isOpen<GuildCampLayer>()) << "the window closes only on an answer";

  // The second choice differs from the first on purpose. The server keeps camp 2, and the client
  // must show that and not the button just tapped.
  tap("Button_r");
  confirm();
  EXPECT_FALSE(isOpen<GuildCampLayer>());
  EXPECT_EQ(profile().nCamp, 2) << "the camp that the lost answer gave";
  expectFreshLoginAgrees();
}

TEST_F(GuildCamp, ARefusalSaysNothingAndADiamondTotalIsTaken) {
  openChoice(1);
  server().refuse(game_cmd::CChooseCamp, 1);
  tap("Button_r");
  confirm();
  EXPECT_TRUE(isOpen<GuildCampLayer>());
  EXPECT_FALSE(isOpen<UIDialogLayer>());
  EXPECT_EQ(profile().nCamp, 0);
  server().behave();

  pro_guild::SChooseCamp granted;
  granted.set_ret(0);
  granted.set_camp(1);
  granted.set_diamond(0);
  tap("Button_r");
  // The server must not answer this request itself, or its reply would compete with the handmade
  // one.
  server().ignore(game_cmd::CChooseCamp);
  confirm();
  server().push(game_cmd::SChooseCamp, granted);
  frame(3);
  // The reply's diamond value is a new total and not a price: 0 empties the purse, where
  // subtracting 0 would have left it unchanged.
  EXPECT_EQ(profile().nRMBCoin, 0);
  EXPECT_EQ(profile().nCamp, 1);
}

}  // namespace
