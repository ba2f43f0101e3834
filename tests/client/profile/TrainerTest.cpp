/*
 * Follows the trainer's practice window from its costs to its effect in battle. Training spends
 * gold and potential, raises the trainer's level and strengthens the team, and the tests compare
 * labels, client profile and server record after it. Other tests set the client's state directly
 * to reach refusals, tutorial steps and a land about to run out. The last one checks without a
 * game how a level is split into tiers.
 */
#include "battle_view/CCGamePKLayer.h"
#include "data/Config.h"
#include "data/FighterBuilding.h"
#include "data/GlodalOCC.h"
#include "data/TeamManager.h"
#include "data/TimeSyn.h"
#include "data/TrainerManager.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Widgets.h"
#include "hub/CCChampionRoadLayer.h"
#include "net/msg/rascal.pb.h"
#include "occupation/CCOccupationLayer.h"
#include "profile/RoleXxDetailLayer.h"
#include "profile/RoleXxLayer.h"
#include "profile/XXLvData.h"
#include "stages/CCFBLayer.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCNewbieGuideLayer.h"

using namespace engine;
using namespace testing;
using std::to_string;

namespace {

constexpr Color kShortColor{255, 0, 0};

// Takes the setup by value and returns the changed copy; the lambda holds the amount by value too,
// so it may run after this function has returned.
PlayerSetup withPotential(PlayerSetup player, int potential) {
  return player.with([potential](sandbox::Player& record) { record.mutable_info()->set_potential(potential); });
}

class TrainerPractice : public GameTest {
protected:
  TrainerManager& trainer() { return *TrainerManager::GetInstence(); }
  // The row that the next training will cost. It follows the current level, so it must be read
  // before the train button is tapped, and there has to be a row above the current level.
  const st_trainer_enhance& nextRow() { return *trainer().getTrainerEnhanceConfig(trainer().getCurTrainLv() + 1); }

  void openPractice() {
    tapBuilding("Panel_bqt");
    // The parent is named because the search must stay within this one panel.
    tap("Button_01", widget("Image_xiuxing"));
    ASSERT_TRUE(isOpen<RoleXxLayer>());
    forgetSent();
  }

  // Builds the team anew from the team manager on each call, so a change in the trainer's bonuses
  // shows in the result.
  int firstFightersHp() { return teamFighters(*TeamManager::getInstence()).front().hp; }

