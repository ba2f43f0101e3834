/*
 * Tests a special dungeon activity whose attempts are counted by the server, for battles and swept
 * rounds alike. The panel shows the attempts left and the energy cost, and its button refuses at
 * once or starts the battle. The tests set the used attempts in the sandbox's stored player,
 * reopen the hall so that the panel asks for them again, and compare label, messages and stored
 * player. Some requests are sent past the panel to check the server's own limit. spendAttempts
 * needs an open panel, because the count belongs to the run which that panel shows.
 */
#include <utility>

#include "activity/ActivityLayer.h"
#include "activity/ActivitySPFB.h"
#include "battle_view/CCGamePKLayer.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/Language.h"
#include "net/msg/tollgate.pb.h"
#include "stages/CCFBLayer.h"
#include "stages/CCFBSweepLayer.h"
#include "stages/StageChecks.h"
#include "tests/client/activity/HallTaps.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"
#include "ui/UIDialogLayer.h"

namespace {

using testing::Contains;
using testing::Not;

/// The sample calendar's special dungeon runs all week: three attempts at the chapter's last stage, six energy each.
constexpr const char* kName = "Bramble Challenge";
// Stage, attempts and energy repeat the sandbox's definition of the activity and have to change
// together with it.
constexpr int kStage = 10016;
constexpr int kAttempts = 3;
constexpr int kCost = 6;

class SpecialDungeon : public GameTest {
protected:
  ActivitySPFB* openPanel() {
    openActivityHall(*this);
    return selectActivity<ActivitySPFB>(*this, kName);
  }
  void closeHall() {
    tap("Button_close", window<ActivityLayer>());
    frame(2);
  }
  std::string countText(int left) const { return lang("activity_spfb_count_str", left, kAttempts); }
  // Returns a copy of the stored player as it is now. Changes to it reach the server only through
  // store, and a copy kept in a variable does not follow later events.
  sandbox::Player onServer() { return server().player(kAccount); }
  /// The attempts of the run that the panel shows, as the server has counted them.
  void spendAttempts(const ActivitySPFB& panel, int used) {
    sandbox::Player player = onServer();
    player.set_dungeon_run(panel.getBaseInfo().begin);
    player.set_dungeon_attempts(used);
    server().store(kAccount, player);
  }
};

TEST_F(SpecialDungeon, AnAttemptStartsTheBattleClosesTheHallAndIsCountedByTheServer) {
  start(veteran().withEnergy(kCost));
  ActivitySPFB* panel = openPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->stageId(), kStage);
  EXPECT_EQ(panel->energyCost(), kCost);
  EXPECT_EQ(panel->countLabel()->getStringValue(), countText(kAttempts));
  EXPECT_EQ(panel->energyLabel()->getStringValue(), lang("activity_spfb_tl_cost", kCost));
  shot("activity-special-dungeon");

  // Exactly the energy of one attempt is enough.
  forgetSent();
  tap(panel->goButton());
  // Checked before any waiting: the hall closes with the tap, not when the battle begins.
  EXPECT_FALSE(isOpen<ActivityLayer>());
  ASSERT_TRUE(advanceUntil([] { return runningBattle() != nullptr; }));
  const auto begun = lastSent<pro_tollgate::CBeginTollgate>(game_cmd::CBeginTollgate);
  ASSERT_TRUE(begun);
  EXPECT_EQ(begun->tollgate_id(), kStage);
  // The attempt is counted once the battle has begun, whatever its outcome.
  EXPECT_EQ(onServer().dungeon_attempts(), 1);
  EXPECT_EQ(profile().nTL, 0);

  playBattle(*this);
  ASSERT_TRUE(advanceUntil([this] { return canTap("Button_TuiChu"); }));
  tap("Button_TuiChu");
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting() && canTap("Button_huodong"); }));
  advance(kSettleSeconds);
  // Dialogs that came up on the way back would cover the activity button, so they go before the
  // hall is opened again.
  for (UIDialogLayer* dialog : all<UIDialogLayer>()) dialog->removeFromParent();

  panel = openPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->countLabel()->getStringValue(), countText(kAttempts - 1)) << "the next opening asks the server again";
  closeHall();
  expectFreshLoginAgrees();
}

TEST_F(SpecialDungeon, NoAttemptLeftOrTooLittleEnergyIsRefusedWithNothingSent) {
  struct Case {
    int used;
    int energy;
    const char* text;
  };
  bool started = false;
  // Each case breaks one condition only: all 3 attempts used with plenty of energy, or no attempt
  // used with 5 energy where 6 are needed.
  for (const Case& refused : {Case{kAttempts, 60, "activity_spfb_limit_count"}, Case{0, kCost - 1, "no_energy"}}) {
    SCOPED_TRACE(refused.text);
    // exchange returns the old value, so the first round skips quit and the later one leaves the
    // running game before it logs in again.
    if (std::exchange(started, true)) quit();
    start(veteran().withEnergy(refused.energy));
    ActivitySPFB* panel = openPanel();
    ASSERT_TRUE(panel);
    spendAttempts(*panel, refused.used);
    closeHall();
    panel = openPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->usedCount(), refused.used);
    EXPECT_EQ(panel->countLabel()->getStringValue(), countText(kAttempts - refused.used));

    forgetSent();
    // The button stays open to touch in both cases, and a dialog gives the reason; the hall
    // remains open behind it.
    tap(panel->goButton());
    EXPECT_EQ(dialogText(), lang(refused.text));
    EXPECT_THAT(sent(), Not(Contains(game_cmd::CBeginTollgate)));
    EXPECT_TRUE(isOpen<ActivityLayer>());
    confirm();
    closeHall();
    expectFreshLoginAgrees();
  }
}

