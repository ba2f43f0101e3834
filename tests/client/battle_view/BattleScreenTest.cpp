/*
 * Plays battles through the game's battle layer and checks what the player sees, what is reported
 * and what the server holds afterwards. The shared fixture swaps the old battle and the main layer
 * for a new battle and empties the list of sent messages, so a report found later belongs to that
 * battle. Tests then tap widgets by name, advance the time and read the screen, the layer's fields
 * or the server's player. Stage and tower data live in singletons that outlast a layer, so the
 * helpers fill them before the layer is created. Where the server is told to ignore the final
 * report, some tests call the closing step themselves.
 */
#include <fmt/core.h>

#include <functional>
#include <random>

#include "Public/PlayerData.h"
#include "battle_view/BattleHud.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPetLayer.h"
#include "data/FighterBuilding.h"
#include "data/FighterRecords.h"
#include "data/GlodalTollgate.h"
#include "data/RewardItem.h"
#include "data/TeamManager.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Widgets.h"
#include "hub/MainLayer.h"
#include "net/GameSend.h"
#include "net/msg/guild.pb.h"
#include "net/msg/tower.pb.h"
#include "shell/Sound.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCNewbieGuideLayer.h"

using namespace engine;
using pro_tollgate::CFinishTollgate;

namespace {

constexpr int kFirstStage = 10001;
/// Long enough for a veteran to fire super skills in every wave.
constexpr int kHardStage = 10048;

PlayerSetup evenMatch() { return veteran().withPetLevel(22).withVip(10); }

// Builds a new list on each call, so a test may change or wound its copy without touching the team
// manager.
std::vector<PetData> team() { return teamFighters(*TeamManager::getInstence()); }

class BattleScreen : public GameTest {
protected:
  // Needs a running battle, because runningBattle() is null when there is none.
  static CCGamePKLayer& battle() { return *runningBattle(); }

  // The layer in next is built before this body runs, while the previous battle is still on the
  // scene, so anything its creation reads must be set before the call. Sent messages are forgotten
  // last; otherwise awaitReport could return the report of an earlier battle. The fatal assertion
  // leaves just this function, not the calling test.
  void enter(CCGamePKLayer* next) {
    if (runningBattle()) battle().removeFromParent();
    RemoveMainLayer();
    ASSERT_TRUE(enterBattle(next));
    forgetSent();
  }

  /// Both sides are put where the stage's start reply would leave them.
  void enterStage(int stageId, std::vector<PKRewardInfo> drops = {}) {
    // This is a local copy: the stage id reaches the server with store() and not before.
    sandbox::Player player = server().player(kAccount);
    player.mutable_battle()->set_stage_id(stageId);
    server().store(kAccount, player);
    // The client's stage must match the one stored on the server, and it is set before the layer
    // for the same stage is created.
    CGlodalTollgate::GetInstance()->SetTollgateId(stageId);
    enter(CCGamePKLayer::create(false, false, stageId, std::move(drops)));
  }

  template <class Report>
  Report awaitReport(int command) {
    // On a timeout the failure is recorded and the caller gets an empty message, so the test runs
    // on with default fields instead of crashing on a missing value.
    EXPECT_TRUE(advanceUntil([&] { return lastSent<Report>(command).has_value(); }, 6));
    return lastSent<Report>(command).value_or(Report());
  }
  CFinishTollgate awaitStageReport() { return awaitReport<CFinishTollgate>(game_cmd::CFinishTollgate); }

  // A stage the server has no entry for counts as zero wins, so callers need not tell "never won"
  // from "never played".
  int winsOnServer(int stageId) {
    const sandbox::Player player = server().player(kAccount);
    for (const auto& stage : player.progress().tollgate_infos()) {
      if (stage.tollgate_id() == stageId) return stage.play_times();
    }
    return 0;
  }