  Color colorOf(const char* label) { return widget(label)->getColor(); }
};

TEST_F(TrainerPractice, IsTrainedLevelByLevelAndTheNextBattleIsFoughtWithItsBonuses) {
  start(withPotential(veteran(), 1000));
  const int hpBefore = firstFightersHp();
  openPractice();
  EXPECT_EQ(textOf("AtlasLabel_46"), "0");
  EXPECT_EQ(textOf("Label_qianli"), "1000");
  // The label reads "owned/needed", the same form as the gold label below it.
  EXPECT_EQ(textOf("Label_xiaohao2"), "1000/" + to_string(nextRow().potential));
  EXPECT_EQ(textOf("Label_xiaohao1"), to_string(profile().nGameCoin) + "/" + to_string(nextRow().gold_coin));
  EXPECT_EQ(colorOf("Label_xiaohao1"), kWhite);
  shot("practice");

  int gold = profile().nGameCoin;
  int potential = profile().nPotential;
  Armature* effect = all<Armature>(window<RoleXxLayer>()).front();
  for (int level = 1; level <= 3; ++level) {
    // Subtracted before the tap: the tap raises the level, and nextRow() would then give the cost
    // of the level after.
    gold -= nextRow().gold_coin;
    potential -= nextRow().potential;
    tap("Button_xiuxing");
    EXPECT_EQ(trainer().getCurTrainLv(), level);
    EXPECT_EQ(textOf("AtlasLabel_46"), to_string(level));
    EXPECT_EQ(profile().nGameCoin, gold);
    EXPECT_EQ(profile().nPotential, potential);
    EXPECT_EQ(textOf("Label_qianli"), to_string(potential));
    EXPECT_TRUE(effect->isVisible());
    // Waits for the effect to end, so that the next round sees it appear again and not left over
    // from this one.
    ASSERT_TRUE(advanceUntil([&] { return !effect->isVisible(); }, 3));
  }
  EXPECT_EQ(server().player(kAccount).trainer_level(), 3);
  EXPECT_THAT(sent(), ElementsAre(game_cmd::CEnhanceTrainer, game_cmd::CEnhanceTrainer, game_cmd::CEnhanceTrainer));

  tap("Button_xiangxi");
  ASSERT_TRUE(isOpen<RoleXxDetailLayer>());
  PetAttribute& bonuses = *trainer().getCurAtt();
  EXPECT_EQ(textOf("Label_shuxing1"), "+" + Config::GetValueStr(1, bonuses.getAttr(1)));
  EXPECT_EQ(textOf("Label_name7"), Config::getInstence()->GetAttrDataStr("701"));
  EXPECT_EQ(textOf("Label_name9"), Config::getInstence()->GetAttrDataStr("702"));
  // The two entries have different names, 701 and 702, but must show the same value.
  EXPECT_EQ(textOf("Label_shuxing9"), textOf("Label_shuxing7"));
  EXPECT_EQ(widget("Label_name20")->getColor(), (Color{150, 150, 150}));
  shot("practice-bonuses");
  tap("Button_close");
  EXPECT_FALSE(isOpen<RoleXxDetailLayer>());

  // The bonuses count outside the practice window as well, already before any battle.
  EXPECT_GT(firstFightersHp(), hpBefore);
  tap("Button_back");
  EXPECT_TRUE(isOpen<CCChampionRoadLayer>());
  tap("Button_back");
  ASSERT_TRUE(OpenFB(10001, 0));
  frame();
  tap("Button_jingruzhandou");
  ASSERT_NE(runningBattle(), nullptr);
  playBattle(*this);
  // The sandbox fights the battle again with the trainer's bonuses; a disagreement would end the game here.
  ASSERT_TRUE(advanceUntil([&] { return widget("Button_TuiChu") != nullptr; }));
  EXPECT_NE(dialogText(), lang("close_game"));
  expectFreshLoginAgrees();
  EXPECT_EQ(trainer().getCurTrainLv(), 3);
}

TEST_F(TrainerPractice, WhatIsShortIsRefusedBeforeAnythingIsSent) {
  struct Case {
    int playerLevel, trainerLevel, gold, potential;
    const char* refusal;
  };
  // The order of the checks shows in the cases. At player level 19 a trainer at 95 is at the limit
  // although gold and potential are plentiful; at 94 the limit is passed, and with both lacking
  // the gold is named first. Only with enough gold does the missing potential come up.
  const Case cases[] = {
      {19, 95, 1'000'000, 1000, "xiuxing_lv_max"},
      {19, 94, 0, 0, "not_enough_gold"},
      {19, 94, 1'000'000, 0, "not_enough_potential"},
  };
  start(withPotential(veteran(), 0).withLevel(19));
  for (const Case& c : cases) {
    profile().nLevel = c.playerLevel;
    // Set before the window opens, whereas gold and potential are set after it, so the button has
    // to look at the amounts at the moment of the tap.
    trainer().setCurTrainLv(c.trainerLevel);
    openPractice();
    profile().nGameCoin = c.gold;
    profile().nPotential = c.potential;
    tap("Button_xiuxing");
    EXPECT_EQ(dialogText(), lang(c.refusal)) << c.refusal;
    confirm();
    window<RoleXxLayer>()->removeFromParent();
    frame();
  }
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(TrainerPractice, TheCostTurnsRedWhenThePlayerHasOneLess) {
  start(withPotential(veteran(), 1000));
  const int cost = nextRow().gold_coin;
  // Exactly the cost is enough and stays white; one coin less turns the label red.
  for (const auto& [gold, color] : {std::pair{cost, kWhite}, {cost - 1, kShortColor}}) {
    // Starts again for each amount, so the label is built with it; potential stays at 1000 and its
    // label white both times.
    start(withPotential(veteran(), 1000).withGold(gold));
    openPractice();
    EXPECT_EQ(colorOf("Label_xiaohao1"), color) << gold;
    EXPECT_EQ(colorOf("Label_xiaohao2"), kWhite) << gold;
  }
}

TEST_F(TrainerPractice, TheTutorialLeadsIntoTheLandsAndEndsAtTheTrainButton) {
  start(withPotential(veteran(), 0));
  // Must be set before the building is tapped, since the finger is placed according to this step.
  profile().Enum_NewbieGuideIndex = kGuideToPractice;
  tapBuilding("Panel_bqt");
  // Asks the guide window on each call, because both the window and its hole change between steps.
  const auto hole = [this] { return window<CCNewbieGuideLayer>()->getHole().center(); };
  tapAt(hole());
  ASSERT_TRUE(isOpen<RoleXxLayer>());
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideToTerritory);
  EXPECT_TRUE(widget("Image_zhongji")->child("Button_1")->hitTest(hole()));
  shot("practice-guide");

  forgetSent();
  // Pressed and released separately, to see that the window closes before the finger is lifted.
  press(hole());
  EXPECT_FALSE(isOpen<RoleXxLayer>()) << "the lands answer the touch's beginning during the tutorial";
  release();
  frame(2);
  const auto asked = lastSent<pro_rascal::CGetRescal>(game_cmd::CGetRescal);
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->area(), 6);
  // The area must be kept on the client as well as being asked for.
  EXPECT_EQ(CGlodalOCC::GetInstance()->GetGlobalUserData()->area, 6);
  // The lands carry the tutorial on, and lead back here.
  ASSERT_TRUE(isOpen<CCOccupationLayer>());
  window<CCOccupationLayer>()->removeFromParent();
  window<CCNewbieGuideLayer>()->removeFromParent();
  frame();

