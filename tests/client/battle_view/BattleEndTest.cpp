/*
 * Drives battles in a simulated client to their end and checks the board, rewards, tutorial step
 * and screen that follow. The tests start a role, bring up a battle by a server request, by the
 * stage's pop-up or by creating the layer directly, and then play, watch or end it at once. They
 * share the running battle, the player's profile and the team, which start() must have set up
 * before anything else is touched. Many finish with expectTown(), or with a fresh login whose
 * state must agree with the client's. The WaysOut tests run twice, once for each way of treating
 * the town during a battle.
 */
#include "Public/PicturePaths.h"
#include "bag/EquipStrengthLayer.h"
#include "bag/TeamLayer.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPKStopLayer.h"
#include "battle_view/CCPkOverLayer.h"
#include "battle_view/StoryOverlay.h"
#include "common/PetDetailLayer.h"
#include "data/Config.h"
#include "data/DataTable.h"
#include "data/FighterBuilding.h"
#include "data/FighterRecords.h"
#include "data/GlodalTollgate.h"
#include "data/PetManager.h"
#include "data/TeamManager.h"
#include "data/Upcalls.h"
#include "engine/core/Settings.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Widgets.h"
#include "hub/MainLayer.h"
#include "hub/RollBackgroundLayer.h"
#include "net/GameSend.h"
#include "net/msg/pet.pb.h"
#include "net/msg/tollgate.pb.h"
#include "stages/CCCollectLayer.h"
#include "stages/CCFBLayer.h"
#include "stages/StageGuide.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/WindowTags.h"
#include "welfare/GiftLayer.h"

