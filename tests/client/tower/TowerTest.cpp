/*
 * Plays the tower through its screens against the harness's server: climbing, fighting, trainers,
 * reviving, collecting, resets and the introduction. A test stores a run with onFloor(), goes in
 * with enter() and then alternates climb() and fight(). Floors up to the best one are mopped up
 * without a battle, and the first floor above it is fought, so the two floor numbers given to
 * onFloor() decide which path a test takes. heldRun() condenses the client's run into a comparable
 * form, and expectFreshLoginShowsTheRun() checks that the server gives the same run back after a
 * new login.
 */
#include <filesystem>
#include <fstream>

#include "battle_view/BattleEntrance.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPetLayer.h"
#include "battle_view/StoryOverlay.h"
#include "data/FighterBuilding.h"
#include "data/TeamManager.h"
#include "data/TowerRules.h"
#include "engine/core/Settings.h"
#include "hub/CCCollectionLayer.h"
#include "net/msg/pet.pb.h"
#include "net/msg/tower.pb.h"
#include "stages/tower/CCTowerLayer.h"
#include "stages/tower/CCTowerUserLayer.h"
#include "stages/tower/TowerParts.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"
#include "tests/harness/game/Holdings.h"
#include "ui/HelpBook.h"
#include "ui/RewardAlert.h"
#include "ui/icons/PetIconPK.h"

using namespace testing;

namespace {

// The tap that starts a climb. climb() uses this one point on odd and even floors alike.
constexpr engine::Vec2 kArrow{210, 120};

// floor is the last floor cleared in the run, so the next climb goes to the one above it. With
// bestFloor 0 that floor is fought; with a bestFloor at or above it, it is mopped up.
PlayerSetup onFloor(const PlayerSetup& player, int floor, int bestFloor, int gold = 0) {
  return player.with([=](sandbox::Player& stored) {
    stored.mutable_tower()->set_floor(floor);
    stored.mutable_tower()->set_best_floor(bestFloor);
    stored.mutable_tower()->set_gold(gold);
  });
}

class Tower : public GameTest {
protected:
  void tapTowerCard() { tap("Button_50", widget("Image_belqunta")); }

  void enter() {
    // Marks the introduction as seen for this player; without it the first visit would begin with
    // a battle instead of the tower. It needs the user's id, so the player must be logged in.
    engine::settings().setInt("Tower_Fisrt_" + std::to_string(profile().nUserId), 1);
    tapBuilding("Panel_hhyl");
    tapTowerCard();
    ASSERT_TRUE(isOpen<CCTowerLayer>());
    // Drops what was sent on the way in, so that a test's checks of sent() cover the tower alone.
    forgetSent();
  }

  // Needs the tower open with nothing on top. Closing it leads back to the adventure menu, and
  // coming in again loads the run anew.
  void reopen() {
    tap("Button_close");
    ASSERT_TRUE(isOpen<CCCollectionLayer>());
    tapTowerCard();
  }

  /// Until the climb needs the player again.
  void climb() {
    tapAt(kArrow);
    // The walk ends at a battle, a trainer or a message, and the caller has to know which to
    // expect. The tower must stay open meanwhile, since running() is followed without a check.
    ASSERT_TRUE(advanceUntil([] { return !CCTowerLayer::running()->isUpstairsing(); }));
    advance(kSettleSeconds);
  }

  /// Plays the battle that is running, and comes back to the tower.
  void fight() {
    playBattle(*this);
    ASSERT_NO_FATAL_FAILURE(leaveBattleReport(*this));
    advance(1);
    ASSERT_TRUE(isOpen<CCTowerLayer>());
  }

  void closeRewards() {
    ASSERT_TRUE(isOpen<RewardAlert>());
    // The window is taken away directly instead of through a button.
    window<RewardAlert>()->removeFromParent();
  }

  void collect() {
    tap("Button_lingqu");
    confirm();
    closeRewards();
  }

