/*
 * Opens the two pet pickers straight on the scene and checks their cells, marks and figures and
 * what they report back. A PetChooseLayer tells its opener of a touched cell and of closing, while
 * a PetTempLayer hands over the marked pets in one call when the choice is confirmed. The opener
 * logs both kinds of callback, and the tests compare its log with the marks on the cells. A test
 * calls `start` first, because the lists are then built from pointers into PetManager's store.
 */
#include <algorithm>

#include "common/PetChooseLayer.h"
#include "common/PetDetailLayer.h"
#include "data/PetManager.h"
#include "data/TeamManager.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "pets/PetTempLayer.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/cells/PetCells.h"

using namespace engine;
using namespace testing;

namespace {

// Despite the name, this is passed where `addChild` takes the z-order, for both kinds of picker.
constexpr int kPickerTag = 10;

/// Stands for the window that opens a picker, and remembers what it was told.
struct Opener : Ref {
  std::vector<int> touched;
  // One inner list for each delivery, so a comparison checks the number of calls as well as the
  // pets, and even an empty delivery would leave an entry.
  std::vector<std::vector<int>> chosen;
  int closes = 0;
  int newCellGuides = 0;

  // A cell without a pet is logged as 0, so touching one still counts as a touch.
  void onCell(PetTempCell* cell) { touched.push_back(cell->getData() ? cell->getData()->pet_id : 0); }
  void onChosen(const std::vector<PetItem*>& pets) {
    std::vector<int>& ids = chosen.emplace_back();
    for (const PetItem* pet : pets) ids.push_back(pet->pet_id);
  }
  void onClose() { ++closes; }
  void onNewCell() { ++newCellGuides; }
};

// The pointers lead into the store itself, in the store's own order. Two calls with the same count
// give the same pointers as long as no pet is added or removed, which several tests rely on when
// they call this again for the expected pets. A pointer must not be used after `removePet` has
// taken its pet.
std::vector<PetItem*> ownedPets(std::size_t count = 1000) {
  std::vector<PetItem*> pets;
  for (auto& [id, pet] : PetManager::getInstence()->my_pets) {
    if (pets.size() < count) pets.push_back(&pet);
  }
  return pets;
}

// Taken before any removal, the ids remain usable when the pointers they came from no longer are.
std::vector<int> idsOf(const std::vector<PetItem*>& pets) {
  std::vector<int> ids;
  for (const PetItem* pet : pets) ids.push_back(pet->pet_id);
  return ids;
}

class Pickers : public GameTest {
protected:
  void SetUp() override { opener = engine::create<Opener>(); }

  // The listeners are attached before `show`, and the second that follows lets the picker settle.
  // An earlier picker is not closed here, so a test that opens another hides the first itself.
  PetChooseLayer* openPicker(int mode, const std::vector<PetItem*>& pets, bool selectFirst) {
    PetChooseLayer* picker = PetChooseLayer::create(mode);
    scene()->addChild(picker, kPickerTag);
    picker->addCellTouchListener(opener.get(), &Opener::onCell);
    picker->addCloseListener(opener.get(), &Opener::onClose);
    picker->setNewCellGuide(&Opener::onNewCell);
    picker->show(pets, selectFirst);
    advance(1);
    return picker;
  }
  // Pets, callback and cap are all set before `show`. A cap of 1 changes how the picker opens: the
  // first pet is then marked from the start.
  PetTempLayer* openMultiPicker(const std::vector<PetItem*>& pets, int most) {
    PetTempLayer* picker = PetTempLayer::create();
    scene()->addChild(picker, kPickerTag);
    picker->setPetAndCallback(pets, opener.get(), &Opener::onChosen);
    picker->setMaxSelectCount(most);
    picker->show();
    advance(1);
    return picker;
  }

  template <class Cell>
  std::vector<Cell*> cells(const char* list) const {
    return all<Cell>(widget(list));
  }
  std::vector<int> markedIds(const char* list) const {
    std::vector<int> ids;
    for (PetTempCell* cell : cells<PetTempCell>(list)) {
      if (cell->getSelect()) ids.push_back(cell->getData()->pet_id);
    }
    return ids;
  }
  // `at` throws when the list has fewer cells, so a short list ends the test instead of reading
  // past the end.
  void tapCell(const char* list, int index) { tap(cells<PetTempCell>(list).at(index)); }
  float innerWidth(const char* list) const { return dynamic_cast<ScrollView*>(widget(list))->getInnerContainerSize().width; }

