/*
 * Feeds and plays with pets on a screen opened by a script, and checks the lists, the bar and the
 * labels against the client's pet and item records. Most tests tap a cell and wait for the
 * server's answer; others call the screen's answer handler directly, to choose the exact
 * experience, star progress and timing. The bar climbs in queued steps after an answer, so time
 * has to pass before its label is compared. The last test opens and closes the screen over a
 * running battle.
 */
#include <algorithm>
#include <functional>

#include "activity/LuaLayer.h"
#include "battle_view/CCGamePKLayer.h"
#include "collection/CCFeedLayer.h"
#include "collection/CCFeedShopLayer.h"
#include "common/PetStrengthSuccess.h"
#include "data/DataTable.h"
#include "data/GlobalPropInfo.h"
#include "data/GlodalTollgate.h"
#include "data/ItemIds.h"
#include "data/PetManager.h"
#include "data/RewardItem.h"
#include "engine/ui/Widgets.h"
#include "hub/MainLayer.h"
#include "net/msg/pet.pb.h"
#include "net/msg/tollgate.pb.h"
#include "tests/harness/game/Battles.h"
#include "tests/harness/game/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kCrispApple = 30081;
constexpr int kBerryTart = 30082;
constexpr int kBallOfYarn = 30091;  // Triple bond up to bond level 20.

class FeedScreen : public GameTest {
protected:
  /// As a script opens it: no screen of the game does.
  void openFeeding() {
    ASSERT_TRUE(LuaLayer::getInstence()->scripts().executeString("CCFeedLayer:show()"));
    ASSERT_TRUE(isOpen<CCFeedLayer>());
    advance(0.5);
  }
  CCFeedLayer& feeding() const { return *window<CCFeedLayer>(); }
  // The lists of foods and of toys share one name, so each is looked up under its own panel.
  engine::Widget* foodList() const { return widget("ScrollView_shiwu", widget("Image_shiwudiban")); }
  engine::Widget* toyList() const { return widget("ScrollView_shiwu", widget("ImageView_bg")->child("Image_wanshua")); }
  void answered() {
    ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }));
  }
  // Looked up by id at each call, so it gives the client's own record of the pet now selected, not
  // the screen's entry for it.
  const PetItem& storedPet() const {
    return *PetManager::getInstence()->findPet(feeding().pets()[feeding().selectedPet()].pet_id);
  }
};

TEST_F(FeedScreen, FoodIsFedTillItRunsOutAndTheBarClimbsEachFeeding) {
  start(veteran().withPetLevel(30).withItem(kCrispApple, 1).withItem(kBerryTart, 3));
  openFeeding();
  shot("feeding");
  const auto& foods = feeding().foods();
  EXPECT_TRUE(std::ranges::is_sorted(foods, std::greater{}, &CCFeedLayer::FeedProp::item_id)) << "the higher id first";
  const auto indexOf = [&](int item) {
    // The place in the list is also the tag of the food's cell, which is what the taps below go
    // by.
    return static_cast<int>(std::ranges::find(foods, item, &CCFeedLayer::FeedProp::item_id) - foods.begin());
  };
  const std::size_t kinds = foods.size();
  const int tart = indexOf(kBerryTart);
  EXPECT_EQ(feeding().pets().front().status, pet_fight) << "fighting pets first";
  EXPECT_EQ(feeding().selectedPet(), 0);
  const int limit = feeding().feedLimit();
  EXPECT_EQ(textOf("AtlasLabel_zongcishu"), std::to_string(limit));

  const int exp = storedPet().exp;
  tap(tart, foodList());
  answered();
  tap(tart, foodList());
  answered();
  EXPECT_EQ(profile().pet_feed_times, 2);
  EXPECT_EQ(textOf("AtlasLabel_shengyucishu"), std::to_string(limit - 2));
  EXPECT_EQ(CGlobalPropInfo::GetInstance()->propNum(kBerryTart), 1);
  // The level is weighed in, since gaining one starts the experience again from a low number.
  // Going from level 30 with 900 to level 31 with 50 still counts as a rise: 3100050 against
  // 3000900.
  EXPECT_GT(storedPet().exp + storedPet().level * 100000, exp + 30 * 100000);
  // The bar needs this second to work off its queue; before that its label may lag behind the
  // stored pet.
  advance(1);
  EXPECT_EQ(feeding().queuedExpSteps(), 0u);
  const int need = PetManager::getInstence()->getPetExpByLevel(storedPet().level);
  EXPECT_EQ(textOf("Label_exp", widget("Image_14_0")), std::to_string(storedPet().exp) + "/" + std::to_string(need));

  // The last apple takes its cell away, and the tart's moves into its place.
  const int apple = indexOf(kCrispApple);
  // Noted before the tap, as the cell is gone once the answer has come.
  const engine::Vec2 applePlace = foodList()->getChildByTag(apple)->getPosition();
  tap(apple, foodList());
  answered();
  EXPECT_EQ(foods.size(), kinds - 1);
  EXPECT_EQ(CGlobalPropInfo::GetInstance()->propNum(kCrispApple), 0);
  // If the apple stood last, no cell follows to take its place.
  if (apple < static_cast<int>(foods.size())) {
    EXPECT_EQ(foodList()->getChildByTag(apple)->getPosition(), applePlace);
  }
  EXPECT_FALSE(widget("Image_shiwudiban")->find("Image_right1")->isVisible()) << "six or fewer foods";
  shot("feeding-fed");

  // With no feeding left, nothing is sent.
  profile().pet_feed_times = limit;
  // The earlier feedings sent the same message, so they are forgotten before the check that
  // nothing goes out.
  forgetSent();
  // The tart has the higher id and stands before the apple, so its index is still right after the
  // apple's cell has gone.
  tap(tart, foodList());
  EXPECT_EQ(dialogText(), lang("Feed_Over"));
  confirm();
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CFeedPet)));
  // The tart was fed twice and the apple once. The true count is put back, or the comparison with
  // a fresh login at the end would fail.
  profile().pet_feed_times = 3;

  // The shop takes the screen's place.
  tap("Button_buy");
  EXPECT_FALSE(isOpen<CCFeedLayer>());
  EXPECT_TRUE(isOpen<CCFeedShopLayer>());
  expectFreshLoginAgrees();
}