namespace {

// The common ground of these tests: ways into a battle, the wait for the win board, and the check
// that the player is back in the town. The helpers return void because the ASSERT macros need
// that.
class BattleEnd : public GameTest {
protected:
  // For battles created directly rather than through a stage. The town is taken down first, so a
  // test that enters several battles must be back in the town before each further call.
  void enter(CCGamePKLayer* battle) {
    RemoveMainLayer();
    ASSERT_TRUE(enterBattle(battle));
  }
  // The negative half matters as much as the positive one: a board or a waiting sign left behind
  // would lie over a town that is otherwise shown and touchable.
  void expectTown() {
    EXPECT_FALSE(runningBattle() || isOpen<CCPkOverLayer>() || isWaiting());
    EXPECT_TRUE(isShown(mainLayer()) && mainLayer()->isTouchEnabled());
  }
  /// Enters a stage as its pop-up does.
  void beginStage(int stage) {
    pro_tollgate::CBeginTollgate request;
    request.set_tollgate_id(stage);
    // The chosen stage is stored on the client as well as sent. Callers go straight on to the
    // running battle, so the three frames below have to cover the server's answer and the battle's
    // opening.
    CGlodalTollgate::GetInstance()->SetTollgateId(stage);
    GAME_SEND(game_cmd::CBeginTollgate, &request, true);
    frame(3);
  }
  /// Wins the battle and waits for the win board's buttons, past the player's own level-up.
  void winToTheButtons() {
    playBattle(*this);
    ASSERT_TRUE(advanceUntil([&] {
      // This condition acts as well as looks: while it is polled it closes the level-up window
      // whenever that can be tapped, and then reports whether the board's exit is free.
      if (canTap("Button_guanbi")) tap("Button_guanbi");
      return canTap("Button_TuiChu");
    }));
  }
};

TEST_F(BattleEnd, TheOpeningBattleEndsWithTheFirstPetInTheTeam) {
  start(emptyRole());
  ASSERT_TRUE(advanceUntil([&] { return isOpen<StoryOverlay>(); }));
  shot("battle-story");
  // The speaker on the right faces the middle; the player speaks from the left under the nickname.
  EXPECT_EQ(widget("ImageView_HeadRight")->getScaleX(), -1);
  EXPECT_FALSE(isShown(widget("ImageView_NameBoardLeft")));
  tapStory(*this);
  EXPECT_EQ(textOf("Label_Name", widget("ImageView_NameBoardLeft")), profile().szNickName);
  EXPECT_FALSE(isShown(widget("ImageView_HeadRight")));

  std::vector<std::string> lines;
  // The x of the finger at each tap, in order. Unlike the story lines these are not merged, so two
  // taps at one place give two entries.
  std::vector<float> fingers;
  bool shownPet = false;
  // The limit turns a tutorial that got stuck into a failed assertion after the loop instead of an
  // endless run. With two frames a look, that is about 4000 frames plus the waits.
  for (int look = 0; look < 2000 && !isOpen<TeamLayer>(); ++look) {
    // This has to come before the finger is followed, because the first tap closes the details and
    // there would be nothing left to photograph.
    if (!shownPet && isOpen<PetDetailLayer>()) {
      shownPet = true;
      advance(0.5);
      shot("first-pet-details");
    }
    if (auto* guide = window<CCNewbieGuideLayer>()) {
      // Noted before the tap, since the tap can move the finger or remove the guide.
      fingers.push_back(guide->getHole().center().x);
      tapAt(guide->getHole().center());
    }
    if (isOpen<StoryOverlay>()) {
      // The story can be open with no text label on it, as between two boards, so the label is
      // looked up before its text is read.
      const bool isBoardShown = widget("Label_StoryText") != nullptr;
      // A line stays up for several looks and is kept once, by comparing it with the last one
      // stored. The same words in two lines running would therefore count as one.
      if (isBoardShown && (lines.empty() || lines.back() != textOf("Label_StoryText"))) {
        lines.push_back(textOf("Label_StoryText"));
        if (lines.size() == 8) shot("story-on-black");
      }
      // A touch that ends after a fade moves on at once, and the line behind it would pass unread.
      const engine::Widget* black = window<StoryOverlay>()->find("ImageView_blackbg");
      if (black->numberOfRunningActions() == 0) tapStory(*this);
    }
    frame(2);
  }
  // The pet's details close at the finger's first touch, and the finger goes on through the capsule machine's two draws to the
  // team, whose formation steps go on from there.
  ASSERT_TRUE(isOpen<TeamLayer>());
  EXPECT_TRUE(shownPet);
  EXPECT_FALSE(isOpen<PetDetailLayer>());
  // The whole route as fifteen taps. A step added, dropped or moved sideways in the tutorial
  // breaks the comparison and needs a new number here.
  EXPECT_EQ(fingers, (std::vector<float>{192, 442, 692, 317, 317, 813, 500, 765, 304, 743, 765, 304, 815, 62, 302}));
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideInTeam);
  // From the second line on, and over the town from the ninth.
  EXPECT_EQ(lines.size(), 12u) << testing::PrintToString(lines);
  // Counted from 0, so this is the eighth line kept, the one photographed as story-on-black. The
  // size check above does not stop the test, and at() throws on a list that is too short where []
  // would read past its end.
  EXPECT_THAT(lines.at(7), testing::StartsWith("Wake up."));
  EXPECT_THAT(lines.at(9), testing::StartsWith("A dream"));
  EXPECT_TRUE(TeamManager::getInstence()->members[0].pet);
  expectFreshLoginAgrees();
}

/// The starter pet is only for a level-1 player whom the server has given it.
TEST_F(BattleEnd, ALateOrRefusedFirstPetChangesNothing) {
  struct Case {
    const char* who;
    PlayerSetup player;
    int ret;
  };
  // Each case breaks one condition by itself: the first keeps ret at 0 but raises the player to
  // level 2, the second sends ret 1 to a newcomer.
  for (const Case& each : {Case{"above level 1", veteran().withLevel(2), 0}, Case{"refused", newcomer(), 1}}) {
    SCOPED_TRACE(each.who);
    start(each.player);
    // The step and the number of pets are read after the start and before the reply is pushed, so
    // that they are the state the reply must leave alone.
    const Enum_NewbieGuide step = profile().Enum_NewbieGuideIndex;
    const std::size_t pets = PetManager::getInstence()->my_pets.size();
    pro_pet::SGetFirstPet reply;
    reply.set_ret(each.ret);
    reply.set_pet_config_id(6004);
    server().push(game_cmd::SGetFirstPet, reply);
    advance(1);
    EXPECT_FALSE(isOpen<RewardAlert>());
    EXPECT_EQ(profile().Enum_NewbieGuideIndex, step);
    EXPECT_EQ(PetManager::getInstence()->my_pets.size(), pets);
    expectTown();
    expectFreshLoginAgrees();
  }
}