  RefPtr<Opener> opener;
};

TEST_F(Pickers, ThePickerListsThePetsInTheOpenersOrderTwoRowsDeep) {
  start(veteran());
  std::vector<PetItem*> pets = ownedPets(11);
  std::ranges::reverse(pets);
  openPicker(PetChooseLayer::kTeamMode, pets, true);
  shot("pet-picker");
  const std::vector<PetTempCell*> shown = cells<PetTempCell>("ScrollView_box");
  ASSERT_EQ(shown.size(), 11u);
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->getData(), pets[i]);
  // Eleven pets in two rows take six columns of 100, which is 600, but the inner container stays
  // at 700.
  EXPECT_EQ(innerWidth("ScrollView_box"), 700);
  const float height = dynamic_cast<ScrollView*>(widget("ScrollView_box"))->getInnerContainerSize().height;
  // Cells fill a column from top to bottom before the next begins. Index 10 falls in column 5, row
  // 0, so its centre is at x = 5 * 100 + 50 = 550.
  EXPECT_EQ(shown[10]->getPosition(), (Vec2{550, height - 55})) << "the last column holds one pet, in the top row";
  EXPECT_EQ(markedIds("ScrollView_box"), std::vector<int>{pets[0]->pet_id});

  // It neither filters nor sorts, so a longer list may repeat pets.
  pets.insert(pets.end(), pets.begin(), pets.begin() + 4);
  window<PetChooseLayer>()->hide();
  // Eleven and four pets make 15, hence eight columns and a width of 800. That is 100 more than in
  // the first picker, so the list can now be scrolled to either end.
  PetChooseLayer* longer = openPicker(PetChooseLayer::kTeamMode, pets, true);
  EXPECT_EQ(innerWidth("ScrollView_box"), 800);
  // The end markers show which ends have been reached.
  drag("ScrollView_box", {-400, 0});
  advance(2);
  // The lookup is confined to the new picker, because the hidden one has markers of the same
  // names.
  EXPECT_FALSE(widget("Image_left2", longer));
  EXPECT_TRUE(widget("Image_right2", longer));
  drag("ScrollView_box", {400, 0});
  advance(2);
  EXPECT_TRUE(widget("Image_left2", longer));
  EXPECT_FALSE(widget("Image_right2", longer));
}

TEST_F(Pickers, WithoutAFirstChoiceThePanelIsEmptyAndItsButtonsAreDeaf) {
  start(veteran());
  openPicker(PetChooseLayer::kTeamMode, ownedPets(4), false);
  for (const char* label : {"Label_hp", "Label_ap", "Label_sp", "Label_df"}) EXPECT_EQ(textOf(label), "0") << label;
  EXPECT_FALSE(canTap("Button_xiangqing"));
  EXPECT_FALSE(canTap("Button_qianghua"));

  // The formation only hears of the touch; the mark moves when it seats the pet.
  tapCell("ScrollView_box", 2);
  const std::vector<PetItem*> pets = ownedPets(4);
  // In team mode a touch is only reported. The picker leaves its mark alone until `setSelect` is
  // called, which this test does in the formation's place.
  EXPECT_EQ(opener->touched, std::vector<int>{pets[2]->pet_id});
  EXPECT_THAT(markedIds("ScrollView_box"), IsEmpty());
  window<PetChooseLayer>()->setSelect(pets[2]);
  EXPECT_EQ(markedIds("ScrollView_box"), std::vector<int>{pets[2]->pet_id});
  EXPECT_TRUE(canTap("Button_xiangqing"));

  tap("Button_xiangqing");
  ASSERT_TRUE(isOpen<PetDetailLayer>());
  EXPECT_EQ(window<PetDetailLayer>()->shownPet(), pets[2]);
  EXPECT_TRUE(window<PetChooseLayer>()) << "the picker stays under the details";
}

