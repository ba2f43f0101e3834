/*
 * Plays the daily pet-catching contest as a player would, from the hub through the battle and
 * back, and compares three things: what the screen shows, what the client holds and what the
 * server has stored. Most tests first store a contest for today with chosen tries, grid and prize
 * state, then log in, since the client learns that state from the server. Refusals are checked by
 * their dialog and by the absence of the message that would have been sent. Battles hide the
 * contest screen without closing it, so the same screen is read again afterwards.
 */
#include <filesystem>
#include <fstream>

#include "battle_view/CCCatchPetPKLayer.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/WaitingCatchPetLayer.h"
#include "collection/CCCatchPet.h"
#include "collection/CCCatchPetFree.h"
#include "collection/CCCatchPetRankReward.h"
#include "collection/CCCatchPetRewardLayer.h"
#include "common/CCCatchPetRank.h"
#include "data/CatchingRules.h"
#include "data/Config.h"
#include "data/JsonFile.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Widgets.h"
#include "hub/CCCollectionLayer.h"
#include "hub/Doors.h"
#include "net/msg/hold_pet.pb.h"
#include "shell/ScreenRegistry.h"
#include "tests/harness/game/GameTest.h"
#include "ui/HelpBook.h"
#include "ui/RewardAlert.h"
#include "ui/VIPAndDiamondAlert.h"

namespace {

using testing::Contains;
using testing::Not;

// The diamonds that the veteran starts with; the price of the special ball is taken off this.
constexpr int kDiamonds = 9'000;
constexpr int kSecondsPerDay = 86'400;
/// The test's clock starts on a Monday at noon, whose featured pet this is.
constexpr int kMondaysPet = 6010;

class CatchContest : public GameTest {
protected:
  /// The state that the server keeps for today, as a stored player.
  static PlayerSetup withContest(PlayerSetup setup, int tries, std::vector<int> grid = {}, int featured = kRewardNotEarned) {
    return setup.with([=](sandbox::Player& player) {
      sandbox::CatchContest& contest = *player.mutable_contest();
      // Integer division drops the time of day and leaves the number of whole days. A contest
      // stored under another day would not count as today's.
      contest.set_day(kStartTime / kSecondsPerDay);
      contest.set_tries(tries);
      contest.set_featured_reward(featured);
      for (const int pet : grid) {
        pro_hold_pet::PetGird& entry = *contest.add_grid();
        // add_grid has already made the grid longer, so its size less one is the entry's own
        // place, counted from zero.
        entry.set_pos(contest.grid_size() - 1);
        entry.set_pet_id(pet);
        entry.set_strive(20);
      }
    });
  }

  void openContest() {
    tapBuilding("Panel_hhyl");
    // The name Button_50 is looked up inside this picture, not in the whole window.
    tap("Button_50", widget("Image_zhuochong"));
    ASSERT_TRUE(advanceUntil([&] { return isOpen<CCCatchPet>() && !isWaiting(); }));
    settle();
  }
  /// Also while it hides under its battle.
  CCCatchPet& contest() const { return *findWindow<CCCatchPet>(CCCatchPet::kTag); }
  // Takes a new snapshot from the server at each call. The reference points into a member, so it
  // stays valid, but the next call overwrites what it shows; copy a value that has to be kept.
  const sandbox::CatchContest& stored() {
    m_stored = server().player(kAccount);
    return m_stored.contest();
  }
  void settle() { advance(0.4); }

  /// Searches the grass, and waits for the battle's balls.
  void enterBattle() {
    tap("Button_jinruzhandou");
    ASSERT_TRUE(advanceUntil([&] { return isOpen<WaitingCatchPetLayer>(); }));
    ASSERT_TRUE(advanceUntil([&] { return isShowing<CCCatchPetPKLayer>(); }));
    EXPECT_FALSE(isShown(&contest())) << "the contest stays hidden under its battle";
    EXPECT_FALSE(contest().isTouchEnabled()) << "and deaf";
  }
  /// The battle ends by itself after a catch, and the contest shows again.
  void awaitContest() {
    ASSERT_TRUE(advanceUntil([] { return !runningBattle(); }, 120));
    settle();
    EXPECT_TRUE(isShown(&contest()) && contest().isTouchEnabled());
  }
  std::string triesShown() const { return textOf("AtlasLabel_shengyu"); }