  void fillTower() {
    // Every fighter enters at half HP. The entries are appended to the singleton's list, so a
    // second call in one test would double the team.
    for (const PetData& pet : team()) CGlodalTower::GetInstance()->GetGlobalMyPet().push_back({pet, pet.hp / 2, 300});
    CGlodalTower::GetInstance()->GetTowerData()->nCurFloor = 11;
  }
};

class BattleOfSeed : public BattleScreen, public testing::WithParamInterface<int> {};

TEST_P(BattleOfSeed, TheServerFindsTheSameWinWhateverThePlayerTaps) {
  start(evenMatch());
  // Moves the clock by a different amount for each parameter, from 0 for the first to 11 * 977 for
  // the last.
  skipTime(GetParam() * 977);
  enterStage(kHardStage);
  // The standard fixes the output of mt19937, so a failing parameter repeats the same rolls on
  // every platform.
  std::mt19937 whim(GetParam());
  watchBattle(*this, [&] {
    // Of 150 rolls, 0 to 99 tap a card, 100 toggles the speed, 101 toggles automatic fighting, 102
    // pauses and resumes, and 103 to 149 do nothing. With a team of five, roll 57 taps card 2.
    const int roll = static_cast<int>(whim() % 150);
    if (roll < 100) tapCard(*this, roll % kTeamSize);
    if (roll == 100) tap("CheckBox_jiasu");
    if (roll == 101) tap("CheckBox_AutoBattle");
    if (roll != 102) return;
    tap("Button_Pause");
    tap("Button_jixv");
  });

  const CFinishTollgate report = awaitStageReport();
  // Makes sure the battle really contained skills of the player; without them the agreement below
  // would say nothing about taps.
  EXPECT_GT(report.player_skills_size(), 2);
  EXPECT_EQ(winsOnServer(kHardStage), 1) << report.star_number() << " stars from seed " << report.seed();
}

// The end of Range is exclusive, so the parameters run from 0 to 11.
INSTANTIATE_TEST_SUITE_P(Seeds, BattleOfSeed, testing::Range(0, 12));

TEST_F(BattleScreen, TheServerRefusesAForgedWin) {
  // Fighters of level 1 without equipment lose the hard stage, which yields a genuine report of a
  // defeat to alter later.
  start(veteran().withPetLevel(1).with([](sandbox::Player& player) { player.clear_equips(); }));
  enterStage(kHardStage);
  watchBattle(*this);
  CFinishTollgate report = awaitStageReport();
  EXPECT_EQ(report.star_number(), 0);

  // Read after the lost battle, so that whatever the defeat itself changed does not disturb the
  // comparison.
  const int gold = server().player(kAccount).info().gold_coin();
  // Opens the stage on the server again, so the forged report meets a battle in progress and is
  // not turned away merely for lack of one.
  enterStage(kHardStage);
  report.set_star_number(1);
  GAME_SEND(game_cmd::CFinishTollgate, &report, false);
  frame(2);
  // The refused report still ends the battle on the server, but brings neither a win nor gold.
  EXPECT_FALSE(server().player(kAccount).has_battle());
  EXPECT_EQ(winsOnServer(kHardStage), 0);
  EXPECT_EQ(server().player(kAccount).info().gold_coin(), gold);
}

TEST_F(BattleScreen, TheServerChargesForAStageThatThePlayerHasReached) {
  start(newcomer().withEnergy(50));
  // The stage that may be begun comes last: once it has opened a battle, has_battle() would stay
  // true and spoil the check for any stage after it.
  for (const int stageId : {10002, 20002, 777, kFirstStage}) {
    pro_tollgate::CBeginTollgate request;
    request.set_tollgate_id(stageId);
    CGlodalTollgate::GetInstance()->SetTollgateId(stageId);
    GAME_SEND(game_cmd::CBeginTollgate, &request, true);
    frame(2);
    EXPECT_EQ(server().player(kAccount).has_battle(), stageId == kFirstStage) << stageId;
  }
  // Exactly one stage's energy is gone from the 50, so the three refused requests cost nothing.
  EXPECT_EQ(profile().nTL, 50 - CGlodalTollgate::GetInstance()->GetData(Enum_use_energy, kFirstStage));
}

TEST_F(BattleScreen, DoubleSpeedPlaysTheSameBattleTwiceAsFast) {
  start(evenMatch());
  // Wave indexes start at 0, so 2 takes the monsters of the third wave.
  const std::vector<PetData> enemies = monsterFighters(StageTables().stage(kHardStage), 2);
  std::vector<int> endings[2];
  for (const bool doubled : {false, true}) {
    setDoubleSpeed(doubled);
    enter(CCGamePKLayer::create(7, team(), enemies, true));
    advance(3.1);
    // After the same time the simulation has done about 45 frames at normal speed and 90 at double
    // speed, give or take 3.
    EXPECT_NEAR(battle().m_logic.GetFrame(), doubled ? 90 : 45, 3);
    watchBattle(*this);
    // Result, last simulation frame and each fighter's HP must agree for the same seed: speed may
    // change how fast frames pass, but not how many the battle takes or what happens in them.
    endings[doubled] = {battle().m_result, battle().m_logic.GetFrame()};
    for (const CCPetLayer* view : battle().m_ourPets) endings[doubled].push_back(view->m_hp);
  }
  EXPECT_EQ(endings[0], endings[1]);
}

TEST_F(BattleScreen, AStageGoesThroughThreeWavesAndCountsItsDrops) {
  start(newcomer().withStagesPassed(kFirstStage, kFirstStage, 1));
  server().ignore(game_cmd::CFinishTollgate);
  // The counts 2, 1 and 4 add up to the 7 that the item counter shows at the end; after the first
  // wave it shows 1.
  enterStage(kFirstStage, {{reward_type_prop, kStaminaPotion, 2, 0},
                           {reward_type_prop, kStaminaPotion, 1, 0},
                           {reward_type_prop, kStaminaPotion, 4, 20}});
  EXPECT_FALSE(canTap("CheckBox_AutoBattle"));
  advance(3.4);
  EXPECT_EQ(textOf("Label_time"), "01:27");
  shot("battle-first-wave");

  ASSERT_TRUE(advanceUntil([&] { return canTap("Image_arrow"); }, 90));
  advance(3);
  shot("battle-wave-won");
  const int gold = CGlodalTollgate::GetInstance()->GetData(Enum_gold_coin);
  // The stage's gold is shown in thirds, one per wave, rounded down: 100 gold would read 33 after
  // the first wave.
  EXPECT_EQ(textOf("Label_gold"), std::to_string(gold / 3));
  // The index still names the wave just won while the arrow waits to be tapped.
  EXPECT_EQ(battle().m_wave, 0);
  tap("Image_bag");
  advance(1);
  EXPECT_EQ(textOf("Label_wupin"), "1");

  playBattle(*this);
  advance(0.5);
  shot("battle-won");
  EXPECT_EQ(textOf("LabelAtlas_dangqianguanqia"), "3");
  EXPECT_EQ(awaitStageReport().star_number(), 3);
  EXPECT_EQ(textOf("Label_wupin"), "7");

  const int goldBefore = profile().nGameCoin;
  // With the report ignored, no reply closes the battle, so the test does it by hand. This is the
  // step that pays the gold and records the three stars.
  battle().SetGameOver();
  EXPECT_EQ(profile().nGameCoin, goldBefore + gold);
  EXPECT_EQ(CGlodalTollgate::GetInstance()->GetData(Enum_max_star), 3);
}

TEST_F(BattleScreen, EachWaveFindsItsBackdropDecodedAhead) {
  start(newcomer().withStagesPassed(kFirstStage, kFirstStage, 1));
  server().ignore(game_cmd::CFinishTollgate);
  enterStage(kFirstStage);
  for (int wave = 1; wave < kStageWaves; ++wave) {
    ASSERT_TRUE(advanceUntil([&] { return canTap("Image_arrow"); }, 90)) << wave;
    // The name is worked out before the arrow is tapped, while m_bgId still belongs to the current
    // wave.
    const std::string next = fmt::format("animation/BattleBg/{}.jpg", battle().m_bgId + 1);
    // Waits for pictures already being prepared, so the check depends on whether the decoding was
    // requested ahead and not on how quickly it ran.
    Texture::awaitPrepared();
    EXPECT_TRUE(Picture::load(next).texture->isDecoded()) << next;
    tap("Image_arrow");
    ASSERT_TRUE(advanceUntil([&] { return battle().m_wave == wave; }, 10)) << wave;
    // The cast is to a reference, so a widget of another type throws instead of giving a null
    // pointer.
    EXPECT_EQ(dynamic_cast<ImageView&>(*widget("ImageView_41")).getTexturePath(), next);
  }
}

TEST_F(BattleScreen, PausingFreezesTheBattleAndLeavingThawsTheGame) {
  start(evenMatch(), {1136, 640});
  enterStage(kHardStage);
  advance(6);
  shot("battle-wide");
  tap("Button_Pause");
  // Read after the tap, since frames may still pass while the button is being pressed.
  const int frozenAt = battle().m_logic.GetFrame();
  shot("battle-paused");
  tap("CheckBox_shengyin");
  EXPECT_FALSE(ZV_GetMusicCan());
  EXPECT_EQ(battle().m_logic.GetFrame(), frozenAt);
  tap("Button_jixv");
  // The tap on the resume button itself lets frames pass, so the count has already moved on
  // without a further advance.
  EXPECT_GT(battle().m_logic.GetFrame(), frozenAt);

  tap("Button_Pause");
  tap("Button_tuichu");
  EXPECT_FALSE(runningBattle());
  // Pause and frame interval belong to the director, which outlives the battle; leaving from the
  // pause menu must reset both or the rest of the game would stand still or run at the wrong rate.
  EXPECT_FALSE(director().isPaused());
  EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
}

TEST_F(BattleScreen, AFingerOnPauseAsTheBattleEndsDoesNotHoldTheReport) {
  start(veteran());
  enterStage(kFirstStage);
  watchBattle(*this);
  // The finger goes down before the game starts waiting for the server and comes up during the
  // wait. A pause triggered by that release would stop the game with the report still unanswered.
  press(centerOf(widget("Button_Pause")));
  ASSERT_TRUE(advanceUntil([&] { return isWaiting(); }, 10));
  release();
  EXPECT_FALSE(director().isPaused());
  EXPECT_TRUE(advanceUntil([&] { return !isWaiting(); }, 5));
  EXPECT_EQ(winsOnServer(kFirstStage), 1);
}

TEST_F(BattleScreen, EachKindOffersItsOwnSwitches) {
  start(veteran());
  // The switches are checked as soon as the battle is entered; the time that follows serves the
  // picture. The kind names both the trace and the image.
  const auto expectSwitches = [&](const char* kind, CCGamePKLayer* next, bool autoFight, bool speed, bool pause) {
    SCOPED_TRACE(kind);
    enter(next);
    EXPECT_EQ(canTap("CheckBox_AutoBattle"), autoFight);
    EXPECT_EQ(canTap("CheckBox_jiasu"), speed);
    EXPECT_EQ(canTap("Button_Pause"), pause);
    advance(4);
    shot(fmt::format("battle-kind-{}", kind));
  };
  expectSwitches("opening", CCGamePKLayer::create(), false, false, false);
  expectSwitches("arena", CCGamePKLayer::create(1, team(), team(), true), false, true, false);
  expectSwitches("catch", CCGamePKLayer::create(6010, 0, 50, 10), false, true, true);
  expectSwitches("boss", CCGamePKLayer::create(10 * kHardStage + 3, false), true, true, true);
  // From here on the tower singleton holds a team. The opening is created a second time, as
  // "introduction", to show that this leaves its switches unchanged.
  fillTower();
  const std::vector<TowerPetC>& wounded = CGlodalTower::GetInstance()->GetGlobalMyPet();
  expectSwitches("introduction", CCGamePKLayer::create(), false, false, false);
  expectSwitches("replay", CCGamePKLayer::create(1, wounded, wounded), false, true, true);
  expectSwitches("floor", CCGamePKLayer::create(40011), false, true, false);
  expectSwitches("trainer", CCGamePKLayer::create(tagPVPUserInfo{.name = {}, .pets = team()}), false, true, false);
}

TEST_F(BattleScreen, ATowerFloorKeepsTheWoundsAndRestsOnlyTheLiving) {
  start(veteran());
  server().ignore(game_cmd::CGetResult);
  fillTower();
  std::vector<TowerPetC>& pets = CGlodalTower::GetInstance()->GetGlobalMyPet();
  // A fighter at 0 HP stays in the tower's list but is left out of the battle, so four of five
  // views appear. Behind the gap the two lists no longer share indexes; the comparison below uses
  // index 0, which lies before it.
  pets[1].cur_hp = 0;
  enter(CCGamePKLayer::create(40011));
  ASSERT_EQ(battle().m_ourPets.size(), 4u);
  playBattle(*this);

  const auto report = awaitReport<pro_tower::CGetResult>(game_cmd::CGetResult);
  EXPECT_EQ(report.floor_num(), 11);
  EXPECT_EQ(report.seed(), battle().m_seed);
  // The living fighter's stored HP ends above what it had left in battle, while the fallen one
  // stays at 0.
  EXPECT_GT(pets[0].cur_hp, battle().m_ourPets[0]->m_hp);
  EXPECT_EQ(pets[1].cur_hp, 0);
  battle().SetGameOverTower();
  EXPECT_TRUE(CGlodalTower::GetInstance()->GetTowerData()->bFloorCleared);
  EXPECT_EQ(CGlodalTower::GetInstance()->GetTowerData()->nFeather, 2);
}

TEST_F(BattleScreen, TheGuildBossOutlastsTheClock) {
  start(veteran());
  server().ignore(game_cmd::CFinishFightBoss);
  enter(CCGamePKLayer::create(10 * kFirstStage + 3, false));
  playBattle(*this);
  EXPECT_EQ(textOf("Label_time"), "00:00");
  const auto report = awaitReport<pro_guild::CFinishFightBoss>(game_cmd::CFinishFightBoss);
  // The battle ran until the clock showed zero, so the report must not count as the player
  // leaving.
  EXPECT_FALSE(report.is_exit());
  EXPECT_GT(report.skills_size(), 0);
}

TEST_F(BattleScreen, ABattleThatCannotBeFoughtIsRefused) {
  start(veteran());
  std::vector<PetData> six = team(), unskilled = team();
  six.push_back(six.front());
  unskilled.front().normal_skill.skill_id = 987654;
  const std::vector<TowerPetC> fallen{{team().front(), 0, 0}};
  // The layers are wrapped in functions so that each is created in its own turn, after the dialog
  // of the one before has been confirmed.
  const std::pair<const char*, std::function<CCGamePKLayer*()>> refused[] = {
      {"six against five", [&] { return CCGamePKLayer::create(1, team(), six, true); }},
      {"an unknown skill", [&] { return CCGamePKLayer::create(1, team(), unskilled, true); }},
      {"a replay of nobody", [] { return CCGamePKLayer::create(1, std::vector<PetData>{}, {}, false); }},
      {"a replay of the fallen", [&] { return CCGamePKLayer::create(1, fallen, fallen); }},
  };
  // Inside the loop, battle is the function from the table and hides the fixture's battle().
  for (const auto& [what, battle] : refused) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(enterBattle(battle()));
    advance(kSettleSeconds);
    EXPECT_EQ(dialogText(), lang("battle_refused"));
    confirm();
  }
  // A refused battle must leave the frame interval at its usual value.
  EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
}

}  // namespace