TEST_F(Pickers, ASeatedPetShowsWhatItsTeamAddsAndAFreeOneItsOwn) {
  start(veteran());
  PetItem* seated = TeamManager::getInstence()->members[0].pet;
  ASSERT_TRUE(seated);
  PetItem* free = nullptr;
  // The first unseated pet is kept: once `free` is set, the condition fails for the pets after it.
  for (PetItem* pet : ownedPets()) free = pet->grid == kNoGrid && !free ? pet : free;
  ASSERT_TRUE(free);
  PetChooseLayer* picker = openPicker(PetChooseLayer::kTeamMode, {seated, free}, true);

  TeamMember& member = *TeamManager::getInstence()->findMember(seated->pet_id);
  member.fresh();
  EXPECT_EQ(textOf("Label_hp"), std::to_string(member.attrs.getAttr(ATTR_HP)));
  seated->updateAttributes();
  PetAttribute own;
  own.addAttr(seated->attrs);
  // If the team added nothing, the label would read the same for both sources and the check above
  // could not tell them apart.
  EXPECT_NE(own.getAttr(ATTR_HP), member.attrs.getAttr(ATTR_HP)) << "the case shows nothing";

  picker->setSelect(free);
  free->updateAttributes();
  PetAttribute freeOwn;
  freeOwn.addAttr(free->attrs);
  EXPECT_EQ(textOf("Label_hp"), std::to_string(freeOwn.getAttr(ATTR_HP)));
  // Speed is shown in whole hundreds of the attribute: 12345 would read as 123.
  EXPECT_EQ(textOf("Label_sp"), std::to_string(freeOwn.getAttr(ATTR_SPEED) / 100));
}

TEST_F(Pickers, TransformMarksATouchedPetAtOnceAndHidesTheButtons) {
  start(veteran());
  openPicker(PetChooseLayer::kTransformMode, ownedPets(3), true);
  shot("pet-picker-transform");
  // The place is taken through the picker's own `find`, and the touch goes to the bare point,
  // because the button is hidden in this mode and cannot be tapped by name.
  const Vec2 detail = centerOf(window<PetChooseLayer>()->find("Button_xiangqing"));
  tapAt(detail);
  EXPECT_FALSE(isOpen<PetDetailLayer>()) << "a hidden button took the touch";
  tapCell("ScrollView_box", 1);
  // Unlike in team mode, the mark moves without a call to `setSelect`, and the opener still hears
  // of the touch once.
  EXPECT_EQ(markedIds("ScrollView_box"), std::vector<int>{ownedPets(3)[1]->pet_id});
  EXPECT_EQ(opener->touched.size(), 1u);

  tap("Button_close");
  EXPECT_EQ(opener->closes, 1);
  EXPECT_FALSE(isShown(window<PetChooseLayer>()));
}

TEST_F(Pickers, APetThatLeavesTheStoreLosesItsCellAndTheRestCloseUp) {
  start(veteran());
  std::vector<PetItem*> free;
  for (PetItem* pet : ownedPets()) {
    if (pet->status == pet_free && !pet->is_lock) free.push_back(pet);
  }
  ASSERT_GE(free.size(), 3u);
  const std::vector<int> ids = idsOf(free);
  openPicker(PetChooseLayer::kTeamMode, free, true);

  // Devoured: the first, which is also the chosen pet, and another.
  PetManager::getInstence()->removePet(ids[0]);
  PetManager::getInstence()->removePet(ids[2]);
  // One event follows both removals, so the picker has to drop two cells in a single update.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_PET_CHANGED);
  frame();
  std::vector<int> shown;
  for (PetTempCell* cell : cells<PetTempCell>("ScrollView_box")) shown.push_back(cell->getData()->pet_id);
  std::vector<int> kept = ids;
  std::erase(kept, ids[0]);
  std::erase(kept, ids[2]);
  EXPECT_EQ(shown, kept);
  const float height = dynamic_cast<ScrollView*>(widget("ScrollView_box"))->getInnerContainerSize().height;
  // The second cell left is the one that was fourth. It moves from column 1 to column 0, so x goes
  // from 150 to 50, and it stays in the lower row, 100 below the upper one.
  EXPECT_EQ(cells<PetTempCell>("ScrollView_box")[1]->getPosition(), (Vec2{50, height - 155}));
  EXPECT_EQ(textOf("Label_hp"), "0") << "the chosen pet is gone";
  EXPECT_FALSE(canTap("Button_xiangqing"));
}