  static Holdings heldRun() {
    const tagTowerData& run = towerRun();
    // A floor that is reached but not cleared counts as the one below: standing uncleared on 5
    // gives 4. That is how a run looks after a login, which knows the cleared floors.
    Holdings held = {{"floor", run.bFloorCleared ? run.nCurFloor : run.nCurFloor - 1},
                     {"best", run.nHisFloor},
                     {"gold", run.nGold},
                     {"feathers", run.nFeather},
                     {"revives", run.nReviveNum},
                     {"resets", run.nRefreshNum},
                     {"open", run.bRewardPending}};
    for (const TowerPetC& pet : towerPets()) {
      held["health of " + std::to_string(pet.uu_id)] = pet.cur_hp;
      // The anger of a fallen pet is put down as 0, so a leftover value on one side does not count
      // as a difference.
      held["anger of " + std::to_string(pet.uu_id)] = pet.cur_hp > 0 ? pet.cur_anger : 0;
    }
    return held;
  }

  /// The run is loaded only at the tower's door, so the fresh login goes there.
  void expectFreshLoginShowsTheRun() {
    // The run is noted before the login replaces it. Afterwards the tower is open in the new
    // session, and a test can simply play on from there.
    const Holdings held = heldRun();
    expectFreshLoginAgrees();
    enter();
    EXPECT_EQ(differences(held, heldRun()), "");
  }
};

TEST_F(Tower, ARunIsFoughtCollectedResetAndMoppedUp) {
  start(onFloor(veteran(), 3, 0, 500));
  enter();
  // The best floor is 0, so each of these floors is fought, including 5, which has a trainer when
  // it is mopped up later.
  for (int floor = 4; floor <= 6; ++floor) {
    climb();
    fight();
    EXPECT_EQ(textOf("LabelAtlas_cengshunow"), std::to_string(floor));
  }
  shot("tower-floor-won");
  EXPECT_EQ(textOf("Label_gold"), std::to_string(towerRun().nGold));
  expectFreshLoginShowsTheRun();

  // Added up before collecting, because that moves the run's gold to the player.
  const int expectedGold = profile().nGameCoin + towerRun().nGold;
  collect();
  EXPECT_EQ(profile().nGameCoin, expectedGold);
  EXPECT_EQ(profile().nPlume, 6);
  tap("Button_chongxin");
  EXPECT_EQ(textOf("LabelAtlas_shengyucishu"), "1");
  EXPECT_EQ(textOf("Label_gold"), "0");
  EXPECT_THAT(all<PetIconPK>(window<CCTowerLayer>()), SizeIs(5));
  shot("tower-foot");

  // The best floor is now 6, so one climb from the foot mops up the floors to 5 and stops at the
  // trainer there.
  climb();
  ASSERT_TRUE(isOpen<CCTowerUserLayer>());
  EXPECT_EQ(towerRun().nCurFloor, 5);
  shot("tower-trainer");
  const int gold = towerRun().nGold;
  tap("Button_yes");
  fight();
  closeRewards();
  // Beating the trainer adds a fifth to the run's gold, rounded down: 1234 would become 1480.
  EXPECT_EQ(towerRun().nGold, gold * 120 / 100);

  // Floor 6 is mopped up on the way, and 7, the first above the best, has to be fought.
  climb();
  EXPECT_EQ(towerRun().nCurFloor, 7);
  fight();
  expectFreshLoginShowsTheRun();
}

// The connection goes before the floor's result comes; the reconnect takes up the session, and the battle, which would wait
// for that result for ever, sends its report again.
TEST_F(Tower, AReportWhoseAnswerALostConnectionTookIsSentAgain) {
  constexpr double kLongestWaitSeconds = 40;
  start(onFloor(veteran(), 3, 0, 500));
  enter();
  climb();
  // The client's report still goes out, but the server leaves it unanswered. The wait below makes
  // sure that it was sent before the connection drops.
  server().ignore(game_cmd::CGetResult);
  playBattle(*this);
  ASSERT_TRUE(advanceUntil([this] { return Value(sent(), Contains(game_cmd::CGetResult)); }));
  server().drop();
  // The server must answer normally again before the player confirms the reconnect, or the
  // repeated report would be lost as well.
  server().behave();
  ASSERT_TRUE(advanceUntil([&] { return !isWaiting() && dialogText() == lang("net_err_reconnect"); }, kLongestWaitSeconds));
  advance(kSettleSeconds);
  // Forgets the first report, so the count of one below stands for the repeated one alone.
  forgetSent();
  confirm();
  ASSERT_TRUE(advanceUntil([&] { return canTap("Button_TuiChu"); }, kLongestWaitSeconds)) << dialogText();
  EXPECT_EQ(std::ranges::count(sent(), game_cmd::CGetResult), 1);
  advance(2);
  tap("Button_TuiChu");
  advance(1);
  EXPECT_TRUE(isOpen<CCTowerLayer>());
  EXPECT_EQ(textOf("LabelAtlas_cengshunow"), "4");
  expectFreshLoginShowsTheRun();
}

// The close button takes the touch that began on it before the climb's walk ended and asked for the floor's fight; the
// fight then begins over the adventure menu and is counted for the daily tasks on both sides.
TEST_F(Tower, AFightAskedForAsTheTowerClosesCountsForTheTasks) {
  start(onFloor(veteran(), 3, 0));
  enter();
  // Holds the server's answers back, which keeps the fight from starting while the test closes the
  // tower.
  server().delay();
  tapAt(kArrow);
  ASSERT_TRUE(CCTowerLayer::running()->isUpstairsing());
  press(centerOf(widget("Button_close")));
  ASSERT_TRUE(advanceUntil([this] { return Value(sent(), Contains(game_cmd::CNextTowerFight)); }));
  // The spinner of the request takes the press from the button, so the tower stays.
  release();
  ASSERT_NE(CCTowerLayer::running(), nullptr);
  // Code may close it all the same while the fight is asked for.
  CCTowerLayer::running()->OnButtonEixt();
  EXPECT_EQ(CCTowerLayer::running(), nullptr);
  ASSERT_TRUE(isOpen<CCCollectionLayer>());

  // Now the answer comes and the battle starts with no tower open. When it is over the player must
  // not find himself in the tower again.
  server().behave();
  ASSERT_TRUE(advanceUntil([] { return battleUnderway() != nullptr; }));
  playBattle(*this);
  ASSERT_NO_FATAL_FAILURE(leaveBattleReport(*this));
  advance(1);
  EXPECT_FALSE(isOpen<CCTowerLayer>());
  expectFreshLoginAgrees();
}

TEST_F(Tower, ALostFloorIsFoughtAgainAfterARevive) {
  start(onFloor(newcomer().withLevel(40), 49, 0, 25000));
  enter();
  // Nobody survives this first fight. The next climb is therefore stopped in the client with a
  // message, and no request leaves.
  climb();
  fight();
  forgetSent();
  climb();
  EXPECT_EQ(dialogText(), lang("All_Death"));
  EXPECT_THAT(sent(), IsEmpty());
  confirm();

  // The first revive costs 10000 of the run's gold and restores full health, which leaves 15000 of
  // 25000. The second would cost 20000 and is refused.
  tap(10003);
  EXPECT_EQ(dialogText(), lang("tower_pet_resurgence", 10000));
  confirm();
  EXPECT_EQ(towerPets()[2].cur_hp, towerPets()[2].hp);
  EXPECT_EQ(textOf("Label_gold"), "15000");
  shot("tower-revived");
  tap(10001);
  EXPECT_EQ(dialogText(), lang("no_GameCoin", 20000));
  confirm();

  climb();
  EXPECT_EQ(towerRun().nCurFloor, 50);
  fight();
  collect();
  // Once the run is collected, a fallen pet can no longer be tapped for a revive.
  EXPECT_FALSE(canTap(10001));
  tap("Button_chongxin");
  // The best floor was stored as 0 and is now 49, the last one cleared. Floor 50 was fought twice
  // but not won, so it does not count.
  EXPECT_EQ(towerRun().nHisFloor, 49);
  expectFreshLoginShowsTheRun();
}

TEST_F(Tower, ATrainerWaitsOverALoginAndIsSkippedOrLetGo) {
  start(onFloor(veteran().withVip(1), 4, 11, 20000));
  enter();
  shot("tower-below-trainer");
  climb();
  // The trainer is met and not yet answered here, so the new login has to bring him back; the next
  // tap needs his window.
  expectFreshLoginShowsTheRun();
  const int gold = towerRun().nGold;
  tap("Button_no");
  closeRewards();
  // Skipping him pays the same fifth as beating him.
  EXPECT_EQ(towerRun().nGold, gold * 120 / 100);

  climb();
  // The second skip is refused for this player. Closing the window instead passes the trainer by
  // without a reward, and the climb goes on by itself.
  tap("Button_no");
  EXPECT_EQ(dialogText(), lang("Tower_Yes2", 2));
  advance(kSettleSeconds);
  shot("tower-skip-refused");
  confirm();
  tap("Button_close", window<CCTowerUserLayer>());
  ASSERT_TRUE(advanceUntil([] { return runningBattle() != nullptr; }));
  // Floor 11 was the best, so the climb stops for a battle at 12.
  EXPECT_EQ(towerRun().nCurFloor, 12);
  fight();
  expectFreshLoginShowsTheRun();
}

TEST_F(Tower, ALostTrainerBattleLeavesTheFloorClearedAndPaysNothing) {
  // The best floor is 50, so floor 50 is mopped up without a battle and the trainer appears with
  // the team still standing.
  start(onFloor(newcomer().withLevel(40), 49, 50, 25000));
  enter();
  climb();
  ASSERT_TRUE(isOpen<CCTowerUserLayer>());
  // Read after the climb, since mopping up the floor may already have changed the gold.
  const int gold = towerRun().nGold;
  tap("Button_yes");
  fight();
  EXPECT_FALSE(isOpen<RewardAlert>());
  EXPECT_EQ(towerRun().nGold, gold);
  EXPECT_TRUE(towerRun().bFloorCleared);
  EXPECT_EQ(textOf("Label_gold"), std::to_string(gold));
  EXPECT_EQ(textOf("LabelAtlas_cengshunow"), "50");
  shot("tower-trainer-lost");
  expectFreshLoginShowsTheRun();
  // A lost battle uses up the trainer: he does not wait again after the login, unlike one who was
  // not answered.
  EXPECT_FALSE(isOpen<CCTowerUserLayer>());

  // The trainer's blows stay: nobody stands, and the arrow only says so.
  ASSERT_TRUE(CGlodalTower::GetInstance()->isAlldeath());
  forgetSent();
  tapAt(kArrow);
  ASSERT_TRUE(advanceUntil([&] { return !dialogText().empty(); }));
  EXPECT_EQ(dialogText(), lang("All_Death"));
  EXPECT_THAT(sent(), IsEmpty());
  advance(kSettleSeconds);
  shot("tower-all-down");
  confirm();
  expectFreshLoginShowsTheRun();
}

TEST_F(Tower, ResetsComeBackWithTheNextDay) {
  constexpr std::int64_t kDay = 24 * 60 * 60;
  start(onFloor(veteran().withVip(9), 5, 5).with([](sandbox::Player& player) {
    // The run is stored as collected, because the reset button works only after that.
    player.mutable_tower()->set_is_collected(true);
    player.mutable_tower()->set_resets(2);
  }));
  enter();
  EXPECT_EQ(textOf("LabelAtlas_shengyucishu"), "0");
  tap("Button_chongxin");
  EXPECT_EQ(dialogText(), lang("tower_number_over"));
  // The client knows that both resets are used and sends nothing.
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CRefreshTower)));
  confirm();

  // The day passes between launch and login, so the login itself must bring the new count.
  launch();
  skipTime(kDay);
  logIn();
  enter();
  EXPECT_EQ(textOf("LabelAtlas_shengyucishu"), "2");
  tap("Button_chongxin");
  EXPECT_EQ(textOf("LabelAtlas_shengyucishu"), "1");
  // A reset puts the run back to floor 0 but leaves the best floor at 5.
  EXPECT_EQ(textOf("LabelAtlas_cengshunow"), "0");
  EXPECT_TRUE(canTap("Button_shop"));
  EXPECT_EQ(towerRun().nHisFloor, 5);
  expectFreshLoginShowsTheRun();
}

