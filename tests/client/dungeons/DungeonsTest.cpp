/*
 * Plays the daily dungeons and the gyms from the collection screen and checks which are open, how
 * attempts are used and bought, and what is refused. The setup fixes the player's plays, energy
 * and diamonds, and skipTime picks the day. The fixture then opens a card, and stages are tapped
 * by their numeric id. Where the window would stop a request itself, or the server's answer is the
 * point, a test sends or pushes the message directly.
 */
#include "battle_view/CCGamePKLayer.h"
#include "collection/CCCatchPet.h"
#include "data/GlodalTollgate.h"
#include "data/TaskManager.h"
#include "engine/ui/Widgets.h"
#include "hub/CCCollectionLayer.h"
#include "net/GameSend.h"
#include "net/msg/tollgate.pb.h"
#include "stages/CCDayFBLayer.h"
#include "stages/CCPavilionLayer.h"
#include "stages/DifficultyPopUp.h"
#include "stages/StageChecks.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCUpgradeLayer.h"
#include "ui/VIPAndDiamondAlert.h"
#include "ui/WindowTags.h"

using namespace testing;

namespace {

constexpr int kDay = 24 * 60 * 60;

// Records plays on one stage, but they count against the whole dungeon: two plays on 30002 also
// use up the attempts for 30001. The lambda captures by value, so it does not depend on this
// call's arguments staying alive.
PlayerSetup veteranWithPlays(int stage, int plays) {
  return veteran().with([=](sandbox::Player& player) {
    pro_tollgate::TollgateInfo& record = *player.mutable_progress()->add_tollgate_infos();
    record.set_tollgate_id(stage);
    record.set_play_times(plays);
    record.set_max_star(3);
  });
}

class Dungeons : public GameTest {
protected:
  void openDaily() { openCard("Image_youlun"); }
  void openGym() { openCard("Image_daoguan"); }

  void winAndLogInAgain(int stage) {
    tap(stage);
    playBattle(*this);
    // A play count above 0 marks the arrival of the result, so the stage must have had no plays
    // before; otherwise the wait would end at once. A failed assertion here leaves only this
    // helper, and the calling test goes on.
    ASSERT_TRUE(advanceUntil([&] { return CGlodalTollgate::GetInstance()->GetData(Enum_play_times, stage) > 0; }));
    advance(10);
    expectFreshLoginAgrees();
  }

