/*
 * Drives the item, group and text tips through their static show and close calls and reads the
 * result back from widgets looked up by name. The fixture adds two readers for the item tip, and
 * the tests go from fixed samples over whole data tables to unknown ids. Later tests cover
 * placement, scene changes and touch.
 */
#include "data/DataTable.h"
#include "tests/client/ui/KitTest.h"
#include "ui/cells/RewardGiftCell.h"
#include "ui/icons/PetSmallIcon.h"
#include "ui/tips/GroupTip.h"
#include "ui/tips/QorTip.h"
#include "ui/tips/TxtTip.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Vec2 kLowerLeft{300, 200};

class Tips : public KitTest {
protected:
  // Gives an empty string when the tip has no such widget, so one comparison covers things with
  // and without a price.
  std::string currency() const {
    const auto* picture = static_cast<ImageView*>(widget("Image_currency"));
    return picture ? picture->getTexturePath() : "";
  }
  // Counts just the visible children, so icons that are kept but hidden do not matter. The holder
  // has to exist, so a tip must be open.
  int iconsShown() const { return std::ranges::count_if(widget("Image_icon")->getChildren(), &Node::isVisible); }
};

TEST_F(Tips, EachKindOfThingHasItsNameAndPrice) {
  const struct {
    const char* shot;
    RewardItem reward;
    const char* name;
    const char* currency;
  } cases[] = {
      {"tip-pet", {reward_type_pet, 6004, 3}, "Tindertail", "item/icon/39903.png"},
      {"tip-pet-chip", {reward_type_petchip, 8007, 1}, "Pebbleback", ""},
      {"tip-equipment", {reward_type_equip, 20321, 1}, "Ember Axe", "item/icon/39901.png"},
      {"tip-equipment-chip", {reward_type_equipchip, 25321, 1}, "Ember Axe Chip", ""},
      {"tip-item", {reward_type_prop, 30052, 1}, "Old Chest", "item/icon/39901.png"},
      {"tip-currency", {reward_type_prop, 2, 1}, "Diamonds", ""},
      {"tip-item-chip", {reward_type_propchip, 2, 1}, "Map Scrap 2", ""},
  };
  // The tips are shown one over the other without a close between them, so the size check also
  // proves that a new tip replaces the last.
  for (const auto& thing : cases) {
    SCOPED_TRACE(thing.shot);
    QorTip::show(&thing.reward, kLowerLeft);
    EXPECT_THAT(all<QorTip>(), SizeIs(1));
    EXPECT_EQ(iconsShown(), 1);
    EXPECT_EQ(textOf("Label_name"), thing.name);
    EXPECT_NE(textOf("Label_miaoshu"), "");
    EXPECT_EQ(currency(), thing.currency);
    EXPECT_EQ(widget("AtlasLabel_price") != nullptr, !currency().empty());
    shot(thing.shot);
  }

  // A single id instead of a reward asks for a skill, whose tip has no icon.
  QorTip::show(1025, kLowerLeft);
  EXPECT_EQ(iconsShown(), 0);
  shot("tip-skill");
}

TEST_F(Tips, EveryNameAndDescriptionOfThePackageFits) {
  const auto expectAllFit = [this](int id) {
    for (Label* label : all<Label>()) EXPECT_FALSE(label->overflowsBox()) << id << ": " << label->getStringValue();
  };
  const char* tables[] = {"st_pet", "st_pet_chip", "st_equip", "st_equip_chip", "st_prop"};
  // The type advances by one per table, so the tables must stand in the order of the reward types:
  // st_pet goes with reward_type_pet, st_pet_chip with the next value, and so on.
  for (int type = reward_type_pet; const std::string table : tables) {
    for (const JsonRow& row : DataTable("AllData/" + table + ".json")) {
      const RewardItem reward{type, row.integer("config_id"), 1};
      // The cell stands beside the tip so that one pass over the labels measures the name in both,
      // and it is removed before the next row.
      Node* cell = addAt(scene(), RewardGiftCell::create(reward));
      QorTip::show(&reward, kLowerLeft);
      expectAllFit(reward.config_id);
      cell->removeFromParent();
    }
    ++type;
  }
  for (const JsonRow& row : DataTable("AllData/st_skill.json")) {
    QorTip::show(row.integer("skill_id"), kLowerLeft);
    ASSERT_NE(textOf("Label_name"), "");
    expectAllFit(row.integer("skill_id"));
  }
}