  sandbox::Player m_stored;
};

TEST_F(CatchContest, APlayerCatchesWithBothBallsReleasesAndSeesTheRanking) {
  start(veteran());
  openContest();
  shot("catch-contest");
  // Both the tries and the ball's price come from the game's own table, so the checks follow the
  // table when it is changed.
  const int tries = Config::getInstence()->getConstDataInt("catch_times");
  EXPECT_EQ(triesShown(), std::to_string(tries));

  // A throw at full health always misses, costs nothing and sends nothing; the special ball always catches.
  enterBattle();
  ASSERT_TRUE(advanceUntil([&] { return canTap("Button_putongqiu"); }));
  tap("Button_putongqiu");
  ASSERT_TRUE(advanceUntil([] { return !runningBattle()->m_catchPlaying; }));
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CFinshHoldPet)));
  ASSERT_TRUE(advanceUntil([&] { return canTap("Button_orbalto"); }));
  // Read while the battle is still on, to be compared with the grid once the catch has ended it.
  const int firstPet = stored().wild().pet_id();
  tap("Button_orbalto");
  awaitContest();
  EXPECT_EQ(profile().nRMBCoin, kDiamonds - Config::getInstence()->getConstDataInt("special_ball"));
  EXPECT_EQ(triesShown(), std::to_string(tries - 1));
  ASSERT_EQ(contest().info().pet_gird.size(), 1U);
  EXPECT_EQ(contest().info().pet_gird[0].pet_id, firstPet);
  EXPECT_TRUE(isShown(widget("Image_13")));
  EXPECT_FALSE(isShown(widget("Image_13_0")));
  EXPECT_GT(contest().info().score, 0);
  EXPECT_EQ(contest().info().score, stored().score());

  // The normal ball catches once the wild pet's health has fallen far enough below the roll that the server gave; a battle
  // that is lost first has still spent its try.
  enterBattle();
  const int roll = stored().wild().x();
  const auto chance = [&] { return std::stoi(textOf("AtlasLabel_chengonglv")); };
  // The order matters: the battle may already be gone, and then its button and its chance are no
  // longer there to be read. The chance has to be above the roll, as an equal one is not enough.
  const auto canCatch = [&] { return runningBattle() && canTap("Button_putongqiu") && chance() > roll; };
  // The wait ends in one of two ways, with the battle lost or with a catch within reach. The next
  // line settles which one it was, and the checks below depend on it.
  ASSERT_TRUE(advanceUntil([&] { return !runningBattle() || canCatch(); }, 120));
  const bool caughtByNormalBall = canCatch();
  if (caughtByNormalBall) {
    tap("Button_putongqiu");
    const auto report = lastSent<pro_hold_pet::CFinshHoldPet>(game_cmd::CFinshHoldPet);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->special_ball(), 0);
  }
  awaitContest();
  EXPECT_EQ(triesShown(), std::to_string(tries - 2));
  const int caught = caughtByNormalBall ? 2 : 1;
  ASSERT_EQ(std::ssize(contest().info().pet_gird), caught);
  EXPECT_EQ(stored().grid_size(), caught);
  // After a lost battle the grid holds one pet. A further battle, ended with the special ball,
  // brings the second one that the release below needs.
  if (!caughtByNormalBall) {
    ASSERT_TRUE(advanceUntil([&] { return canTap("Button_jinruzhandou"); }));
    enterBattle();
    ASSERT_TRUE(advanceUntil([&] { return canTap("Button_orbalto"); }));
    tap("Button_orbalto");
    awaitContest();
  }
  ASSERT_EQ(contest().info().pet_gird.size(), 2U);
  shot("catch-contest-grid");

  // Releasing the first pet moves the second into its slot.
  const int second = contest().info().pet_gird[1].pet_id;
  tap("Image_13");
  ASSERT_TRUE(isOpen<CCCatchPetFree>());
  settle();
  shot("catch-contest-release");
  tap("Button_sure");
  ASSERT_TRUE(advanceUntil([&] { return isOpen<RewardAlert>() && !isWaiting(); }));
  shot("catch-contest-release-rewards");
  ASSERT_EQ(contest().info().pet_gird.size(), 1U);
  EXPECT_EQ(contest().info().pet_gird[0].pet_id, second);
  EXPECT_EQ(stored().grid(0).pet_id(), second);
  // The pop-up is taken away directly, so that the contest's buttons can be tapped again.
  window<RewardAlert>()->removeFromParent();

  tap("Button_paihangbang");
  ASSERT_TRUE(advanceUntil([&] { return isOpen<CCCatchPetRank>(); }));
  settle();
  shot("catch-contest-ranking");
  EXPECT_EQ(textOf("AtlasLabel_rank"), std::to_string(contest().getMyRank()));
  EXPECT_EQ(textOf("Label_rank0"), "1");
  // Rows count from zero while ranks count from one, so row 9 is the tenth and may show only if
  // ten players are ranked.
  EXPECT_FALSE(isShown(widget("Label_rank9")) && contest().ranking().size() < 10);
  expectFreshLoginAgrees();
}