/// Replies that come faster than the bar climbs wait their turn, each from the experience that it found.
TEST_F(FeedScreen, TwoFeedingsAnsweredWithinOneClimbQueueTwoSteps) {
  start(veteran().withPetLevel(30).withItem(kBerryTart, 3));
  openFeeding();
  const int need = PetManager::getInstence()->getPetExpByLevel(30);
  // The handler is called in place of a reply, with the pet's new experience, star progress and
  // level.
  feeding().OnFeedSuccess(500, 0, 30);
  frame(3);
  feeding().OnFeedSuccess(1000, 0, 30);
  EXPECT_EQ(feeding().queuedExpSteps(), 2u);
  // Eleven frames after its start the first climb is done, while the second, which arrived after
  // three of them, has waited instead of running beside it.
  frame(8);
  EXPECT_EQ(feeding().queuedExpSteps(), 1u);
  frame(1);
  // No food was touched, so each step climbs by nothing from where its feeding found the bar.
  EXPECT_EQ(textOf("Label_exp", widget("Image_14_0")), "500/" + std::to_string(need));
  frame(10);
  EXPECT_EQ(feeding().queuedExpSteps(), 0u);
  EXPECT_EQ(textOf("Label_exp", widget("Image_14_0")), "1000/" + std::to_string(need));
  // A feeding that moves nothing queues nothing.
  feeding().OnFeedSuccess(1000, 0, 30);
  EXPECT_EQ(feeding().queuedExpSteps(), 0u);
}

TEST_F(FeedScreen, AFeedingThatGainsAStarShowsThePetBeforeAndAfter) {
  start(veteran().withPetLevel(30).withItem(kBerryTart, 3));
  openFeeding();
  const PetItem& pet = storedPet();
  // Copied as a number, because the pet is a reference to the live record and changes with the
  // next answer.
  const int star = pet.getStar();
  feeding().OnFeedSuccess(pet.exp, pet.strive, pet.level);
  EXPECT_FALSE(isOpen<PetStrengthSuccess>()) << "no star, no pop-up";

  // The progress at which the next star begins, so the feeding lands on it exactly.
  const int nextStar = PetManager::getInstence()->getStrive(star + 1);
  feeding().OnFeedSuccess(pet.exp, nextStar, pet.level);
  EXPECT_EQ(storedPet().getStar(), star + 1);
  ASSERT_TRUE(isOpen<PetStrengthSuccess>());
  advance(kSettleSeconds);
  EXPECT_EQ(textOf("Label_title"), lang("pet_star_up"));
  shot("pet-feed-star-up");
  tap("Button_close");
  EXPECT_FALSE(isOpen<PetStrengthSuccess>());
  EXPECT_TRUE(isOpen<CCFeedLayer>());
}