TEST_F(Tips, UnknownIdsAreNeutralAndUnknownTypesShowNothing) {
  // Closing first makes the next check meaningful, since a tip left open would look like one
  // opened for type 9.
  QorTip::close();
  QorTip::show(9, 1, 1, kLowerLeft);
  EXPECT_FALSE(isOpen<QorTip>());
  for (int type = reward_type_pet; type <= reward_type_propchip; ++type) {
    QorTip::show(type, 987654, 1, kLowerLeft);
    EXPECT_EQ(textOf("Label_name"), "");
  }
  QorTip::show(987654, kLowerLeft);
  GroupTip::show(987654, kLowerLeft);
  EXPECT_THAT(all<PetSmallIcon>(window<GroupTip>()), Each(Not(Truly(isShown))));
}

TEST_F(Tips, TheTipLiesTowardsTheMiddleAndOutlivesItsScene) {
  QorTip::show(1025, kLowerLeft);
  // The panel is set off by 210 across and 120 up from the point, and by the same amounts left and
  // down when the point is at the upper right: (300, 200) gives (510, 320) and (800, 500) gives
  // (590, 380).
  EXPECT_EQ(widget("Panel_2")->getPosition(), (Vec2{300 + 190 + 20, 200 + 100 + 20}));

  director().replaceScene(Scene::create());
  frame(2);
  EXPECT_FALSE(isOpen<QorTip>());
  QorTip::show(1025, {800, 500});
  EXPECT_EQ(widget("Panel_2")->getPosition(), (Vec2{800 - 190 - 20, 500 - 100 - 20}));
  tapAt({50, 50});
  EXPECT_FALSE(isOpen<QorTip>());
}

TEST_F(Tips, ARewardCellShowsItsTipWhilePressed) {
  TouchGroup* layer = addAt(scene(), TouchGroup::create());
  // Leaves the finger down, so each caller has to release before the next press.
  const auto pressShowsTip = [&](RewardCell* cell) {
    layer->removeAllChildren();
    press(addAt(layer, cell, kLowerLeft)->getPosition());
    return isOpen<QorTip>();
  };
  EXPECT_FALSE(pressShowsTip(RewardCell::create(reward_type_prop, 30001, 1, false)));
  release();
  EXPECT_FALSE(pressShowsTip(RewardCell::create(9, 30001, 1, true)));
  release();

  // The finger is lifted once on the cell and once far from it; the tip must stay during the move
  // and close in both cases.
  for (const Vec2 liftedAt : {kLowerLeft, Vec2{700, 500}}) {
    EXPECT_TRUE(pressShowsTip(RewardCell::create(reward_type_prop, 30001, 1, true)));
    moveTo(liftedAt);
    EXPECT_TRUE(isOpen<QorTip>());
    release();
    EXPECT_FALSE(isOpen<QorTip>());
  }
}

TEST_F(Tips, ATextTipClosesOnRequestOrOnATap) {
  TxtTip::show("Energy returns with time, and is spent on entering stages.", kLowerLeft);
  shot("tip-text");
  TxtTip::close();
  EXPECT_FALSE(isOpen<TxtTip>());
  TxtTip::show("Again", kLowerLeft);
  tapAt({900, 50});
  EXPECT_FALSE(isOpen<TxtTip>());
}

TEST_F(Tips, ACombinationGreysTheMembersThatAreMissing) {
  constexpr int kFoxTurtleAndBird = 7;
  givePet(6004, 1, 0);
  givePet(6007);
  givePet(6022, 1, 1);
  GroupTip::show(kFoxTurtleAndBird, kLowerLeft);

  // Of the three pets given, two light a photo and the middle one stays grey. Hidden photos are
  // skipped, so the list holds the members alone.
  std::vector<bool> grey;
  for (IconImage* photo : all<IconImage>()) {
    if (isShown(photo)) grey.push_back(photo->isGrey());
  }
  EXPECT_THAT(grey, ElementsAre(false, true, false));
  EXPECT_THAT(texts(), Contains("HP +6%"));
  shot("tip-combination");
  GroupTip::close();
  EXPECT_FALSE(isOpen<GroupTip>());
}

}  // namespace