TEST_F(Tower, ATrainersFloorMoppedUpWithoutHimLosesThePortrait) {
  // Counts the trainer's pictures in the tower by their texture, since nothing else marks them
  // here.
  const auto portraits = [this] {
    return std::ranges::count(all<engine::ImageView>(window<CCTowerLayer>()), std::string("belqunta/xunlianshi.png"),
                              &engine::ImageView::getTexturePath);
  };
  start(onFloor(veteran(), 4, 11));
  enter();
  EXPECT_EQ(portraits(), 1);
  // The server stays silent so that the test can give the answer itself: floor 5 mopped up, with
  // no trainer in the message.
  server().ignore(game_cmd::CTowerMopUp);
  tapAt(kArrow);
  ASSERT_TRUE(advanceUntil([&] { return sent() == std::vector<int>{game_cmd::CTowerMopUp}; }));
  pro_tower::STowerMopUp empty;
  empty.set_result(tower::kDone);
  empty.set_cur_floor(5);
  server().push(game_cmd::STowerMopUp, empty);
  frame(2);
  EXPECT_FALSE(isOpen<CCTowerUserLayer>());
  EXPECT_EQ(portraits(), 0);
  // With no trainer to stop it, the climb carries on.
  EXPECT_TRUE(CCTowerLayer::running()->isUpstairsing());
}

