#include <set>

#include "battle_view/CCCatchPetPKLayer.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/WaitingCatchPetLayer.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "engine/armature/Armature.h"
#include "engine/core/Clock.h"
#include "engine/ui/Widgets.h"
#include "hub/MainLayer.h"
#include "hub/RollBackgroundLayer.h"
#include "net/msg/hold_pet.pb.h"
#include "stages/CCFBLayer.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kWildPet = 6004;
constexpr int kSecondsPerDay = 86'400;

class Catching : public GameTest {
protected:
  /// A team so weak that the battle lasts for two throws, and strong enough to hurt the wild pet meanwhile. The server has issued
  /// the wild pet, as after an entry to the contest, and takes a fair catch of it.
  void enterCatch(int roll, int rate, int vip = 0) {
    start(veteran().withPetLevel(35).withVip(vip).with([=](sandbox::Player& player) {
      sandbox::CatchContest& contest = *player.mutable_contest();
      contest.set_day(kStartTime / kSecondsPerDay);
      contest.set_tries(1);
      pro_hold_pet::SEnterHoldPet& wild = *contest.mutable_wild();
      wild.set_result(1);
      wild.set_pet_id(kWildPet);
      wild.set_n(0);
      wild.set_x(roll);
      wild.set_y(rate);
    }));
    fightWildPet(roll, rate);
  }
  void fightWildPet(int roll, int rate) {
    RemoveMainLayer();
    ASSERT_TRUE(enterBattle(CCGamePKLayer::create(kWildPet, 0, roll, rate)));
    forgetSent();
  }
  void expectTown() { EXPECT_TRUE(isShown(mainLayer()) && mainLayer()->isTouchEnabled() && !isWaiting()); }
  int frameOfBattle() const { return runningBattle()->m_logic.GetFrame(); }
  int percentOf(const char* bar) const { return static_cast<int>(dynamic_cast<engine::LoadingBar*>(widget(bar))->getPercent()); }
  /// The banner that ends a catch battle, and the movement that it plays.
  std::string bannerMovement() const { return movementOf(armatureThat(false)); }
  /// The movement of the ball on the field, while it plays one.
  std::string ballMovement() const { return movementOf(armatureThat(true)); }
  bool isBallOnField() const { return armatureThat(true) != nullptr; }
  static std::string movementOf(const engine::Armature* armature) {
    return armature ? armature->getCurrentMovement() : std::string();
  }
  engine::Armature* armatureThat(bool isBall) const {
    for (engine::Armature* armature : all<engine::Armature>(runningBattle())) {
      if (armature->hasMovement("chenggong") && armature->hasMovement("buzhuo") == isBall) return armature;
    }
    return nullptr;
  }
};