/// The banner that ends a catch stands long enough for the loader to ready the town that the battle removed, and what it readies
/// outlives the purge of the way out: the frame that leads out rebuilds the town from pictures already decoded.
TEST_F(CatchContest, TheTownIsReadiedWhileTheBannerOfACatchPlays) {
  constexpr const char* kBackdrop = "zhujiemian/home_bg.png";
  start(veteran());
  openContest();
  enterBattle();
  ASSERT_TRUE(advanceUntil([&] { return canTap("Button_orbalto"); }));
  tap("Button_orbalto");
  // Held weakly, so that the test does not keep the texture alive by itself and hide a purge.
  std::weak_ptr<engine::Texture> beforeTheWayOut;
  // The condition is tried again as the game advances. Each time that the battle still runs, the
  // texture is noted anew; when the battle is gone, the last one noted before the way out remains.
  ASSERT_TRUE(advanceUntil(
      [&] {
        if (!runningBattle()) return true;
        // The loader's threads keep the wall's time, not the test's: what it was asked to ready is let finish frame by frame.
        engine::Texture::awaitPrepared();
        beforeTheWayOut = engine::Picture::load(kBackdrop).texture;
        return false;
      },
      120));
  // An expired pointer would mean that the way out had let the picture go. The next check asks for
  // the same object, since a picture loaded afresh would look alike but cost the decoding again.
  ASSERT_FALSE(beforeTheWayOut.expired());
  EXPECT_EQ(beforeTheWayOut.lock(), engine::Picture::load(kBackdrop).texture);
  EXPECT_TRUE(beforeTheWayOut.lock()->isDecoded());
  awaitContest();
}

TEST_F(CatchContest, TheFeaturedPetsPrizeIsClaimedOnce) {
  // The grid holds the featured pet and the prize is earned but not yet claimed, so no battle is
  // needed to reach the claim.
  start(withContest(veteran(), 3, {kMondaysPet}, kRewardEarned));
  openContest();
  EXPECT_EQ(textOf("Label_huodeyufou"), "1/1");
  EXPECT_TRUE(isShown(widget("Image_guang")));
  tapAt(centerOf(widget("Button_jiangli")));
  ASSERT_TRUE(isOpen<CCCatchPetRewardLayer>());
  settle();
  shot("catch-contest-featured");
  EXPECT_FALSE(isShown(widget("ImageView_yilingqu")));
  tap("Button_lingqu");
  ASSERT_TRUE(advanceUntil([&] { return isOpen<RewardAlert>() && !isWaiting(); }));
  EXPECT_FALSE(isOpen<CCCatchPetRewardLayer>());
  // The claim has to be noted on both sides: a client that kept the old state would offer the
  // prize again until the next login.
  EXPECT_EQ(contest().info().can_get_reward, kRewardClaimed);
  EXPECT_EQ(stored().featured_reward(), kRewardClaimed);
  EXPECT_FALSE(isShown(widget("Image_guang")));
  window<RewardAlert>()->removeFromParent();

  tapAt(centerOf(widget("Button_jiangli")));
  settle();
  EXPECT_FALSE(canTap("Button_lingqu"));
  EXPECT_TRUE(isShown(widget("ImageView_yilingqu")));
  expectFreshLoginAgrees();
}

