/*
 * Plays the feed tab, where food from the bag gives a pet experience and strive within a daily
 * number of feedings. A test opens the tab, finds a food's cell in the strip, taps it and checks
 * the request, the bag, the pet and the labels. The store takes the new level at once while the
 * level and experience labels climb to it over some frames, so a test either lets time pass before
 * reading them or reads them on purpose halfway.
 */
#include <filesystem>
#include <fstream>

#include "collection/CCFeedShopLayer.h"

#include "data/GlobalPropInfo.h"
#include "data/PetGrowthRules.h"
#include "engine/core/Files.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "net/msg/pet.pb.h"
#include "pets/PetStrengthWeiYang.h"
#include "tests/client/pets/PetCareTest.h"
#include "tests/harness/SampleItems.h"
#include "ui/cells/RewardCell.h"

using namespace testing;
using growth::kBirthdayCake;

namespace {

constexpr int kTart = 30082;
constexpr int kRoast = 30083;
constexpr int kFeedingsAtVip0 = 10;

class Feeding : public PetCare {
protected:
  PetStrengthWeiYang* open() { return openTab<PetStrengthWeiYang>("Image_siyang"); }

  /// The strip's cell of that item: they are listed by id, the highest first.
  RewardCell* cellOf(int item) {
    // A cell's tag is its food's position in this list, so the highest id has tag 0. The list is
    // read anew at each call, because positions shift when a food runs out. An item that is not
    // listed gives null.
    const auto foods = careItemsOf(growth::kFoodEffect);
    const auto found = std::ranges::find(foods, item, &FeedProp::nPropId);
    if (found == foods.end()) return nullptr;
    return dynamic_cast<RewardCell*>(widget("ScrollView_gundong")->getChildByTag(static_cast<int>(found - foods.begin())));
  }
  // Taps the food's cell, scrolling the strip first if the cell is out of reach. A failed
  // assertion here ends only this helper, and the test goes on.
  void feed(int item) {
    RewardCell* cell = cellOf(item);
    ASSERT_TRUE(cell) << item << " is not listed";
    // The first drag goes 400 one way, the second 800 back, which undoes the first and goes 400
    // beyond. A cell that can be tapped already stops further dragging.
    for (const float offset : {-400.0f, 800.0f}) {
      if (!canTap(cell)) drag("ScrollView_gundong", {offset, 0});
    }
    tap(cell);
  }
  int held(int item) { return CGlobalPropInfo::GetInstance()->propNum(item); }
  int levelExp(int level) { return PetManager::getInstence()->getPetExpByLevel(level); }
};

TEST_F(Feeding, FoodRaisesThePetAndLeavesTheBag) {
  start(veteran().withPetLevel(10));
  open();
  EXPECT_TRUE(isSetVisible("Image_jiantou2")) << "four foods, three to a view";
  EXPECT_FALSE(isSetVisible("Image_jiantou"));
  // No feeding is used up yet, so the label shows the whole day's allowance, and one less after
  // the tart.
  const int limit = growth::feedingsPerDay(profile().nVIP);
  EXPECT_EQ(textOf("Label_num1"), std::to_string(limit));
  shot("pet-feed");

  const int strive = pet().strive;
  const int tarts = held(kTart);
  feed(kTart);
  const auto request = lastSent<pro_pet::CFeedPet>(game_cmd::CFeedPet);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->pet_id(), pet().pet_id);
  EXPECT_EQ(request->prop_id(), kTart);
  EXPECT_EQ(held(kTart), tarts - 1);
  EXPECT_EQ(pet().strive, strive + 1);
  EXPECT_GT(pet().level, 10) << "500 experience lifts a pet of level 10";
  EXPECT_EQ(textOf("Label_num1"), std::to_string(limit - 1));
  // Gives the climb time to end, since the labels lag behind the pet until then.
  advance(1);
  EXPECT_EQ(textOf("Label_num"), std::to_string(pet().level));
  EXPECT_EQ(textOf("Label_shuzi"), std::to_string(pet().exp) + "/" + std::to_string(levelExp(pet().level)));
  expectFreshLoginAgrees();
}

TEST_F(Feeding, TheBarClimbsThroughTheLevelsItGave) {
  start(veteran().withPetLevel(10));
  open();
  // A tap waits for windows to settle, which is longer than the climb.
  press(centerOf(cellOf(kRoast)));
  release();
  // After four frames the label has left 10 but not reached the level that the store already
  // holds.
  frame(4);
  const int shownLevel = std::stoi(textOf("Label_num"));
  EXPECT_GT(shownLevel, 10);
  EXPECT_LT(shownLevel, pet().level) << "the climb is still on its way";
  advance(1);
  EXPECT_EQ(textOf("Label_num"), std::to_string(pet().level));
}

TEST_F(Feeding, AClimbWaitsWhileItsTabIsHiddenAndGoesOnWhenItIsBack) {
  start(veteran().withPetLevel(10));
  PetStrengthWeiYang* tab = open();
  // Reads the label through the tab itself, so that it can be read while the tab is hidden. If
  // there is no such label the text is "none", which the last comparison would not accept.
  const auto expShown = [&] {
    for (const engine::Label* label : all<engine::Label>(tab)) {
      if (label->getName() == "Label_shuzi") return label->getStringValue();
    }
    return std::string("none");
  };
  // Taps wait for windows to settle, which is longer than the climb.
  const auto touch = [&](const char* name) {
    press(centerOf(widget(name)));
    release();
  };
  press(centerOf(cellOf(kRoast)));
  release();
  frame(2);
  touch("Image_wanshua");
  const std::string climbing = expShown();
  // The text at the climb's end, worked out from the store, which has the fed level already.
  const std::string climbed = std::to_string(pet().exp) + "/" + std::to_string(levelExp(pet().level));
  ASSERT_NE(climbing, climbed) << "the climb is still on its way";
  // Twice the time that is enough to finish the climb once the tab is back.
  advance(2);
  EXPECT_EQ(expShown(), climbing) << "a hidden tab's climb stands still";
  touch("Image_siyang");
  frame(2);
  EXPECT_NE(expShown(), climbed) << "and goes on from where it stood, not at its end";
  advance(1);
  EXPECT_EQ(expShown(), climbed);
}

