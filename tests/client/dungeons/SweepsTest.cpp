/*
 * Checks sweeps, which pay a stage's rounds for tickets without a battle, and the list of
 * favourite stages that can start them. A test opens a stage or the favourites, taps a sweep
 * button and calls watchSweep, which waits for the result's exit button. Gold, tickets and levels
 * are then compared with the profile and the game's tables. One test pushes a handmade reply
 * instead, to control the rewards exactly.
 */
#include "data/Config.h"
#include "data/GlodalTollgate.h"
#include "data/PetManager.h"
#include "data/TaskManager.h"
#include "data/TeamManager.h"
#include "engine/ui/Widgets.h"
#include "net/msg/tollgate.pb.h"
#include "stages/CCCollectImage.h"
#include "stages/CCCollectLayer.h"
#include "stages/CCFBLayer.h"
#include "stages/CCFBSweepLayer.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCUpgradeLayer.h"
#include "ui/cells/RewardCell.h"
#include "ui/tips/QorTip.h"

using namespace testing;

namespace {

PlayerSetup withTickets(const PlayerSetup& setup, int tickets) {
  return setup.with([=](sandbox::Player& player) { player.mutable_progress()->set_sweep_times(tickets); });
}

class Sweeps : public GameTest {
protected:
  void openStage(int stage) {
    ASSERT_EQ(OpenFB(stage, 0), 1);
    advance(kSettleSeconds);
  }

  // A level-up window would cover the result, so it is removed, and m_sawLevelUp remembers it for
  // a test that expects one.
  void watchSweep() {
    ASSERT_TRUE(advanceUntil([&] { return widget("Button_tuichu") != nullptr; }));
    advance(1);
    if (auto* levelUp = window<CCUpgradeLayer>()) {
      m_sawLevelUp = true;
      levelUp->removeFromParent();
    }
  }

  // The list shows the newest favourite first. {10004, 20002, 10019} puts 10019 in cell 0, 20002
  // in cell 1 and 10004 in cell 2.
  void openFavourites(std::initializer_list<int> oldestFirst) {
    for (const int stage : oldestFirst) CCCollectLayer::AddCollect(stage);
    openStage(0);
    stageHub()->OnButtonOpenCollect();
    advance(kSettleSeconds);
  }

  // Looked up anew on each call, because removing a favourite moves the later ones up. An index
  // past the end throws.
  CCCollectImage* cell(int index) { return all<CCCollectImage>().at(index); }