TEST_F(CatchContest, ATryIsBoughtOnceADayAtLevelZero) {
  // One try below the mark, so that a single purchase reaches it exactly.
  start(withContest(veteran().withVip(0).withDiamonds(120), kMostTriesToBuyAt - 1));
  openContest();
  tap("Button_buy");
  EXPECT_EQ(dialogText(), lang("buy_catch_pet_times"));
  confirm();
  ASSERT_TRUE(advanceUntil([&] { return !isWaiting(); }));
  EXPECT_EQ(triesShown(), std::to_string(kMostTriesToBuyAt));
  EXPECT_EQ(profile().nRMBCoin, 120 - kCatchTryPrice);
  EXPECT_EQ(stored().tries(), kMostTriesToBuyAt);

  // At kMostTriesToBuyAt the number of tries does not yet forbid a purchase, so this refusal comes
  // from the one purchase a day that level zero allows.
  tap("Button_buy");
  EXPECT_EQ(dialogText(), lang("buy_times_over"));
  confirm();
  expectFreshLoginAgrees();
}

TEST_F(CatchContest, APurchaseIsRefusedAtTheCeilingAndWithoutDiamonds) {
  struct Case {
    int tries;
    int diamonds;
    const char* refusal;  ///< Null for the diamond alert.
  };
  // The first case is one try too high with diamonds to spare; the second stands at the highest
  // allowed number but is one diamond short. Each can thus be refused for one reason alone.
  for (const Case& test :
       {Case{kMostTriesToBuyAt + 1, 500, "TL_Ceiling"}, Case{kMostTriesToBuyAt, kCatchTryPrice - 1, nullptr}}) {
    SCOPED_TRACE(test.tries);
    start(withContest(veteran().withDiamonds(test.diamonds), test.tries));
    openContest();
    // Messages from the log-in and the opening are dropped, so the check at the end sees those of
    // the purchase alone.
    forgetSent();
    tap("Button_buy");
    if (test.refusal) {
      EXPECT_EQ(dialogText(), lang(test.refusal));
    } else {
      confirm();
      EXPECT_TRUE(isOpen<VIPAndDiamondAlert>());
    }
    EXPECT_THAT(sent(), Not(Contains(game_cmd::CBuyHoldNum)));
  }
}

// Both ends of the day's hours are open.
static_assert(!isCatchingOpen(5 * 3600 + 59 * 60 + 59) && isCatchingOpen(6 * 3600));
// 21:00:00 is still open, and one second later it is closed.
static_assert(isCatchingOpen(21 * 3600) && !isCatchingOpen(21 * 3600 + 1));

TEST_F(CatchContest, EntryIsRefusedOutsideTheHoursWithoutTriesAndWithAFullGrid) {
  struct Case {
    const char* why;
    PlayerSetup setup;
    std::int64_t clockShift;
    const char* refusal;
  };
  // The clock starts at noon, so the first shift gives 5:59:00, a minute early to leave room for
  // the log-in, and the second gives 21:00:01. The last two cases stay at noon, where the hours
  // cannot be what refuses them.
  const Case cases[] = {
      // Logging in takes the clock on a few seconds.
      {"before six", withContest(veteran(), 3), -6 * 3600 - 60, "CCCatchPet_Open_Time"},
      {"after nine", withContest(veteran(), 3), 9 * 3600 + 1, "CCCatchPet_Open_Time"},
      {"no tries", withContest(veteran(), 0), 0, "Number_of_finished"},
      {"a full grid", withContest(veteran(), 3, {6001, 6004, 6007}), 0, "pet_catch_is_full"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.why);
    // The client's clock and the server's are moved together and before the log-in, or the two
    // sides would disagree about the hour.
    engine::clock::setWallTime(kStartTime + test.clockShift);
    server().setTime(kStartTime + test.clockShift);
    start(test.setup);
    openContest();
    forgetSent();
    tap("Button_jinruzhandou");
    EXPECT_EQ(dialogText(), lang(test.refusal));
    EXPECT_THAT(sent(), Not(Contains(game_cmd::CEnterHoldPet)));
    confirm();
  }
  shot("catch-contest-full");
}