/// The stage's first line comes 2400 ms into the first wave, its second as far into the third.
TEST_F(BattleEnd, AStagesStoryComesAtItsMomentOfItsWaveAndHoldsTheBattle) {
  start(newcomer());
  beginStage(10001);
  std::vector<std::pair<int, int>> moments;
  for (int group = 0; group < 2; ++group) {
    ASSERT_TRUE(advanceUntil(
        [&] {
          // A won wave waits for a tap on the arrow before the next one begins. Without this tap
          // the search for the second story would stop after wave 1, as that story belongs to wave
          // 3.
          if (runningBattle()->isWin() && canTap("Image_arrow")) tap("Image_arrow");
          return isOpen<StoryOverlay>();
        },
        120));
    // This local hides the frame() helper for the rest of the loop body, so time is passed with
    // advance() here.
    const int frame = runningBattle()->m_logic.GetFrame();
    // m_wave counts from 0 and the expected pairs from 1, hence the added one.
    moments.emplace_back(runningBattle()->m_wave + 1, frame);
    if (group == 0) shot("battle-stage-story");
    // Two seconds are far more than one step of the battle, so an unchanged frame number shows
    // that the battle stands still behind the story.
    advance(2);
    EXPECT_EQ(runningBattle()->m_logic.GetFrame(), frame) << "the story does not hold the battle";
    tapStory(*this);
    EXPECT_FALSE(isOpen<StoryOverlay>());
  }
  // 2400 ms fall on frame 36, which makes about 67 ms a frame. Wave 3 gives 36 as well, so the
  // battle's frames are counted anew in each wave.
  EXPECT_EQ(moments, (std::vector<std::pair<int, int>>{{1, 36}, {3, 36}}));
  EXPECT_FALSE(all<StoryOverlay>().size()) << "the last line removes the story";
  playBattle(*this);
  EXPECT_TRUE(runningBattle()->isWin());
}

TEST_F(BattleEnd, TheWinBoardFindsTheIconSheetsDecodedAhead) {
  start(newcomer());
  beginStage(10001);
  playBattle(*this);
  ASSERT_TRUE(advanceUntil([&] { return isOpen<CCPkOverLayer>(); }));
  // Waiting for the loader first makes the check ask whether the sheets were handed to it, not
  // whether it happened to be quick enough.
  engine::Texture::awaitPrepared();
  for (const std::string& sheet : {GetEquipBgImgPath(1), getBigPetColorBoxPath(0)}) {
    EXPECT_TRUE(engine::Picture::load(sheet).texture->isDecoded()) << sheet;
  }
}

TEST_F(BattleEnd, AWonStagePaysWhatTheServerPays) {
  start(newcomer());
  beginStage(10001);
  winToTheButtons();
  shot("battle-win-board");
  expectFreshLoginAgrees();
}