TEST_F(SpecialDungeon, TheServerRefusesTheStagePastItsAttemptsWhateverTheClientSends) {
  start(veteran().withEnergy(60));
  ActivitySPFB* panel = openPanel();
  ASSERT_TRUE(panel);
  spendAttempts(*panel, kAttempts);
  closeHall();

  // Sends the request without going through the panel, which would have refused it on the client.
  sendBeginStage(kStage);
  EXPECT_TRUE(advanceUntil([this] { return !isWaiting(); }));
  advance(kSettleSeconds);
  EXPECT_EQ(runningBattle(), nullptr);
  EXPECT_EQ(onServer().dungeon_attempts(), kAttempts);
  EXPECT_EQ(onServer().info().energy(), 60) << "a refused attempt costs nothing";

  // Fought only after the energy check above, since this battle is allowed to start and might
  // change the energy.
  constexpr int kOtherStage = 10013;  // one that may be fought again
  CGlodalTollgate::GetInstance()->SetTollgateId(kOtherStage);
  sendBeginStage(kOtherStage);
  ASSERT_TRUE(advanceUntil([] { return runningBattle() != nullptr; })) << "another stage is not limited";
  EXPECT_EQ(onServer().dungeon_attempts(), kAttempts);
}

/// The server cannot tell the panel's entry from the stage map's, and a sweep is a way of fighting the stage too: during the
/// activity every entry and every swept round is one of its attempts.
TEST_F(SpecialDungeon, EachSweptRoundIsAnAttemptAndNoSweepGoesPastTheAllowance) {
  start(veteran().withEnergy(60));
  ActivitySPFB* panel = openPanel();
  ASSERT_TRUE(panel);
  spendAttempts(*panel, 1);
  closeHall();
  ASSERT_EQ(OpenFB(kStage, 0), 1);
  advance(kSettleSeconds);

  // Both kinds of sweep are really sent, so a refusal comes from the server and not from the
  // client. Only a granted sweep has a result window to leave. An ASSERT that fails in here ends
  // the lambda and not the test.
  const auto sweepOnce = [this](bool isSwept) {
    forgetSent();
    tap("Button_shaodang");
    ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }));
    ASSERT_THAT(sent(), Contains(game_cmd::CSweepTollgate));
    if (isSwept) {
      ASSERT_TRUE(advanceUntil([this] { return canTap("Button_tuichu"); }));
      tap("Button_tuichu");
    }
    advance(kSettleSeconds);
    EXPECT_FALSE(isOpen<CCFBSweepLayer>());
    for (UIDialogLayer* dialog : all<UIDialogLayer>()) dialog->removeFromParent();
  };
  sweepOnce(true);
  EXPECT_EQ(onServer().dungeon_attempts(), 2);

  // Ten rounds do not fit in the one attempt left, so none is swept and nothing is spent.
  const sandbox::Player before = onServer();
  // The request is refused as a whole: with 2 of 3 attempts used, not even the one round that
  // would fit is swept.
  sendSweep(kStage, 10);
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }));
  EXPECT_EQ(onServer().dungeon_attempts(), 2);
  EXPECT_EQ(onServer().info().energy(), before.info().energy());
  EXPECT_EQ(onServer().progress().sweep_times(), before.progress().sweep_times());

  // sweepOnce begins with a tap on the stage window, which a dialog left by the refusal would
  // cover.
  for (UIDialogLayer* dialog : all<UIDialogLayer>()) dialog->removeFromParent();
  sweepOnce(true);
  EXPECT_EQ(onServer().dungeon_attempts(), kAttempts);
  const int energy = onServer().info().energy();
  sweepOnce(false);
  EXPECT_EQ(onServer().dungeon_attempts(), kAttempts) << "a sweep past the allowance is refused";
  EXPECT_EQ(onServer().info().energy(), energy);
  // The client must not take off energy for the refused sweep either, so its figure still equals
  // the server's.
  EXPECT_EQ(profile().nTL, energy);
  expectFreshLoginAgrees();
}

TEST_F(SpecialDungeon, TheCountShowsTheWholeAllowanceUntilTheServerAnswers) {
  start(veteran());
  ActivitySPFB* panel = openPanel();
  ASSERT_TRUE(panel);
  spendAttempts(*panel, 2);
  // Copied out because the panel, and with it the reference to its data, goes away when the hall
  // closes.
  const ActivityBaseInfo info = panel->getBaseInfo();
  closeHall();

  ActivitySPFB* again = ActivitySPFB::create();
  scene()->addChild(again);
  again->loadJson("ClientActivity117.json", info.begin, info.end);
  // No frame has run since loadJson, so the answer cannot be in yet: the label says 3 left, then 1
  // once the server has reported 2 used.
  EXPECT_EQ(again->countLabel()->getStringValue(), countText(kAttempts));
  EXPECT_TRUE(again->goButton()->isTouchEnabled());
  EXPECT_TRUE(advanceUntil([this] { return !isWaiting(); }));
  EXPECT_EQ(again->countLabel()->getStringValue(), countText(kAttempts - 2));
  again->removeFromParent();

  // An activity that is over asks nothing and offers nothing.
  forgetSent();
  ActivitySPFB* over = ActivitySPFB::create();
  scene()->addChild(over);
  // This run ends at the very second at which the real one began, so it is already over. The label
  // keeps the whole allowance because no count is ever asked for.
  over->loadJson("ClientActivity117.json", info.begin - 60, info.begin);
  frame(3);
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CGetTollgateActiveNum)));
  EXPECT_EQ(over->countLabel()->getStringValue(), countText(kAttempts));
  EXPECT_FALSE(canTap(over->goButton()));
  over->removeFromParent();
}

}  // namespace