TEST_F(CatchContest, TheRankPrizesShowThreeTiersOfThree) {
  start(veteran());
  openContest();
  openFeature(Feature::CatchingContest);
  ASSERT_TRUE(advanceUntil([&] { return !isWaiting(); }));
  EXPECT_EQ(all<CCCatchPet>().size(), 1U) << "a second opening replaces the first screen";
  tap("Button_paihangjiangli");
  ASSERT_TRUE(isOpen<CCCatchPetRankReward>());
  settle();
  shot("catch-contest-prizes");
  EXPECT_EQ(window<CCCatchPetRankReward>()->rewards().size(), 9U);
  EXPECT_EQ(textOf("Label_num1", widget("Image1")), "300");
  tap("Button_23");
  EXPECT_FALSE(isOpen<CCCatchPetRankReward>());
  tap("Button_close");
  EXPECT_TRUE(isOpen<CCCollectionLayer>());
}

TEST_F(CatchContest, TheHelpIsTitledAsTheContest) {
  start(veteran());
  openContest();
  tap("Button_help");
  ASSERT_TRUE(isOpen<HelpBook>());
  settle();
  EXPECT_EQ(textOf("Label_title", window<HelpBook>()), textOf("Label_title", window<CCCatchPet>()));
  shot("catch-contest-help");
}

TEST_F(CatchContest, ARankPrizeRowBeforeItsTiersTurnIsPassedBy) {
  start(veteran());
  // The writable folder is searched first, so this stands in for the packaged table.
  std::string table = R"([{"reward_id": 70002, "reward_type": 5, "item_id": 1, "number": 999})";
  // The number tells the tier and the place: tier 70002 with n = 1 gives 2 * 10 + 1 = 21. The row
  // of 999 written first belongs to the second tier but stands before the first, so it would show
  // up at once if it were counted.
  for (const int tier : {70001, 70002, 70003}) {
    for (int n = 1; n <= 3; ++n) {
      table += R"(, {"reward_id": )" + std::to_string(tier) + R"(, "reward_type": 5, "item_id": 1, "number": )" +
               std::to_string(tier % 10 * 10 + n) + "}";
    }
  }
  table += "]";
  for (char& byte : table) byte = static_cast<char>(byte + kTableScramble);
  // An output stream creates a file but not its folder.
  std::filesystem::create_directories(engine::files::writablePath() + "AllData");
  // The unnamed stream closes at the end of this statement, so the whole table is on disk before
  // the prizes are opened. Binary mode keeps the shifted bytes from being changed as line ends.
  std::ofstream(engine::files::writablePath() + "AllData/st_reward.nosj", std::ios::binary) << table;

  openContest();
  tap("Button_paihangjiangli");
  ASSERT_TRUE(isOpen<CCCatchPetRankReward>());
  // Ten rows were written for the three tiers and nine are taken.
  EXPECT_EQ(window<CCCatchPetRankReward>()->rewards().size(), 9U);
  EXPECT_EQ(textOf("Label_num1", widget("Image1")), "11");
  EXPECT_EQ(textOf("Label_num1", widget("Image2")), "21") << "the early row of the second tier is not one of its prizes";
  EXPECT_EQ(textOf("Label_num3", widget("Image3")), "33");
}

}  // namespace