  bool m_sawLevelUp = false;
};

TEST_F(Sweeps, OneRoundPaysAsAWinDoesAndNeedsNoPaging) {
  start(veteran());
  const int gold = profile().nGameCoin;
  const int tickets = profile().nSweep;
  openStage(10004);
  tap("Button_shaodang");
  watchSweep();
  shot("sweep-single");
  // No stage is named, so this reads the pay of the one that openStage has just selected.
  const int pay = CGlodalTollgate::GetInstance()->GetData(Enum_gold_coin);
  EXPECT_EQ(textOf("LabelAtlas_GOLD"), std::to_string(pay));
  EXPECT_EQ(profile().nGameCoin, gold + pay);
  EXPECT_EQ(profile().nSweep, tickets - 1);
  EXPECT_FALSE(widget("Button_zuo"));
  tap("Button_tuichu");
  EXPECT_TRUE(canTap("Button_shaodang"));
  expectFreshLoginAgrees();
}

TEST_F(Sweeps, ALevelGainedUnlocksItsTasksAtOnce) {
  constexpr int kDailyRounds = 1001;
  // The experience lies close enough to level 3 for a single round to reach it.
  start(newcomer().withLevel(2, 90).withStagesPassed(10001, 10001));
  openStage(10001);
  tap("Button_shaodang");
  watchSweep();
  ASSERT_EQ(profile().nLevel, 3);
  EXPECT_EQ(TaskManager::getInstence()->findTaskInfo(kDailyRounds)->status, kTaskInProgress);
}

TEST_F(Sweeps, TenRoundsOnBoughtTicketsRaiseLevelsAndCanBePaged) {
  // Without tickets the tap on ten rounds first offers to buy them, and the confirm below accepts.
  // The low levels of player and pets leave room to rise.
  start(withTickets(veteran().withLevel(3).withPetLevel(1), 0));
  openStage(10045);
  tap("Button_LXshaodang");
  confirm();
  // Stops in the middle of the sweep, while rounds are still being paid.
  advance(2.4);
  shot("sweep-running");
  for (const engine::Label* bar : all<engine::Label>()) {
    if (bar->getName() != "Label_gold") continue;
    EXPECT_EQ(bar->getStringValue(), std::to_string(profile().nGameCoin)) << "the bar shows each round as it is paid";
  }
  watchSweep();
  EXPECT_GT(profile().nLevel, 3);
  EXPECT_EQ(TeamManager::getInstence()->pets()[0]->level, profile().nLevel) << "pets stop at the player's level";
  EXPECT_TRUE(m_sawLevelUp);
  shot("sweep-done");

  EXPECT_FALSE(canTap("Button_you"));
  // The result opens on the last of ten pages, so nine steps left reach the first.
  for (int page = 9; page > 0; --page) tap("Button_zuo");
  EXPECT_FALSE(canTap("Button_zuo"));
  EXPECT_TRUE(canTap("Button_you"));
  expectFreshLoginAgrees();
}

TEST_F(Sweeps, AtTheTopLevelTheBarsStayFull) {
  start(veteran().withLevel(80).withPetLevel(80).with([](sandbox::Player& player) {
    player.mutable_info()->set_exp(1'000'000'000);
    // One short of the limit: whatever the round pays, the gold must stop at 1,000,000,000. The
    // experience likewise stops at the full bar of level 80.
    player.mutable_info()->set_gold_coin(999'999'999);
  }));
  openStage(10004);
  tap("Button_shaodang");
  watchSweep();
  EXPECT_EQ(profile().nLevel, 80);
  EXPECT_EQ(profile().nLevelExp, Config::getInstence()->getExpByLevel(80));
  EXPECT_EQ(profile().nGameCoin, 1'000'000'000);
  expectFreshLoginAgrees();
}

TEST_F(Sweeps, ItemsMergePetsDoNotAndAnEleventhRoundIsShown) {
  start(veteran());
  openStage(10004);
  pro_tollgate::SSweepTollgate reply;
  reply.set_ret(0);
  for (int round = 1; round <= 11; ++round) reply.add_sweep_rewards();
  // The two equal pets keep a cell each, the three other pets add three, and the two piles of item
  // 30001 become one: six cells in all. The merged pile, tagged 1106, shows 1 + 2 = 3. They go
  // into index 10, the eleventh round.
  const RewardItem drops[] = {{1, 6004, 1}, {1, 6004, 1}, {1, 6007, 1}, {1, 6010, 1}, {1, 6013, 1}, {5, 30001, 1}, {5, 30001, 2}};
  for (const RewardItem& drop : drops) {
    pro_common::RewardInfo& reward = *reply.mutable_sweep_rewards(10)->add_rewards();
    reward.set_reward_type(drop.reward_type);
    reward.set_item_id(drop.config_id);
    reward.set_number(drop.num);
  }
  server().push(game_cmd::SSweepTollgate, reply);
  watchSweep();
  shot("sweep-second-row");
  EXPECT_THAT(all<RewardCell>(window<CCFBSweepLayer>()), SizeIs(6));
  EXPECT_THAT(texts(widget(1106)), Contains("3"));
  press(centerOf(widget(1106)));
  EXPECT_TRUE(isOpen<QorTip>());
  release();
}

TEST_F(Sweeps, FavouritesKeepTheirOrderTheirLimitAndTheirPlayer) {
  start(veteran());
  for (int stage = 10001; stage <= 10020; ++stage) CCCollectLayer::AddCollect(stage);
  // The list is full with 20 stages, but this one is already in it. No message may appear, so the
  // check for a duplicate comes before the limit, and the stage keeps its place.
  CCCollectLayer::AddCollect(10001);
  EXPECT_EQ(dialogText(), "");
  // The answer is a place counted from 1 with the newest first, and 0 for a stage that is not in
  // the list. The oldest of 20 is therefore at 20.
  EXPECT_EQ(CCCollectLayer::isHaveCollect(10001), 20);
  CCCollectLayer::AddCollect(10021);
  EXPECT_EQ(dialogText(), lang("Collect_X", 20));
  EXPECT_EQ(CCCollectLayer::isHaveCollect(10021), 0);
  advance(kSettleSeconds);
  confirm();

  openFavourites({});
  tap("Button_5");
  shot("favourites-removing");
  tap("Button_remove", cell(1));
  // The first removal took 10019 and moved 10018 up into cell 1, so the same index now removes
  // that one. 10020 and 10017 are left as places 1 and 2.
  tap("Button_remove", cell(1));
  EXPECT_THAT(all<CCCollectImage>(), SizeIs(18));
  EXPECT_EQ(CCCollectLayer::isHaveCollect(10018), 0);
  EXPECT_EQ(CCCollectLayer::isHaveCollect(10017), 2);
  tap("Button_qvxiao");
  tap("Image_enter", cell(1));
  EXPECT_FALSE(isOpen<CCCollectLayer>());
  EXPECT_EQ(CGlodalTollgate::GetInstance()->GetTollgateId(), 10017);
  EXPECT_TRUE(canTap("Button_jingruzhandou"));

  expectFreshLoginAgrees();
  EXPECT_EQ(CCCollectLayer::isHaveCollect(10020), 1);
  // Favourites belong to a user id, so another player on the same device starts without them.
  ++profile().nUserId;
  EXPECT_EQ(CCCollectLayer::isHaveCollect(10020), 0);
}

TEST_F(Sweeps, AFavouriteEliteStageBuysTicketsAndThenAttempts) {
  // One ticket is too few for the elite stage's three rounds, so tickets are offered first. The
  // sweep then uses up the attempts, and the second tap offers those instead.
  start(withTickets(veteran(), 1));
  openFavourites({10004, 20002, 10019});
  shot("favourites");
  tap("Button_sweep", cell(1));
  EXPECT_EQ(dialogText(), lang("buy_Sweep"));
  confirm();
  const auto request = lastSent<pro_tollgate::CSweepTollgate>(game_cmd::CSweepTollgate).value();
  EXPECT_EQ(request.tollgate_id(), 20002);
  EXPECT_EQ(request.sweep_times(), 3);
  watchSweep();
  tap("Button_tuichu");
  EXPECT_THAT(texts(cell(1)), Contains("0"));

  tap("Button_sweep", cell(1));
  confirm();
  EXPECT_THAT(texts(cell(1)), Contains("3"));
  expectFreshLoginAgrees();
}

}  // namespace