/// A pet grows no higher than its player: it stops one point short of the next level, on a full bar at the very top level, and
/// climbs once the player's own gain from the same battle lifts the cap.
TEST_F(BattleEnd, APetAtItsPlayersLevelStopsShortOfTheNext) {
  start(veteran());  // for the level tables
  const auto passed = [](int level) { return PetManager::getInstence()->getPetExpByLevel(level); };
  // One pet near the end of its level and what the battle makes of it. leftToNext is how many
  // points it lacks at the start, and barAfter is read only where popsLevelUp is false, which is
  // why the last case can hold -1.
  struct Case {
    const char* who;
    int playerLevel, playerExp;
    int petLevel, leftToNext;
    int levelAfter, barAfter;
    bool popsLevelUp;
  };
  // In the first case the pet lacks 5 points at level 60, gains more, and is held 1 point short, a
  // bar of 99. At level 80 it may fill the bar to 100. In the third the player is 1 point short of
  // level 61, so the battle lifts both to 61.
  for (const Case& each :
       {Case{"at the player's level", 60, 0, 60, 5, 60, 99, false}, Case{"at the top level", 80, 0, 80, 5, 80, 100, false},
        Case{"the player rises too", 60, Config::getInstence()->getExpByLevel(60) - 1, 60, 5, 61, -1, true}}) {
    SCOPED_TRACE(each.who);
    const int petExp = passed(each.petLevel) - each.leftToNext;
    start(veteran().withLevel(each.playerLevel, each.playerExp).with([&](sandbox::Player& player) {
      // The same level and points go to every pet of the role, so it does not matter which one
      // sits in the first seat, the one looked at below.
      for (pro_pet::PetInfo& pet : *player.mutable_pets()) {
        pet.set_level(each.petLevel);
        pet.set_exp(petExp);
      }
    }));
    beginStage(10001);
    winToTheButtons();
    if (each.levelAfter == 80) shot("battle-win-board-top-level");
    if (each.popsLevelUp) shot("battle-win-board-level-up");

    const PetItem& pet = *TeamManager::getInstence()->members[0].pet;
    EXPECT_EQ(pet.level, each.levelAfter);
    EXPECT_EQ(isShown(widget("Image_lvup1")), each.popsLevelUp);
    const auto* bar = dynamic_cast<engine::LoadingBar*>(widget("LoadingBar_Pet_JingYanTiao1"));
    if (each.popsLevelUp) {
      EXPECT_LT(pet.exp, passed(each.levelAfter));
      // The division drops the fraction, and so does the cast of the bar's value. The need is that
      // of the new level, not of the one just passed.
      EXPECT_EQ(static_cast<int>(bar->getPercent()), pet.exp * 100 / passed(each.levelAfter));
    } else {
      // The table has one row a level, so its size is the highest level. Only there may the points
      // reach the full need; below it they end at the need less one.
      const bool isTop = each.playerLevel == DataTable("AllData/st_player_level_config.json").size();
      EXPECT_EQ(pet.exp, isTop ? passed(each.levelAfter) : passed(each.levelAfter) - 1);
      EXPECT_EQ(static_cast<int>(bar->getPercent()), each.barAfter);
    }
    expectFreshLoginAgrees();
  }
}