TEST_F(Tower, TheGoldCountsUpOverThirtyFrames) {
  constexpr int kOldGold = 20000;
  start(onFloor(veteran(), 4, 11, kOldGold));
  enter();
  tapAt(kArrow);
  ASSERT_TRUE(advanceUntil([&] { return isOpen<CCTowerUserLayer>(); }));
  std::vector<int> shown;
  // The label is read before each frame, so the first value is the one shown as the trainer's
  // window opens. Forty readings leave room for the thirty steps and some rest after them.
  for (int i = 0; i < 40; ++i, frame()) shown.push_back(std::stoi(textOf("Label_gold")));

  // One step a frame from the old gold, and then it stays.
  const int gain = towerRun().nGold - kOldGold;
  // With a gain above 30 even the first step changes the number, so the start of the count can be
  // found in the readings.
  ASSERT_GT(gain, 30);
  std::vector<int> expected{kOldGold};
  // Each step is worked out from the whole gain, so rounding does not add up: a gain of 100 shows
  // 20003, 20006, 20010 and ends at exactly 20100.
  for (int tick = 1; tick <= 30; ++tick) expected.push_back(kOldGold + gain * tick / 30);
  const auto firstStep = std::ranges::find_if(shown, [&](int gold) { return gold != kOldGold; });
  // The comparison starts one reading before the first step, so there has to be one.
  ASSERT_NE(firstStep, shown.begin());
  // Makes the list as long as the readings that are left. If the first step is at index 3, 38
  // readings remain, and the 31 expected values are followed by 7 copies of the final gold.
  expected.resize(shown.end() - firstStep + 1, towerRun().nGold);
  EXPECT_THAT(std::vector(firstStep - 1, shown.end()), ElementsAreArray(expected));
}