  // Each row holds the step to start from, the step that opening the window must lead to, and the
  // panel in which the finger must then point at a button.
  for (const auto& [step, next, button] : {std::tuple{kGuideLeavePlot, kGuideToOwnLand, "Image_kuaisugoumai"},
                                           std::tuple{kGuideTrain, kGuideFinished, "Image_xiuxingjiemian"}}) {
    profile().Enum_NewbieGuideIndex = step;
    RoleXxLayer::show();
    frame();
    EXPECT_EQ(profile().Enum_NewbieGuideIndex, next);
    const char* target = step == kGuideTrain ? "Button_xiuxing" : "Button_1";
    EXPECT_TRUE(widget(target, widget(button))->hitTest(hole())) << button;
    window<CCNewbieGuideLayer>()->removeFromParent();
    window<RoleXxLayer>()->removeFromParent();
    frame();
  }
}

// Back from the occupied plot, the finger leads by taps through the trainer's shop, a purchase and its rewards, and back to
// training, where it points at the train button.
TEST_F(TrainerPractice, AfterThePlotTheTutorialBuysPotentialAndEndsOnTraining) {
  start(veteran());
  // Opening the window already moves the tutorial on, so the first step recorded below is
  // kGuideToOwnLand and not this one.
  profile().Enum_NewbieGuideIndex = kGuideLeavePlot;
  RoleXxLayer::show();
  frame();
  const auto hole = [this] { return window<CCNewbieGuideLayer>()->getHole().center(); };
  std::vector<int> steps{profile().Enum_NewbieGuideIndex};
  // Five steps are expected; the bound of six ends the loop if the tutorial goes round without
  // finishing.
  while (steps.size() < 6 && profile().Enum_NewbieGuideIndex != kGuideFinished) {
    ASSERT_TRUE(isOpen<CCNewbieGuideLayer>()) << "no finger at step " << profile().Enum_NewbieGuideIndex;
    tapAt(hole());
    // Lets the answer to a purchase or reward arrive before the step is recorded.
    ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }));
    steps.push_back(profile().Enum_NewbieGuideIndex);
  }
  EXPECT_THAT(steps, testing::ElementsAre(kGuideToOwnLand, kGuideHarvest, kGuideCloseHarvest, kGuideTrain, kGuideFinished));
  ASSERT_TRUE(isOpen<RoleXxLayer>());
  EXPECT_TRUE(widget("Button_xiuxing", widget("Image_xiuxingjiemian"))->hitTest(hole()));
  shot("practice-guide-train");
}

TEST_F(TrainerPractice, AHeldLandCountsDownAndIsClearedOnceItsDayHasPassed) {
  start(veteran());
  OccupationState& land = *CGlodalOCC::GetInstance()->GetGlobalUserData();
  land.has_rescal = true;
  land.do_main = 12;
  // A land is held for 86400 seconds, one day. Taken a day ago less five seconds, it has about
  // five seconds left.
  land.occupy_time = TimeSyn::getInstence()->getNowServerTime() - 86400 + 5;
  openPractice();
  // Computed anew after opening, as the clock may have moved on. It stays a single digit, so 5 is
  // shown as "00:00:05".
  const int remaining = land.occupy_time + 86400 - TimeSyn::getInstence()->getNowServerTime();
  EXPECT_EQ(textOf("Label_shengyu"), "00:00:0" + to_string(remaining));
  EXPECT_TRUE(isShown(widget("Label_num")));
  EXPECT_FALSE(isShown(widget("Label_kongdi")));
  // Goes 1.5 seconds past the end, so the countdown has surely run out.
  advance(remaining + 1.5);
  const auto cleared = lastSent<pro_rascal::CClientClear>(game_cmd::CClientClear);
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->do_main(), 12);
  EXPECT_FALSE(land.has_rescal);
  EXPECT_TRUE(isShown(widget("Label_kongdi")));
  // Two more seconds with the window open, to see that the clearing is sent once and not on each
  // further tick.
  advance(2);
  EXPECT_THAT(sent(), Contains(game_cmd::CClientClear).Times(1));
}

TEST(TrainerTiers, SplitALevelIntoItsFiveTiers) {
  const struct {
    int level;
    // Lowest tier first. The figures fit weights of 1, 6, 30, 120 and 360: 359 is 5 + 4*6 + 3*30 +
    // 2*120, the last level before the fifth tier starts, and 400 is 4 + 6 + 30 + 360.
    std::array<int, 5> tiers;
  } cases[] = {{0, {0, 0, 0, 0, 0}}, {359, {5, 4, 3, 2, 0}}, {400, {4, 1, 1, 0, 1}}};
  for (const auto& c : cases) {
    XXLvData tiers;
    tiers.setLv(c.level);
    EXPECT_EQ((std::array{tiers.tier1, tiers.tier2, tiers.tier3, tiers.tier4, tiers.tier5}), c.tiers) << c.level;
  }
}

}  // namespace