/// Five rewards to a row: each new row grows the area and scrolls it into the place of the one before, which a drag brings back.
/// No cell is cut off or covers another, however many rows there are, and no strip of another row peeks into the area.
TEST_F(BattleEnd, TheWinBoardShowsEveryRewardOfALongList) {
  start(veteran());
  enter(CCGamePKLayer::create(9999, true));
  std::vector<OverRewardInfo> rewards;
  for (int row = 0; row < 3; ++row) {
    rewards.insert(rewards.end(), {{reward_type_pet, 6004, 3},
                                   {reward_type_petchip, 8007, 6},
                                   {reward_type_equip, 20321, 1},
                                   {reward_type_equipchip, 25321, 4},
                                   {reward_type_prop, 30001, 12}});
  }
  // Three rounds of five make fifteen; cutting them to twelve leaves rows of 5, 5 and 2, so that a
  // last row with gaps is covered too.
  rewards.resize(12);
  // The board is opened with a made-up result, which gives a reward list of known length without a
  // fight.
  openWinBoard(*runningBattle(), {.petSoul = 10, .gold = 20, .stars = 3, .pets = {}, .rewards = rewards});
  ASSERT_TRUE(advanceUntil([&] { return canTap("Button_TuiChu"); }));
  shot("battle-win-board-rewards");

  auto* area = dynamic_cast<engine::ScrollView*>(widget("ScrollView_huadongqu"));
  // The area's rectangle on the screen. The cells are brought into the same coordinates below, as
  // they scroll inside the area and their own positions would not show what is visible.
  const engine::Rect shown = area->toWorld().apply(area->localBounds());
  const auto cellOnScreen = [&](int index) {
    // The cells are numbered from 1001 in the order of the rewards, so reward 11 is cell 1012.
    const engine::Widget* cell = widget(1001 + index, area);
    return cell->toWorld().apply(cell->localBounds());
  };
  const auto wholeCells = [&] {
    std::vector<int> whole;
    for (int index = 0; index < std::ssize(rewards); ++index) {
      // A cell is whole when cutting it to the area changes nothing.
      if (cellOnScreen(index).intersection(shown) == cellOnScreen(index)) whole.push_back(index);
    }
    return whole;
  };
  const auto peekingCells = [&] {
    std::vector<int> peeking;
    for (int index = 0; index < std::ssize(rewards); ++index) {
      const engine::Rect part = cellOnScreen(index).intersection(shown);
      // A cell that merely touches the area's edge has a part of height 0 and does not count; one
      // that is partly inside does.
      if (part.size.height > 0 && part != cellOnScreen(index)) peeking.push_back(index);
    }
    return peeking;
  };
  // The board ends at the last row, which holds just the rewards 10 and 11.
  EXPECT_EQ(wholeCells(), (std::vector{10, 11}));
  EXPECT_THAT(peekingCells(), testing::IsEmpty());

  // Two rows lie before the one in view, so three heights of the area are more than enough to
  // reach the first. The second that follows lets the scrolling come to rest.
  dragFrom(shown.center(), {0, -3 * shown.size.height});
  advance(1);
  EXPECT_EQ(wholeCells(), (std::vector{0, 1, 2, 3, 4}));
  EXPECT_THAT(peekingCells(), testing::IsEmpty());
  shot("battle-win-board-first-rewards");
  for (int index = 0; index < std::ssize(rewards); ++index) {
    const engine::Widget* cell = widget(1001 + index, area);
    // Each pair is compared once, 66 pairs for twelve cells. The boxes are taken unclipped, so
    // rows that are scrolled out of view are checked as well.
    for (int other = 0; other < index; ++other) {
      const engine::Widget* before = widget(1001 + other, area);
      EXPECT_TRUE(cell->boundingBox().intersection(before->boundingBox()).isEmpty()) << other << " and " << index;
    }
  }
}