TEST_F(Catching, TheNormalBallMissesAHealthyPetCoolsDownAndCatchesAHurtOne) {
  enterCatch(/*roll=*/0, /*rate=*/60);
  EXPECT_FALSE(canTap("Button_putongqiu"));
  auto* special = dynamic_cast<engine::Button*>(widget("Button_orbalto"));
  EXPECT_EQ(special->getTexturePath(), "battle/zczdui_anniu6.png");
  EXPECT_FALSE(special->isBright());

  ASSERT_TRUE(advanceUntil([&] { return canTap("Button_putongqiu"); }));
  EXPECT_EQ(frameOfBattle(), 1 + battle::kFramesPerSecond) << "the first ball is ready one second in";
  EXPECT_EQ(percentOf("ProgressBar_3_0"), 0);
  EXPECT_FALSE(canTap("Button_orbalto"));
  advance(kWalkOnSeconds);  // the picture of the throw shows the fighters on the field

  // At full health the chance is 0, and a roll of 0 is not below it.
  ASSERT_EQ(textOf("AtlasLabel_chengonglv"), "0");
  tap("Button_putongqiu");
  ASSERT_TRUE(runningBattle()->m_catchPlaying);
  const int frameOfThrow = frameOfBattle();
  advance(0.7);
  shot("battle-catch-throw");
  ASSERT_TRUE(advanceUntil([] { return !runningBattle()->m_catchPlaying; }));
  EXPECT_EQ(frameOfBattle(), frameOfThrow) << "the battle ran on while the ball was in the air";
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CFinshHoldPet)));

  // The cooldown counts whole seconds of play from the throw, and only the full fifteen bring the ball back.
  ASSERT_TRUE(advanceUntil([&] { return percentOf("ProgressBar_3_0") == 100; }));
  EXPECT_FALSE(canTap("Button_putongqiu"));
  std::vector<int> shown{100};
  ASSERT_TRUE(advanceUntil([&] {
    if (percentOf("ProgressBar_3_0") != shown.back()) shown.push_back(percentOf("ProgressBar_3_0"));
    EXPECT_EQ(canTap("Button_putongqiu"), shown.back() == 0);
    return shown.back() == 0;
  }));
  EXPECT_EQ(shown, (std::vector{100, 94, 87, 80, 74, 67, 60, 54, 47, 40, 34, 27, 20, 14, 7, 0}));

  ASSERT_TRUE(advanceUntil([&] { return percentOf("ProgressBar_16") < 100 || !runningBattle(); }));
  ASSERT_TRUE(runningBattle() && runningBattle()->m_result == kBattleRunning);
  tap("Button_putongqiu");
  const int chance = (100 - percentOf("ProgressBar_16")) * 60 / 100;
  ASSERT_GT(chance, 0);
  EXPECT_EQ(textOf("AtlasLabel_chengonglv"), std::to_string(chance));
  const auto report = lastSent<pro_hold_pet::CFinshHoldPet>(game_cmd::CFinshHoldPet);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->pet_id(), kWildPet);
  EXPECT_EQ(report->y2(), chance);
  EXPECT_EQ(report->special_ball(), 0);

  // The catch holds the battle to the end: the ball, the banner, and then the way out.
  const int frame = frameOfBattle();
  ASSERT_TRUE(advanceUntil([&] { return !bannerMovement().empty(); }));
  EXPECT_EQ(bannerMovement(), "chenggong");
  EXPECT_EQ(frameOfBattle(), frame);
  advance(0.8);
  shot("battle-catch-caught");
  ASSERT_TRUE(advanceUntil([] { return !runningBattle(); }));
  expectTown();
  expectFreshLoginAgrees();
}

/// Under a hundredth of its health the wild pet's bar shows nothing, and no ball flies at it; a heal brings both balls back, the
/// normal one only once it has cooled down. The overlay is fed as the bar feeds it, between two ticks of the battle.
TEST_F(Catching, NoBallFliesAtAPetWhoseBarIsEmpty) {
  enterCatch(/*roll=*/0, /*rate=*/60, /*vip=*/2);
  ASSERT_TRUE(advanceUntil([&] { return canTap("Button_putongqiu") && canTap("Button_orbalto"); }));
  tap("Button_putongqiu");
  ASSERT_TRUE(advanceUntil([] { return !runningBattle()->m_catchPlaying; }));
  auto* overlay = window<CCCatchPetPKLayer>();
  ASSERT_TRUE(overlay);

  struct Step {
    const char* what;
    std::function<void()> feed;
    bool normal, special;
    const char* rate;
  };
  const Step steps[] = {
      {"healthy, cooling down", [&] { overlay->UpdateBlood(90); }, false, true, "6"},
      {"the bar runs empty", [&] { overlay->UpdateBlood(0); }, false, false, "60"},
      {"cooled down while empty", [&] { overlay->UpdateCD(1000); }, false, false, "60"},
      {"a heal", [&] { overlay->UpdateBlood(40); }, true, true, "36"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.feed();
    EXPECT_EQ(canTap("Button_putongqiu"), step.normal);
    EXPECT_EQ(canTap("Button_orbalto"), step.special);
    EXPECT_EQ(textOf("AtlasLabel_chengonglv"), step.rate);
  }
  EXPECT_EQ(percentOf("ProgressBar_3_0"), 0) << "the ball was ready all along";

  tap("Button_putongqiu");
  const auto report = lastSent<pro_hold_pet::CFinshHoldPet>(game_cmd::CFinshHoldPet);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->y2(), 36);
  EXPECT_EQ(report->special_ball(), 0);
}

TEST_F(Catching, ABattleWithoutACatchEndsWithTheEscape) {
  enterCatch(/*roll=*/100, /*rate=*/60, /*vip=*/2);
  ASSERT_TRUE(advanceUntil([] { return runningBattle()->m_result != kBattleRunning; }, 120));
  // A ball is no use once the battle is decided.
  if (canTap("Button_putongqiu")) tap("Button_putongqiu");
  EXPECT_FALSE(runningBattle()->m_catchPlaying);
  ASSERT_TRUE(advanceUntil([&] { return !bannerMovement().empty(); }));
  EXPECT_EQ(bannerMovement(), "shibai");
  advance(0.8);
  shot("battle-catch-escaped");
  ASSERT_TRUE(advanceUntil([] { return !runningBattle(); }));
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CFinshHoldPet)));
  expectTown();
}