TEST_F(Tower, TheFloorAboveTheLimitIsNeitherFoughtNorRecorded) {
  start(onFloor(newcomer().withLevel(16), 36, 0, 900));
  enter();
  climb();
  EXPECT_EQ(dialogText(), lang("all_pass_tower"));
  // The limit is found in the client, before any request. Confirming the message ends the run and
  // brings the rewards without a tap on the collect button.
  EXPECT_THAT(sent(), IsEmpty());
  confirm();
  closeRewards();
  tap("Button_chongxin");
  EXPECT_EQ(towerRun().nHisFloor, 36);
  expectFreshLoginShowsTheRun();
}

TEST_F(Tower, TheTopFloorHasNoTrainerAndEndsTheRun) {
  start(onFloor(veteran(), 78, 80), {1200, 640});
  enter();
  // The screen is wider here, and the arrow stands 120 further to the right.
  tapAt(kArrow + engine::Vec2{120, 0});
  ASSERT_TRUE(advanceUntil([&] { return !dialogText().empty(); }));
  // The message of the top floor comes where a trainer's window would otherwise open.
  EXPECT_EQ(dialogText(), lang("all_pass_tower_80"));
  advance(2);
  confirm();
  closeRewards();
  shot("tower-top");
  EXPECT_EQ(profile().nPlume, 360);
}