TEST_F(Pickers, TheFormationTutorialPicksOnTouchDownAndClosesOnTheNext) {
  start(newcomer());
  // The guide's step is set before the picker opens. It changes the picker's touch handling: the
  // pick and the closing both happen on the press, where a normal touch needs the release as well.
  profile().Enum_NewbieGuideIndex = kGuidePickFirstPet;
  openPicker(PetChooseLayer::kTeamMode, ownedPets(3), false);
  press(centerOf(cells<PetTempCell>("ScrollView_box")[0]));
  EXPECT_EQ(opener->touched.size(), 1u) << "on touch-down";
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideConfirmFirstPet);
  release();
  EXPECT_EQ(opener->touched.size(), 1u) << "the release is not a second pick";

  press(centerOf(widget("Button_close")));
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideToSecondPlace);
  EXPECT_EQ(opener->closes, 1);
  release();
  ASSERT_TRUE(window<CCNewbieGuideLayer>());
  tapAt(window<CCNewbieGuideLayer>()->getHole().center());
  EXPECT_EQ(opener->newCellGuides, 1) << "the finger leads to the formation's next place";
}

TEST_F(Pickers, TheMultiPickerTakesUpToItsMostAndDeliversInListOrder) {
  start(veteran());
  const std::vector<PetItem*> pets = ownedPets(8);
  openMultiPicker(pets, 5);
  shot("pet-multi-picker");
  // Five marks reach the cap, so index 7 is ignored at first. Touching index 4 again takes its
  // mark off and makes room, and index 7 then counts. Marked at the end are 0, 1, 2, 6 and 7,
  // delivered in that order and not in the order of the touches.
  for (const int index : {6, 1, 4, 0, 2}) tapCell("ScrollView_bag", index);
  tapCell("ScrollView_bag", 7);
  EXPECT_EQ(window<PetTempLayer>()->getSelectedCount(), 5) << "the sixth is ignored";
  tapCell("ScrollView_bag", 4);
  tapCell("ScrollView_bag", 7);
  EXPECT_EQ(window<PetTempLayer>()->getSelectedCount(), 5);

  tap("Button_Sell");
  const std::vector<int> ids = idsOf(pets);
  EXPECT_EQ(opener->chosen, (std::vector<std::vector<int>>{{ids[0], ids[1], ids[2], ids[6], ids[7]}}));
  EXPECT_FALSE(isShown(window<PetTempLayer>()));
}

TEST_F(Pickers, ASingleChoiceStartsOnTheFirstAndMovesItsMark) {
  start(veteran());
  const std::vector<PetItem*> pets = ownedPets(4);
  openMultiPicker(pets, 1);
  EXPECT_EQ(markedIds("ScrollView_bag"), std::vector<int>{pets[0]->pet_id});
  // With a cap of 1, a touch on another pet moves the mark, whereas a full picker with a higher
  // cap ignores the touch.
  tapCell("ScrollView_bag", 3);
  EXPECT_EQ(markedIds("ScrollView_bag"), std::vector<int>{pets[3]->pet_id});
  tap("Button_Sell");
  EXPECT_EQ(opener->chosen, (std::vector<std::vector<int>>{{pets[3]->pet_id}}));
}

TEST_F(Pickers, ConfirmingNothingOrGoingBackTellsTheOpenerNothing) {
  start(veteran());
  openMultiPicker(ownedPets(7), 5);
  EXPECT_EQ(innerWidth("ScrollView_bag"), 734) << "seven pets need 320 points";
  tap("Button_Sell");
  EXPECT_FALSE(isShown(window<PetTempLayer>()));
  // Confirming has hidden the first picker, so going back is tried on a new one, with a pet marked
  // to show that the mark is dropped.
  openMultiPicker(ownedPets(7), 5);
  tapCell("ScrollView_bag", 0);
  tap("Button_close");
  // The opener would have logged even an empty list, so this proves that neither way of leaving
  // called it.
  EXPECT_THAT(opener->chosen, IsEmpty());
}

TEST_F(Pickers, AMarkedPetThatLeavesTheStoreIsNotDelivered) {
  start(veteran());
  std::vector<PetItem*> free;
  for (PetItem* pet : ownedPets()) {
    if (pet->status == pet_free && !pet->is_lock && free.size() < 3) free.push_back(pet);
  }
  ASSERT_EQ(free.size(), 3u);
  const std::vector<int> ids = idsOf(free);
  openMultiPicker(free, 5);
  for (int index = 0; index < 3; ++index) tapCell("ScrollView_bag", index);
  // No event announces this removal, so the picker must notice the missing pet by the time it
  // delivers. The opener reads the id through each pointer it is given, and a stale one would be
  // read there.
  PetManager::getInstence()->removePet(ids[1]);
  tap("Button_Sell");
  EXPECT_EQ(opener->chosen, (std::vector<std::vector<int>>{{ids[0], ids[2]}}));
}

}  // namespace