/// The ball shows a catch at once, but the battle ends on it only once the server has taken it: a catch that it refuses breaks
/// free as from a ball that missed, costs nothing, and the battle goes on.
TEST_F(Catching, TheBallHoldsThePetUntilTheServerTakesTheCatch) {
  enterCatch(/*roll=*/0, /*rate=*/60, /*vip=*/2);
  const int price = Config::getInstence()->getConstDataInt("special_ball");
  const int diamonds = profile().nRMBCoin;
  ASSERT_GE(diamonds, price);

  server().refuse(game_cmd::CFinshHoldPet, 0);
  ASSERT_TRUE(advanceUntil([&] { return canTap("Button_orbalto"); }));
  advance(kWalkOnSeconds);  // the picture of the refusal shows the fighters on the field
  tap("Button_orbalto");
  // The ball flies on the release, and a tick may fall between the press and it.
  const int frameOfThrow = frameOfBattle();
  ASSERT_TRUE(advanceUntil([&] { return ballMovement() == "shibai"; })) << "the pet breaks free";
  advance(0.6);
  shot("battle-catch-refused");
  std::set<std::string> banners;
  ASSERT_TRUE(advanceUntil([&] {
    banners.insert(bannerMovement());
    return !runningBattle()->m_catchPlaying;
  }));
  EXPECT_THAT(banners, ElementsAre("")) << "no banner came up";
  EXPECT_EQ(frameOfBattle(), frameOfThrow);
  EXPECT_EQ(runningBattle()->m_result, kBattleRunning);
  EXPECT_EQ(profile().nRMBCoin, diamonds) << "the price came back";
  EXPECT_FALSE(canTap("Button_orbalto"));
  advance(1);
  EXPECT_GT(frameOfBattle(), frameOfThrow) << "the battle went on";
  server().behave();
  tap("Button_Pause");
  tap("Button_tuichu");
  expectTown();
  expectFreshLoginAgrees();

  // A word that is late keeps the ball on the pet after it has landed, and the battle held.
  fightWildPet(/*roll=*/0, /*rate=*/60);
  ASSERT_TRUE(advanceUntil([&] { return canTap("Button_orbalto"); }));
  server().delay();
  tap("Button_orbalto");
  const int frameOfLateThrow = frameOfBattle();
  advance(3);
  EXPECT_EQ(profile().nRMBCoin, diamonds - price) << "paid on the throw";
  EXPECT_TRUE(isBallOnField()) << "it has landed, and lies there";
  EXPECT_EQ(bannerMovement(), "");
  EXPECT_EQ(frameOfBattle(), frameOfLateThrow);
  server().behave();
  ASSERT_TRUE(advanceUntil([&] { return !bannerMovement().empty(); }));
  EXPECT_EQ(bannerMovement(), "chenggong");
  EXPECT_FALSE(isBallOnField());
  ASSERT_TRUE(advanceUntil([] { return !runningBattle(); }));
  expectTown();
  EXPECT_EQ(profile().nRMBCoin, diamonds - price);
  EXPECT_EQ(server().player(kAccount).contest().grid_size(), 1);
  expectFreshLoginAgrees();
}

/// Before the battle, the search through the grass: its loops, and the touches that it keeps from the town.
TEST_F(Catching, TheSearchPlaysItsLoopsAndSwallowsEveryTouch) {
  start(veteran());
  turnTownTo("Panel_mx");
  const engine::Vec2 stages = centerOf(widget("Panel_mx"));
  constexpr double kLoopSeconds = 0.8;
  for (const auto& [loops, played] : {std::pair{2, 2}, {3, 3}, {12, 8}}) {
    const double shown = engine::clock::now();
    WaitingCatchPetLayer::show(loops);
    frame();
    ASSERT_TRUE(isOpen<WaitingCatchPetLayer>());
    if (loops == 3) shot("catch-search");
    tapAt(stages);
    EXPECT_FALSE(isOpen<CCFBLayer>()) << "a touch reached the town";
    ASSERT_TRUE(advanceUntil([&] { return !isOpen<WaitingCatchPetLayer>(); }));
    EXPECT_NEAR(engine::clock::now() - shown, kLoopSeconds * played, 0.05) << loops << " loops";
  }
  tapAt(stages);
  EXPECT_TRUE(isOpen<CCFBLayer>());
}

}  // namespace