namespace {

TEST_F(BattleScreen, TheOpeningBattlesNumbersStayApartBetweenTheTopBarAndTheCards) {
  // The opening battle is the busiest: whole rows are struck and healed at once, and the finger leads to the super skills.
  constexpr float kTopBar = 60;
  start(newcomer());
  enter(CCGamePKLayer::create());
  const float top = director().getVisibleSize().height;
  // Turns a node's own bounds into a rectangle in world coordinates, so that labels can be
  // compared with each other and with the screen's edges.
  const auto onScreen = [](const Node* node) { return node->toWorld().apply(node->localBounds()); };
  std::size_t most = 0;
  bool isShot = false;
  playBattle(*this, [&] {
    // The battle waits for the player while the guide is open, so its highlighted spot is tapped
    // whenever it appears.
    if (const auto* guide = window<CCNewbieGuideLayer>()) tapAt(guide->getHole().center());
    std::vector<const AtlasLabel*> numbers;
    for (const AtlasLabel* number : all<AtlasLabel>(&battle())) {
      // The numbers float on the field itself; the counters lie in the top bar.
      if (number->getParent() == &battle() && number->getOpacity() > 64) numbers.push_back(number);
    }
    most = std::max(most, numbers.size());
    // The flag keeps this to one picture, taken the first time twelve numbers are up together.
    if (!isShot && numbers.size() >= 12) shot("battle-opening-numbers");
    isShot = isShot || numbers.size() >= 12;
    for (const AtlasLabel* number : numbers) {
      const Rect box = onScreen(number);
      // On a screen 640 high, no number may reach above 580.
      EXPECT_LE(box.maxY(), top - kTopBar) << number->getStringValue();
      EXPECT_GE(box.minY(), battle().hud().cardRowTop()) << number->getStringValue();
      for (const AtlasLabel* other : numbers) {
        // Each number is compared with all the others, itself excepted, so an overlapping pair is
        // reported from both sides.
        EXPECT_TRUE(other == number || box.intersection(onScreen(other)).isEmpty())
            << number->getStringValue() << " runs into " << other->getStringValue();
      }
    }
  });
  // Guards against an empty success: the checks above pass trivially when few numbers are shown.
  EXPECT_GE(most, 12u);
}

}  // namespace