TEST_F(BattleEnd, TheBossBoardCountsToTheWholeDamageAndALossLeadsHome) {
  start(veteran());
  enter(CCGamePKLayer::create(9999, true));
  // The damage is larger than 32 bits can hold: cut down to them, 5000000119 would read 705032823
  // on the board.
  runningBattle()->SetGameOverGuildBoss(5'000'000'119, 119, true);
  // The number runs up to its final value, so it is read after the count has had time to end.
  advance(3);
  EXPECT_EQ(textOf("AtlasLabel_shanghai"), "5000000119");
  shot("battle-boss-board");
  tap("Button_queding");
  expectTown();

  enter(CCGamePKLayer::create(9999, true));
  openLossPanel(*runningBattle());
  shot("battle-loss-panel");
  tap("Button_2");
  expectTown();
}

/// The tutorial's two stages: the finger leads into each, out of its win board, and on to the welfare building.
TEST_F(BattleEnd, TheFingerLeadsOutOfATutorialStageToTheWelfareBuilding) {
  struct Case {
    PlayerSetup player;
    Enum_NewbieGuide toStage, fighting, leaving, toWelfare;
  };
  // The second case starts with stage 10001 passed, so that its finger leads to the next stage.
  // The steps of the two cases are listed in the order in which the test meets them.
  for (const Case& each : {Case{newcomer(), kGuideToFirstStage, kGuideFightFirstStage, kGuideLeftFirstStage, kGuideToFirstReward},
                           Case{newcomer().withStagesPassed(10001, 10001), kGuideToSecondStage, kGuideFightSecondStage,
                                kGuideLeftSecondStage, kGuideToSecondReward}}) {
    SCOPED_TRACE(each.toStage);
    start(each.player);
    // The step is set once the role is in the town and before the map opens, so that the map finds
    // it when it decides where the finger goes.
    profile().Enum_NewbieGuideIndex = each.toStage;
    mainLayer()->OnClickPvE();
    advance(1);
    // Two taps lead from the map into the battle. The guide is looked up anew for each, since the
    // first tap changes what it points at.
    for (int finger = 0; finger < 2; ++finger) tapAt(window<CCNewbieGuideLayer>()->getHole().center());
    frame(3);
    ASSERT_TRUE(runningBattle());
    EXPECT_EQ(profile().Enum_NewbieGuideIndex, each.fighting);
    // A tutorial battle cannot be paused, and so cannot be left.
    EXPECT_FALSE(canTap("Button_Pause"));

    playBattle(*this);
    ASSERT_TRUE(advanceUntil([&] { return isOpen<CCPkOverLayer>() && isOpen<CCNewbieGuideLayer>(); }));
    ASSERT_EQ(profile().Enum_NewbieGuideIndex, each.leaving);
    const engine::Rect hole = window<CCNewbieGuideLayer>()->getHole();
    EXPECT_TRUE(hole.contains(centerOf(widget("Button_TuiChu"))));
    if (each.toStage == kGuideToFirstStage) shot("battle-guided-exit");
    // Only the finger leads out.
    tapAt(visibleSize().center());
    ASSERT_TRUE(isOpen<CCPkOverLayer>());

    tapAt(hole.center());
    // The map must be gone too: a tutorial stage leads straight to the town, where the finger
    // waits on the welfare building.
    EXPECT_FALSE(runningBattle() || isOpen<CCPkOverLayer>() || findWindow<engine::Node>(TAG_STAGE_HUB));
    EXPECT_EQ(profile().Enum_NewbieGuideIndex, each.toWelfare);
    ASSERT_TRUE(isOpen<CCNewbieGuideLayer>());
    ASSERT_TRUE(widget("Panel_kbs"));
    EXPECT_TRUE(window<CCNewbieGuideLayer>()->getHole().contains(centerOf(widget("Panel_kbs"))));
    if (each.toStage == kGuideToFirstStage) shot("town-guided-to-welfare");
    // The welfare hall opens, and the finger moves on to its tasks tab.
    tapAt(window<CCNewbieGuideLayer>()->getHole().center());
    EXPECT_TRUE(isOpen<GiftLayer>());
    // This relies on the order of the enum: the step after each of the two welfare steps must stay
    // directly behind it.
    EXPECT_EQ(profile().Enum_NewbieGuideIndex, each.toWelfare + 1);
    EXPECT_TRUE(isOpen<CCNewbieGuideLayer>());
    expectFreshLoginAgrees();
  }
}

/// In compatibility mode, where a battle destroys the town, and outside it, where the town is only hidden.
class WaysOut : public BattleEnd, public testing::WithParamInterface<bool> {
protected:
  // The setting is the parameter turned round: true stores 0 and false stores 1. The constructor
  // runs before the test body, so the mode is in place before start().
  WaysOut() { engine::settings().setInt("isUseSpecialMode", !GetParam()); }

  // Unlike beginStage(), this goes through the stage's pop-up and its button, so the map is there
  // to come back to.
  void enterStage(int stage) {
    ASSERT_EQ(OpenFB(stage, 0), 1);
    frame();
    tap("Button_jingruzhandou");
    ASSERT_TRUE(runningBattle());
  }
  void winAndWaitForTheButtons() {
    playBattle(*this);
    ASSERT_TRUE(advanceUntil([&] { return canTap("Button_TuiChu_ZaiLaiyici"); }));
  }
  // To be called right after a battle has been left. The frame interval has to be back at 1/60 s
  // by then, and the map has to be open for its close button to lead to the town.
  void expectMapAndThenTown() {
    EXPECT_EQ(engine::director().getAnimationInterval(), 1.0 / 60);
    tap("Button_tuichu1");
    expectTown();
  }
};

TEST_P(WaysOut, AStageIsPlayedAgainAndARefusalLeavesThePlayerOnTheMap) {
  start(veteran());
  enterStage(10001);
  winAndWaitForTheButtons();
  // The board is named because the loss panel has a Button_2 as well, and there it is the way
  // home.
  tap("Button_2", window<CCPkOverLayer>());
  EXPECT_TRUE(CCCollectLayer::isHaveCollect(10001));
  tap("Button_TuiChu_ZaiLaiyici");
  ASSERT_TRUE(runningBattle());

  winAndWaitForTheButtons();
  // Set after the second win: any earlier, the replay above would have been refused too. The tap
  // below then asks for a third battle and is turned down.
  server().refuse(game_cmd::CBeginTollgate, err_msg::FAILUE);
  tap("Button_TuiChu_ZaiLaiyici");
  // Whether the refusal is told in a dialog is left open; if it is, the dialog has to go before
  // the map can be tapped.
  if (!dialogText().empty()) confirm();
  expectMapAndThenTown();
  expectFreshLoginAgrees();
}

TEST_P(WaysOut, ThePauseDialogLeadsBackToTheMap) {
  start(veteran());
  enterStage(10048);
  advance(1);
  tap("Button_Pause");
  tap("Button_tuichu");
  EXPECT_THAT(sent(), testing::Contains(game_cmd::CExitTollgate));
  expectMapAndThenTown();
  expectFreshLoginAgrees();
}

/// A replay has no report to wait for, so nothing stands between its end and a finger that went down on pause before it: the
/// result lies above the pause dialog, and a paused engine would never show the result's buttons.
TEST_P(WaysOut, AFingerOnPauseAsAReplayEndsLeavesItsResultFree) {
  start(veteran());
  std::vector<TowerPetC> wounded;
  // The fighters are the player's own team at half their hit points, rounded down, so the replay
  // has real fighters without a server's record.
  for (const PetData& pet : teamFighters(*TeamManager::getInstence())) wounded.push_back({pet, pet.hp / 2, 300});
  enter(CCGamePKLayer::create(1, wounded, {wounded.front()}));
  advance(0.5);
  // The finger stays down through the end of the battle. The release further down, with the result
  // already open, is the moment at which the button would act.
  press(centerOf(widget("Button_Pause")));
  ASSERT_TRUE(advanceUntil([&] { return isOpen<CCPkOverLayer>(); }, 600));
  release();
  EXPECT_FALSE(engine::director().isPaused());
  EXPECT_FALSE(isOpen<CCPKStopLayer>());
  ASSERT_TRUE(advanceUntil([&] { return canTap("Button_TuiChu"); }));
  tap("Button_TuiChu");
  expectTown();
}

TEST_P(WaysOut, ALevelUpThatClosesTheMapLeavesTheTownTouchable) {
  start(veteran());
  enterStage(10048);
  // The battle is left at once without being fought out, since the test is about what lies behind
  // it.
  runningBattle()->OnExitPK(true, 0);
  upcalls().showLevelUp(3, 4);
  advance(3);
  tap("Button_go");
  expectTown();
}

TEST_P(WaysOut, EachShortcutOfTheLossPanelEndsInTheTown) {
  // Pets of level 1 without equipment lose stage 10048 when the battle is merely watched, which
  // brings up the real loss panel.
  start(veteran().withPetLevel(1).withVip(0).with([](sandbox::Player& player) { player.clear_equips(); }));
  // Each shortcut's screen closes by its own button.
  for (const auto& [shortcut, closer] :
       {std::pair{"Button_pet", "Button_close"}, {"Button_equip", "Button_qianghua"}, {"Button_chongzhi", "Button_guanbi"}}) {
    enterStage(10048);
    watchBattle(*this);
    ASSERT_TRUE(advanceUntil([&] { return canTap(shortcut, window<CCPkOverLayer>()); }));
    tap(shortcut);
    ASSERT_TRUE(advanceUntil([&] { return canTap(closer); }));
    tap(closer);
    expectTown();
  }
  expectFreshLoginAgrees();
}

// Bool() gives false and true, so the five tests above become ten.
INSTANTIATE_TEST_SUITE_P(BothModes, WaysOut, testing::Bool());

TEST_F(BattleEnd, TheChannelHearsOfAFinishedStageOnlyWhenItWasWon) {
  constexpr int kChannelWithLevelReports = 3;
  // What the channel heard of the latest stage begun.
  const auto levelReports = [this] {
    std::vector<std::string> methods;
    for (const engine::java::Call& call : java().calls()) {
      // A new start drops what was heard before, so after startLevel, failLevel, startLevel,
      // finishLevel the list holds just the last two.
      if (call.method == "startLevel") methods.clear();
      if (call.method == "startLevel" || call.method == "finishLevel" || call.method == "failLevel")
        methods.push_back(call.method);
    }
    return methods;
  };
  const struct {
    int stage;
    bool won;
    std::vector<std::string> heard;
  } cases[] = {
      {10048, false, {"startLevel", "failLevel"}},
      {20018, false, {"startLevel", "failLevel"}},
      {10001, true, {"startLevel", "finishLevel"}},
  };
  for (const auto& [stage, won, heard] : cases) {
    SCOPED_TRACE(stage);
    // The pets' level settles the outcome: 60 for the stage to be won, 1 for those to be lost.
    start(veteran().withPetLevel(won ? 60 : 1));
    // It has to follow start() and come before the stage is entered, as the channel is told of the
    // start as well as of the end.
    Config::getInstence()->setSDK_platform(kChannelWithLevelReports);
    ASSERT_EQ(OpenFB(stage, 0), 1);
    frame();
    tap("Button_jingruzhandou");
    ASSERT_TRUE(runningBattle());
    won ? playBattle(*this) : watchBattle(*this);
    ASSERT_TRUE(advanceUntil([&] {
      if (canTap("Button_guanbi")) tap("Button_guanbi");
      // The two outcomes end on different buttons of the same layer, and the level-up window
      // closed above can lie over them.
      return canTap(won ? "Button_TuiChu" : "Button_2", window<CCPkOverLayer>());
    }));
    tap(won ? "Button_TuiChu" : "Button_2", window<CCPkOverLayer>());
    EXPECT_FALSE(runningBattle() || isOpen<CCPkOverLayer>());
    EXPECT_EQ(levelReports(), heard);
  }
}

TEST_F(BattleEnd, TheOtherKindsEndInTheTownWhenTheirOpenersAreAbsent) {
  start(veteran());
  const std::vector<PetData> team = teamFighters(*TeamManager::getInstence());
  // The same fighters once live and once not; both must end on a board whose exit leads to the
  // town.
  for (const bool live : {true, false}) {
    enter(CCGamePKLayer::create(1, team, {team.front()}, live));
    watchBattle(*this);
    ASSERT_TRUE(advanceUntil([&] { return canTap("Button_TuiChu"); }));
    tap("Button_TuiChu");
    expectTown();
  }
  // Two battles left through the pause dialog. The kind of battle decides which message tells the
  // server, so the expected message also picks the battle to create.
  for (const int leave : {game_cmd::CFinishFightBoss, game_cmd::CExitTollgate}) {
    enter(leave == game_cmd::CFinishFightBoss ? CCGamePKLayer::create(9999, true) : CCGamePKLayer::create(6004, 0, 50, 60));
    advance(0.5);
    tap("Button_Pause");
    tap("Button_tuichu");
    EXPECT_THAT(sent(), testing::Contains(leave));
    expectTown();
  }
}

TEST_F(BattleEnd, ARefusedSpecialBallCostsNothing) {
  start(veteran().withPetLevel(1).withVip(2).withDiamonds(100));
  enter(CCGamePKLayer::create(6004, 0, 50, 60));
  ASSERT_TRUE(advanceUntil([&] { return canTap("Button_orbalto"); }));
  advance(kWalkOnSeconds);  // the picture shows the fighters on the field
  shot("battle-catch");
  tap("Button_orbalto");
  ASSERT_TRUE(advanceUntil([] { return !runningBattle(); }));
  EXPECT_THAT(sent(), testing::Contains(game_cmd::CFinshHoldPet));
  // The balance is the 100 diamonds the role began with, although the battle is over and its end
  // was reported.
  EXPECT_EQ(profile().nRMBCoin, 100);
  expectTown();
}

}  // namespace