TEST_F(Tower, ARefusedCollectCanBeTriedAgainAndResetsRunOut) {
  start(onFloor(veteran().withVip(3), 2, 0, 700).with([](sandbox::Player& player) { player.mutable_tower()->set_resets(1); }));
  enter();
  server().refuse(game_cmd::CGetTowerReward, tower::kRefused);
  tap("Button_lingqu");
  confirm();
  EXPECT_EQ(dialogText(), "SGetTowerReward error!");
  confirm();
  // A refused collect leaves the run uncollected, so it cannot be reset yet, but the button to
  // collect works again.
  EXPECT_FALSE(canTap("Button_chongxin"));
  server().behave();
  collect();

  tap("Button_chongxin");
  EXPECT_THAT(sent(), Contains(game_cmd::CRefreshTower));
  EXPECT_EQ(dialogText(), lang("tower_number_over"));
  confirm();
  // The client's count is raised by hand to reach the other message, tower_vip8. Opening the tower
  // again replaces the number with the server's.
  towerRun().nRefreshNum = 2;
  tap("Button_chongxin");
  EXPECT_EQ(dialogText(), lang("tower_vip8"));
  cancel();

  reopen();
  EXPECT_EQ(textOf("LabelAtlas_shengyucishu"), "0");
  tap("Button_bangzhu");
  EXPECT_TRUE(isOpen<HelpBook>());
  advance(kSettleSeconds);
  shot("tower-help");
}

TEST_F(Tower, ARefusedFloorEndsTheGame) {
  // A best floor of 0 makes the first climb ask for a fight, a best floor of 3 makes it ask to mop
  // up; a refusal of either ends in the same message.
  for (const auto& [best, request] : {std::pair{0, game_cmd::CNextTowerFight}, {3, game_cmd::CTowerMopUp}}) {
    start(onFloor(veteran(), 0, best));
    enter();
    server().refuse(request, tower::kRefused);
    tapAt(kArrow);
    ASSERT_TRUE(advanceUntil([&] { return !dialogText().empty(); }));
    EXPECT_EQ(dialogText(), lang("close_game"));
  }
}

TEST_F(Tower, OnlyTheFirstVisitPlaysTheIntroduction) {
  start(veteran());
  for (const bool isFirst : {true, false}) {
    // Goes in without enter(), which would mark the introduction as seen. The second round follows
    // a new launch and login, so the mark has to outlast both.
    tapBuilding("Panel_hhyl");
    tapTowerCard();
    EXPECT_EQ(runningBattle() != nullptr, isFirst);
    if (isFirst) watchBattle(*this);
    ASSERT_TRUE(advanceUntil([&] {
      // Story scenes can follow the battle and wait for taps, so the loop taps until the battle
      // screen is gone.
      if (runningBattle()) tapStory(*this);
      return !runningBattle();
    }));
    EXPECT_TRUE(canTap("Button_shop"));
    launch();
    logIn();
  }
}