  // Accepts the offer without checking that the purchase went through, which lets the test of a
  // refusing server use it too.
  void buyAttempt() {
    tap("Button_14");
    EXPECT_FALSE(dialogText().empty());
    EXPECT_EQ(dialogTitle(), "") << "the offer of an attempt has no title";
    confirm();
  }

private:
  void openCard(const char* card) {
    // Closing a dungeon leads back to the collection, whereas a fresh login does not leave it
    // open, so the building is tapped only when needed.
    if (!isOpen<CCCollectionLayer>()) tapBuilding("Panel_hhyl");
    // The cards share the button name, so it is looked up inside the wanted card.
    tap("Button_50", widget(card));
  }
};

TEST_F(Dungeons, OnlyTodaysDungeonAnswersAndLockedStagesShowTheirLevel) {
  start(veteran());
  openDaily();
  shot("daily-dungeons");
  EXPECT_FALSE(canTap("Image_tosmira"));
  tap("Image_varkelu");
  shot("daily-difficulty");
  EXPECT_TRUE(canTap(30006));
  EXPECT_FALSE(canTap(30007));
  EXPECT_THAT(texts(), AllOf(Contains("LV.70"), Not(Contains("LV.60"))));
  EXPECT_FALSE(canTap("Button_14")) << "no attempt is used yet";

  tap("Button_close");
  tap("Button_close");
  EXPECT_TRUE(isOpen<CCCollectionLayer>());
  // No new login follows: the running client itself must move on to the next day's dungeon.
  skipTime(kDay);
  openDaily();
  EXPECT_FALSE(canTap("Image_varkelu"));
  tap("Image_tosmira");
  EXPECT_TRUE(canTap(31001));
}

TEST_F(Dungeons, ABoughtAttemptIsFoughtInTheDailyDungeon) {
  start(veteranWithPlays(30002, 2));
  openDaily();
  tap("Image_varkelu");
  shot("daily-used-up");
  forgetSent();
  tap(30001);
  EXPECT_EQ(dialogText(), lang("Number_over"));
  confirm();
  EXPECT_THAT(sent(), IsEmpty());

  const int diamonds = profile().nRMBCoin;
  buyAttempt();
  EXPECT_EQ(profile().nRMBCoin, diamonds - 30);
  EXPECT_EQ(textOf("AtlasLabel_shengyucishu"), "1");
  winAndLogInAgain(30001);
  openDaily();
  tap("Image_varkelu");
  // Both plays were used and one attempt was bought, which left 1. The win used it, so the mark
  // for no attempts left is back.
  EXPECT_TRUE(widget("Image_cishuyongwan"));
}

TEST_F(Dungeons, TheGymIsFoughtAndAnAttemptBought) {
  start(veteran());
  openGym();
  shot("gym");
  EXPECT_EQ(textOf("Label_shijian"), lang("Open_Week_1"));
  tap("Button_tiaozhan");
  shot("gym-difficulty");
  winAndLogInAgain(50001);
  openGym();
  tap("Button_tiaozhan");
  EXPECT_EQ(textOf("AtlasLabel_shengyucishu"), "2");
  buyAttempt();
  EXPECT_EQ(textOf("AtlasLabel_shengyucishu"), "3");
  // The bought attempt brings the count back to 3, as before the win, and with nothing used there
  // is nothing to buy.
  EXPECT_FALSE(canTap("Button_14"));
  expectFreshLoginAgrees();
}

TEST_F(Dungeons, TheGymsBarShowsTheGoldOfAWinOnTheWayBack) {
  start(veteran());
  openGym();
  tap("Button_tiaozhan");
  const int gold = profile().nGameCoin;
  tap(50001);
  playBattle(*this);
  ASSERT_TRUE(advanceUntil([&] { return widget("Button_TuiChu") != nullptr; }));
  advance(6);
  // A win may raise the level, and that window would lie over the exit button.
  if (auto* levelUp = window<CCUpgradeLayer>()) levelUp->removeFromParent();
  tap("Button_TuiChu");
  // The gold must really have risen, or a bar still showing the old amount would pass the next
  // check.
  ASSERT_GT(profile().nGameCoin, gold);
  EXPECT_EQ(textOf("Label_gold"), std::to_string(profile().nGameCoin));
}

TEST_F(Dungeons, OnlyTheFirstGymsStagesCountForTheGymTask) {
  constexpr int kGymTask = 1018;  // win one gym stage
  skipTime(5 * kDay);             // Saturday's gym, whose hardest stages lie past the counted ones
  start(veteran());
  // The uncounted stage comes first because the task's progress adds up: in the other order 50056
  // would already find a 1.
  for (const auto& [stage, wins] : {std::pair{50056, 0}, std::pair{50054, 1}}) {
    SCOPED_TRACE(stage);
    openGym();
    tap("Button_tiaozhan");
    winAndLogInAgain(stage);
    EXPECT_EQ(TaskManager::getInstence()->findTaskInfo(kGymTask)->finish, wins);
  }
}

TEST_F(Dungeons, APurchaseCountsOnlyWhenTheServerAgrees) {
  skipTime(kDay);
  // The day is skipped before the login so that the dungeon of stage 31001 is open. At VIP 0 one
  // purchase is allowed, so the refused one must not use it up.
  start(veteranWithPlays(31001, 2).withVip(0));
  openDaily();
  tap("Image_tosmira");
  server().refuse(game_cmd::CBuyWaterTimes, err_msg::FAILUE);
  buyAttempt();
  EXPECT_EQ(profile().nQMDBuyTimes, 0);

  server().behave();
  buyAttempt();
  EXPECT_EQ(profile().nQMDBuyTimes, 1);
  tap("Button_14");
  EXPECT_EQ(dialogText(), lang("buy_times_over"));
  expectFreshLoginAgrees();
}

TEST_F(Dungeons, EnergyIsAskedForBeforeAttemptsAndDiamondsBeforeAPurchase) {
  // Everything is short at once: no energy, no potion, both attempts used, and 29 diamonds where
  // an attempt costs 30. The order of the messages therefore shows the order of the checks.
  start(veteranWithPlays(30001, 2).withEnergy(0).withItem(kStaminaPotion, 0).withDiamonds(29));
  openDaily();
  tap("Image_varkelu");
  forgetSent();
  tap(30001);
  EXPECT_EQ(dialogText(), lang("is_buy_tl", 50, 100));
  EXPECT_EQ(dialogTitle(), "");
  cancel();
  tap("Button_14");
  EXPECT_TRUE(isOpen<VIPAndDiamondAlert>());
  // Both refusals are decided in the client, before a request goes out.
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Dungeons, TheServerRefusesWhatIsClosedLockedOrUsedUp) {
  start(veteranWithPlays(30001, 2));
  const int energy = profile().nTL;
  for (const int stage : {30002, 31001, 50008, 50011}) {
    CGlodalTollgate::GetInstance()->SetTollgateId(stage);
    // Goes past the window, which would not let these stages be tapped, so the server's own checks
    // have to answer. The unchanged energy afterwards shows that a refused start costs nothing.
    sendBeginStage(stage);
    frame(3);
    EXPECT_FALSE(runningBattle()) << stage;
  }
  EXPECT_EQ(profile().nTL, energy);
}

TEST_F(Dungeons, AGymThatDoesNotExistLeadsBackToTheMenu) {
  start(veteran());
  for (const int type : {4, 11, std::numeric_limits<int>::min()}) {
    pro_tollgate::SDoKawnTollgate reply;
    reply.set_open_dokawn(type);
    server().push(game_cmd::SDoKawnTollgate, reply);
    frame(3);
    EXPECT_FALSE(isOpen<CCPavilionLayer>());
    EXPECT_TRUE(isOpen<CCCollectionLayer>());
  }
}

TEST_F(Dungeons, TheContestOpenedAfterAGymBattleLeavesTheTownTouchableWhenItCloses) {
  start(veteran());
  openGym();
  tap("Button_tiaozhan");
  tap(50001);
  ASSERT_TRUE(advanceUntil([] { return runningBattle() != nullptr; }));
  advance(1);
  tap("Button_Pause");
  tap("Button_tuichu");
  ASSERT_TRUE(advanceUntil([&] { return isOpen<CCPavilionLayer>(); }));
  tap("Button_close");
  tap("Button_50", widget("Image_zhuochong"));
  // The contest window can be open while its request is still running, so the wait also covers the
  // end of that request before anything is tapped.
  ASSERT_TRUE(advanceUntil([&] { return isOpen<CCCatchPet>() && !isWaiting(); }));
  advance(0.4);
  tap("Button_close");
  ASSERT_TRUE(isOpen<CCCollectionLayer>());
  tap("Button_close");
  // Anything left over from the battle or the contest that still caught touches would make this
  // building unreachable.
  EXPECT_TRUE(canTap("Panel_mx"));
}

}  // namespace