TEST_F(Feeding, TheDaysFeedingsLeaveOnlyTheCake) {
  // All 10 feedings of the day are used before the tab opens, so an ordinary food is stopped by a
  // dialog and no request goes out.
  start(veteran().withVip(0).with([](sandbox::Player& player) { player.mutable_info()->set_pet_feed_times(kFeedingsAtVip0); }));
  ASSERT_EQ(growth::feedingsPerDay(0), kFeedingsAtVip0);
  open();
  feed(kApple);
  EXPECT_EQ(dialogText(), lang("Feed_Over"));
  confirm();
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CFeedPet)));

  // The cake is outside the daily count: it is sent with 0 left, and the number of feedings used
  // stays at 10.
  feed(kBirthdayCake);
  EXPECT_THAT(sent(), Contains(game_cmd::CFeedPet));
  EXPECT_EQ(textOf("Label_num1"), "0");
  EXPECT_EQ(profile().pet_feed_times, kFeedingsAtVip0);
  expectFreshLoginAgrees();
}

TEST_F(Feeding, APetThatCannotGrowIsNotFed) {
  // At the keeper's level, with more experience and strive than any level and star hold.
  start(veteran().with([](sandbox::Player& player) {
    // Both values are filled, since a food can raise both, as the tart does. All pets are changed,
    // so it does not matter which one the tab chooses.
    for (pro_pet::PetInfo& each : *player.mutable_pets()) {
      each.set_exp(99'999);
      each.set_strive(999);
    }
  }));
  open();
  feed(kApple);
  EXPECT_EQ(dialogText(), lang("Feed_Not"));
  confirm();
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CFeedPet)));
}

TEST_F(Feeding, TheLastOfAFoodTakesItsCellAway) {
  // This leaves two foods, one roast and the cake. Once the roast is eaten a single cell remains,
  // and neither arrow is needed.
  start(veteran().withItem(kTart, 0).withItem(kApple, 0).withItem(kRoast, 1));
  open();
  feed(kRoast);
  EXPECT_EQ(held(kRoast), 0);
  EXPECT_EQ(cellOf(kRoast), nullptr);
  EXPECT_THAT(widget("ScrollView_gundong")->getChildren(), SizeIs(1));
  EXPECT_FALSE(isSetVisible("Image_jiantou"));
  EXPECT_FALSE(isSetVisible("Image_jiantou2"));
  feed(kBirthdayCake);
  EXPECT_THAT(sent(), Contains(game_cmd::CFeedPet));
  expectFreshLoginAgrees();
}

TEST_F(Feeding, ClosingThePetFoodShopListsTheFoodAgain) {
  // Without apples the strip has no cell for them, so the cell found at the end shows that the
  // food was listed again.
  start(veteran().withItem(kApple, 0));
  open();
  tap("Button_buy");
  EXPECT_TRUE(isOpen<CCFeedShopLayer>());
  // As if the shop had sold an apple.
  CGlobalPropInfo::GetInstance()->propChange(kApple, 2);
  tap("Button_back");
  EXPECT_TRUE(cellOf(kApple));
}

TEST_F(Feeding, AReplyGoesToThePetThatWasFedOrToNone) {
  start(veteran().withPetLevel(10));
  open();
  const int level = pet().level;
  // No feeding is under way, so this success belongs to no pet and its level, five higher, must
  // not show up.
  pro_pet::SFeedPet stray;
  stray.set_ret(err_msg::SUCCESS);
  stray.set_level(level + 5);
  server().push(game_cmd::SFeedPet, stray);
  frame(2);
  EXPECT_EQ(pet().level, level);

  server().refuse(game_cmd::CFeedPet, err_msg::PET_IS_FULL);
  const int apples = held(kApple);
  // The request goes out and is refused: the bag keeps its apple and the pet its level.
  feed(kApple);
  EXPECT_EQ(held(kApple), apples);
  EXPECT_EQ(pet().level, level);
  server().behave();
  expectFreshLoginAgrees();
}

}  // namespace

TEST_F(Feeding, WithoutTheirTablesTheFeedAndPlayTabsSendNothing) {
  start(veteran());
  // The writable folder is searched first, so these stand in for the packaged tables.
  std::filesystem::create_directories(engine::files::writablePath() + "AllData");
  // The files must lie there before the tabs first read their tables, so they are written ahead of
  // opening the hub.
  for (const char* table : {"st_pet_level_config", "st_pet_play"})
    std::ofstream(engine::files::writablePath() + "AllData/" + table + ".nosj") << "not a table";
  open();
  tap(widget("ScrollView_gundong")->getChildByTag<engine::Widget>(0));
  // Without the level table the experience that the level needs reads 0, and the tab still opens
  // and takes taps.
  EXPECT_EQ(textOf("Label_shuzi"), std::to_string(pet().exp) + "/0");
  tap("Image_wanshua");
  tap(widget("ScrollView_gundong")->getChildByTag<engine::Widget>(0));
  EXPECT_EQ(textOf("Label_num1_0"), "0/0");
  EXPECT_THAT(sent(), AllOf(Not(Contains(game_cmd::CFeedPet)), Not(Contains(game_cmd::CPetPlay))));
  EXPECT_THAT(logText(), HasSubstr("AllData/st_pet_play.json   failure!"));
}