TEST_F(FeedScreen, AToyTriplesItsBondUpToItsLevelAndTheBondDetailsOpen) {
  const int needToLevelOne = DataTable("AllData/st_pet_play.json")[0].integer("close");
  start(veteran().withItem(kBallOfYarn, 2).with([=](sandbox::Player& player) {
    // One yarn gives 10 and its triple makes that 30, so a pet set 30 short reaches level one with
    // a single toy. All pets are set, whichever one the screen selects.
    for (pro_pet::PetInfo& pet : *player.mutable_pets()) pet.set_pet_close(needToLevelOne - 3 * 10);
  }));
  openFeeding();
  tap("CheckBox_1");
  ASSERT_FALSE(feeding().isFeedMode());
  shot("feeding-play");
  const auto& toys = feeding().toys();
  const int yarn = static_cast<int>(std::ranges::find(toys, kBallOfYarn, &CCFeedLayer::FeedProp::item_id) - toys.begin());
  const int bond = storedPet().pet_close;
  const int level = storedPet().pet_close_level;
  ASSERT_LE(level, 20) << "within the yarn's triple";
  tap(yarn, toyList());
  answered();
  EXPECT_EQ(lastSent<pro_pet::CPetPlay>(game_cmd::CPetPlay)->prop_number(), 1);
  // If the level rose, the bond may have started again from a low number, so the rise by 30 is
  // asked for only when the level stayed.
  EXPECT_TRUE(storedPet().pet_close_level > level || storedPet().pet_close == bond + 3 * 10);
  EXPECT_EQ(CGlobalPropInfo::GetInstance()->propNum(kBallOfYarn), 1);
  advance(1);

  tap("Image_48");
  shot("feeding-bond");
  const DataTable bonds("AllData/st_pet_play.json");
  const int now = storedPet().pet_close_level;
  // The row for a level is one below its number, so level zero would read before the table's
  // start.
  ASSERT_GT(now, 0);
  // The label sets the bonus of this level beside that of the next: at level one these are rows 0
  // and 1.
  EXPECT_EQ(textOf("Label_0"), lang("Pet_Liking_Label_0", bonds[now - 1].integer("add_hp"), bonds[now].integer("add_hp")));
  tap("Image_qinmishuxing");
  advance(0.2);
  EXPECT_FALSE(widget("Image_qinmishuxing"));
  expectFreshLoginAgrees();
}

TEST_F(FeedScreen, BelowLevelSixtyOnlyFeedingIsOffered) {
  start(veteran().withLevel(40));
  openFeeding();
  tap("CheckBox_1");
  EXPECT_EQ(dialogText(), lang("Pet_Play_60"));
  confirm();
  EXPECT_TRUE(feeding().isFeedMode());
  EXPECT_TRUE(dynamic_cast<engine::CheckBox*>(widget("CheckBox_1"))->getSelectedState());
  tap("Button_close");
  EXPECT_FALSE(isOpen<CCFeedLayer>());
}

/// The screen's close releases every cache, but not from under a battle that a script opened it over: the battle has loaded
/// its effects at its start and makes the drops' sparkle by name when a foe falls.
TEST_F(FeedScreen, ClosingOverABattleLeavesTheBattleWhatItLoaded) {
  constexpr int kFirstStage = 10001;
  start(newcomer().withStagesPassed(kFirstStage, kFirstStage, 1));
  // The player is a copy, so the stage has to be stored back before the server knows which battle
  // is being fought and can take its result.
  sandbox::Player player = server().player(kAccount);
  player.mutable_battle()->set_stage_id(kFirstStage);
  server().store(kAccount, player);
  // The client keeps its own note of the stage, which has to agree with the server's.
  CGlodalTollgate::GetInstance()->SetTollgateId(kFirstStage);
  RemoveMainLayer();
  ASSERT_TRUE(enterBattle(CCGamePKLayer::create(
      false, false, kFirstStage, {{reward_type_prop, kStaminaPotion, 2, 0}, {reward_type_prop, kStaminaPotion, 1, 20}})));
  // The battle runs for a while first, so that its effects are loaded before the other screen
  // comes and goes.
  advance(1);

  openFeeding();
  tap("Button_close");
  ASSERT_FALSE(isOpen<CCFeedLayer>());
  // Foes fall only after the close, which is when the drops ask for their effects by name.
  playBattle(*this);
  ASSERT_TRUE(runningBattle()->m_finished);
  EXPECT_TRUE(runningBattle()->isWin());
  EXPECT_TRUE(advanceUntil([&] { return lastSent<pro_tollgate::CFinishTollgate>(game_cmd::CFinishTollgate).has_value(); }, 6));
  leaveBattleReport(*this);
  EXPECT_FALSE(runningBattle());
  expectFreshLoginAgrees();
}

}  // namespace