/// The introduction is only watched: its own fighters, on auto, whatever the player taps meanwhile, and the run stays where it
/// was on both sides.
TEST_F(Tower, TheIntroductionFightsItsOwnMonstersAndLeavesTheRunAlone) {
  constexpr int kIntroductionGroups[] = {9995, 9996};
  start(newcomer().withLevel(16).withPetLevel(16), {1136, 640});
  tapBuilding("Panel_hhyl");
  tapTowerCard();
  ASSERT_TRUE(runningBattle());
  forgetSent();
  // Compares the ids of the fighters on the player's side with those built from the two monster
  // groups, in order; the player's own pets must not be among them.
  std::vector<int> introduced, fought;
  for (const PetData& monster : monsterFighters(StageTables().groups({kIntroductionGroups[0], kIntroductionGroups[1]}), 0))
    introduced.push_back(monster.uu_id);
  for (const auto& view : runningBattle()->m_ourPets) fought.push_back(view->m_petId);
  EXPECT_THAT(fought, ElementsAreArray(introduced));
  EXPECT_TRUE(runningBattle()->m_auto);

  const engine::Size screen = engine::director().getVisibleSize();
  // Taps a grid of points 60 apart over the whole screen. A tap can end the battle, so both loops
  // look again before each step.
  for (float y = 20; y < screen.height && runningBattle(); y += 60) {
    for (float x = 20; x < screen.width && runningBattle(); x += 60) {
      if (isOpen<StoryOverlay>()) tapStory(*this);
      tapAt({x, y});
    }
  }
  ASSERT_TRUE(advanceUntil([&] {
    if (runningBattle()) tapStory(*this);
    return !runningBattle();
  }));
  advance(3);
  // Nothing about a fight or its result may reach the server, and the four numbers of the run
  // below stay 0.
  EXPECT_THAT(sent(), Each(AnyOf(game_cmd::CGetTowerNum, game_cmd::CGuideStep)));
  const tagTowerData& run = towerRun();
  EXPECT_THAT((std::array{run.nCurFloor, run.nHisFloor, run.nGold, run.nFeather}), Each(0));
  expectFreshLoginShowsTheRun();
}

TEST_F(Tower, TheAttributeReportNamesWhatDiffers) {
  start(newcomer());
  const PetItem& pet = *TeamManager::getInstence()->members[0].pet;
  pro_pet::SFightPetAttr report;
  // The first entry has the id -1 and stands for an empty place, which the report must pass over.
  // The second one agrees in its normal skill and differs in the final skill and in one attribute
  // that the client does not have.
  report.add_pet_attrs()->set_pet_id(-1);
  pro_pet::PetAttr& theirs = *report.add_pet_attrs();
  theirs.set_pet_id(server().player(kAccount).pets(0).pet_id());
  theirs.set_normal_skill(pet.normal_skill.id);
  theirs.set_final_skill(7);
  theirs.add_attr_infos()->set_attr_type(9999);
  theirs.mutable_attr_infos(0)->set_attr_value(3);

  // The client writes its report to the working directory, so that is moved to the test's home for
  // the moment. The file is opened by its bare name and must be read before the old directory is
  // set again.
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(home().path());
  server().push(game_cmd::SFightPetAttr, report);
  frame(2);
  std::string text;
  // The zero byte as delimiter makes getline take the whole text, line breaks included.
  std::getline(std::ifstream("pet_attr.attr"), text, '\0');
  std::filesystem::current_path(before);
  EXPECT_THAT(text, AllOf(HasSubstr("grid :1\t"), HasSubstr("\terr>>>:type:9999\tclient value:0\tserver value:3\n"),
                          HasSubstr("final skill err>>>"), Not(HasSubstr("normal skill")), Not(HasSubstr("grid :0"))));
}

}  // namespace

TEST_F(Tower, TheClimbArrowStandsOnTheLeadersFloorAndAnswersThere) {
  // A floor up, on the side of the room that the leader leaves free; the even floors' is the right.
  constexpr engine::Vec2 kArrowOnAnEvenFloor{440, kArrow.y + 209};
  start(onFloor(veteran(), 6, 0));
  enter();
  shot("tower-arrow-even-floor");
  // The tap has to start the walk at once; the floor's battle is not played here.
  tapAt(kArrowOnAnEvenFloor);
  EXPECT_TRUE(CCTowerLayer::running()->isUpstairsing());
}
