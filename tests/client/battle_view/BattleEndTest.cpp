#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPkOverLayer.h"
#include "battle_view/StoryOverlay.h"
#include "data/GlodalTollgate.h"
#include "data/TeamManager.h"
#include "hub/MainLayer.h"
#include "hub/RollBackgroundLayer.h"
#include "net/GameSend.h"
#include "net/msg/tollgate.pb.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/RewardAlert.h"

namespace {

class BattleEnd : public GameTest {
protected:
  void enter(CCGamePKLayer* battle) {
    RemoveMainLayer();
    ASSERT_TRUE(enterBattle(battle));
  }
  void expectTown() {
    EXPECT_FALSE(runningBattle() || isOpen<CCPkOverLayer>() || isWaiting());
    EXPECT_TRUE(isShown(mainLayer()) && mainLayer()->isTouchEnabled());
  }
};

TEST_F(BattleEnd, TheOpeningBattleEndsWithTheFirstPetInTheTeam) {
  start(emptyRole());
  ASSERT_TRUE(advanceUntil([&] { return isOpen<StoryOverlay>(); }));
  shot("battle-story");
  for (int look = 0; look < 2000 && !isOpen<RewardAlert>(); ++look) {
    if (auto* guide = window<CCNewbieGuideLayer>()) tapAt(guide->getHole().center());
    if (isOpen<StoryOverlay>()) tapStory(*this);
    frame(2);
  }
  ASSERT_TRUE(isOpen<RewardAlert>());
  EXPECT_TRUE(TeamManager::getInstence()->members[0].pet);
  expectTown();
  expectFreshLoginAgrees();
}

TEST_F(BattleEnd, AWonStagePaysWhatTheServerPays) {
  start(newcomer());
  pro_tollgate::CBeginTollgate request;
  request.set_tollgate_id(10001);
  CGlodalTollgate::GetInstance()->SetTollgateId(request.tollgate_id());
  GAME_SEND(game_cmd::CBeginTollgate, &request, true);
  frame(3);
  playBattle(*this);
  ASSERT_TRUE(advanceUntil([&] { return canTap("Button_TuiChu"); }));
  shot("battle-win-board");
  expectFreshLoginAgrees();
}

TEST_F(BattleEnd, TheBossBoardCountsToTheWholeDamageAndALossLeadsHome) {
  start(veteran());
  enter(CCGamePKLayer::create(9999, true));
  runningBattle()->SetGameOverGuildBoss(5'000'000'119, 119, true);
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

TEST_F(BattleEnd, ARefusedSpecialBallCostsNothing) {
  start(veteran().withPetLevel(1).withVip(2).withDiamonds(100));
  enter(CCGamePKLayer::create(6004, 0, 50, 60));
  ASSERT_TRUE(advanceUntil([&] { return canTap("Button_orbalto"); }));
  shot("battle-catch");
  tap("Button_orbalto");
  ASSERT_TRUE(advanceUntil([] { return !runningBattle(); }));
  EXPECT_THAT(sent(), testing::Contains(game_cmd::CFinshHoldPet));
  EXPECT_EQ(profile().nRMBCoin, 100);
  expectTown();
}

}  // namespace
