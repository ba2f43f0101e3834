/*
 * Drives the pet handbook from the town: its pages, an entry's details, activation with an item or
 * diamonds, and the recall of a lost pet. The fixture waits for the book's data, opens the window
 * and finds cells by pet id; activation goes on from there through the details window. Several
 * tests measure the layout by bringing node bounds into world coordinates and comparing the gaps.
 * The others compare windows, dialogs and messages with the player's data, so they start a player
 * first and wait out pending requests before reading results.
 */
#include <optional>
#include <set>
#include <vector>

#include "activity/LuaLayer.h"
#include "collection/CCActivationPetLayer.h"
#include "collection/CCPetMapCellImage.h"
#include "collection/CCPetMapLayer.h"
#include "collection/CCPetReCallLayer.h"
#include "common/PetDetailLayer.h"
#include "data/Config.h"
#include "data/GlobalPetMap.h"
#include "data/GlobalPropInfo.h"
#include "data/HandbookRules.h"
#include "data/PetManager.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Widgets.h"
#include "net/msg/handbook.pb.h"
#include "tests/harness/SampleItems.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RewardAlert.h"
#include "ui/VIPAndDiamondAlert.h"
#include "ui/icons/Stars.h"

namespace {

using testing::Contains;
using testing::Not;

constexpr int kFieldNotes = 30035;
constexpr int kOwnedPet = 6001;

class Handbook : public GameTest {
protected:
  /// The book arrives a moment after the town.
  void awaitBook() {
    // A count above zero is the sign that the data has come, so the player needs at least one
    // active entry or this wait fails.
    ASSERT_TRUE(advanceUntil([] { return CCGlobalPetMap::GetInstance()->getTotalActiveNum() > 0; }));
  }
  void openHandbook() {
    awaitBook();
    tap("Button_FastOpen");
    advance(1);
    tap("Button_tujian");
    ASSERT_TRUE(isOpen<CCPetMapLayer>());
    advance(0.4);
  }
  // Dereferences the window, so the handbook must be open.
  CCPetMapLayer& book() const { return *window<CCPetMapLayer>(); }
  // Searches the cells of the open windows and returns null when none shows this pet. Cells of
  // other pages can be among them, so a caller that needs one page checks getPage.
  CCPetMapCellImage* cell(int petId) const {
    for (CCPetMapCellImage* cell : all<CCPetMapCellImage>()) {
      if (cell->petId() == petId) return cell;
    }
    return nullptr;
  }
  /// The details of an entry, and their activate button.
  void openActivation(int petId) {
    // The entry must be on the page in view. The details open first, and their button then opens
    // the activation on top.
    tap(petId);
    advance(0.4);
    ASSERT_TRUE(isOpen<PetDetailLayer>());
    tap("Button_qianghua_0");
    ASSERT_TRUE(isOpen<CCActivationPetLayer>());
    advance(0.4);
  }
  // Prices are read from the game's constants, so a change of price there needs no change here.
  static int price(const char* constant) { return Config::getInstence()->getConstDataInt(constant); }
  Enum_Pet_Activation stateOf(int petId) { return CCGlobalPetMap::GetInstance()->getActivation(petId); }
};

TEST_F(Handbook, PagesHoldTwentyEightEntriesAndOnlyOwnedOnesOpen) {
  start(veteran());
  openHandbook();
  shot("handbook");
  const int entries = static_cast<int>(CCGlobalPetMap::GetInstance()->getPetMap().size());
  ASSERT_GT(entries, CCPetMapLayer::kCellsPerPage);
  // Rounds up: with 28 cells a page, 28 entries give 55 / 28 = 1 page and 29 give 56 / 28 = 2.
  EXPECT_EQ(book().pageCount(), (entries + CCPetMapLayer::kCellsPerPage - 1) / CCPetMapLayer::kCellsPerPage);
  EXPECT_EQ(textOf("AtlasLabel_5"), std::to_string(book().pageCount()));
  EXPECT_EQ(textOf("AtlasLabel_num"), std::to_string(CCGlobalPetMap::GetInstance()->getTotalActiveNum()));
  // The map is ordered by pet id, so its highest id must fall on the last page. Pages count from
  // 1, which keeps the -1 below distinct from a page.
  EXPECT_EQ(book().getPage(CCGlobalPetMap::GetInstance()->getPetMap().rbegin()->first), book().pageCount());
  EXPECT_EQ(book().getPage(1), -1);

  // Paging stops at both ends.
  tap("Button_zuo");
  EXPECT_EQ(textOf("AtlasLabel_5_0"), "1");
  for (int page = 2; page <= book().pageCount(); ++page) {
    tap("Button_you");
    advance(0.5);
    EXPECT_EQ(textOf("AtlasLabel_5_0"), std::to_string(page));
  }
  tap("Button_you");
  EXPECT_EQ(book().currentPage(), book().pageCount());
  shot("handbook-last-page");
  // The counter is read once, so the number of taps is fixed: from page 3 it taps twice and ends
  // on page 1.
  for (int page = book().currentPage(); page > 1; --page) tap("Button_zuo");
  advance(0.5);

  // A pet never owned shows "???" and keeps its details to itself.
  const auto never = std::ranges::find_if(CCGlobalPetMap::GetInstance()->getPetMap(),
                                          [](const auto& entry) { return entry.second.Enum_PA == kHandbookNeverOwned; });
  // Must be fatal, because the next line dereferences the iterator.
  ASSERT_NE(never, CCGlobalPetMap::GetInstance()->getPetMap().end());
  EXPECT_FALSE(cell(never->first)->isTouchEnabled());
  EXPECT_EQ(stateOf(kOwnedPet), kHandbookUsable);
  EXPECT_TRUE(cell(kOwnedPet)->isTouchEnabled());
}

TEST_F(Handbook, EveryNameOfTheBookHasTheSizeThatItsLongestNameNeeds) {
  start(veteran());
  openHandbook();
  // Rows sized apart stood in two fonts on one page: the "???" of a row without a long name larger than the names above.
  std::set<float> sizes;
  // Cells hold pictures as well as labels; the cast picks out the labels. Equal sizes collapse in
  // the set, so one element at the end means one size for all the names.
  for (const CCPetMapCellImage* cell : all<CCPetMapCellImage>()) {
    for (const engine::RefPtr<engine::Node>& child : cell->getChildren()) {
      const auto* name = dynamic_cast<const engine::Label*>(child.get());
      if (!name) continue;
      EXPECT_FALSE(name->overflowsBox()) << name->getStringValue();
      sizes.insert(name->getFontSize());
    }
  }
  // Fatal because an empty set would leave nothing for begin to point at.
  ASSERT_EQ(sizes.size(), 1U);
  EXPECT_LT(*sizes.begin(), 22) << "the longest name needs less than the full size";
}

TEST_F(Handbook, TheTotalsPicturesStandClearBelowThePages) {
  start(veteran());
  openHandbook();
  // The nodes have different parents, so their local bounds compare only after conversion to world
  // coordinates.
  const auto box = [](const engine::Node* node) { return node->toWorld().apply(node->localBounds()); };
  engine::Widget* body = widget("Image_bg_0");
  const engine::Rect pages = box(widget("PagetView_3"));
  std::vector<engine::Rect> pictures;
  std::optional<engine::Rect> inset;  // the sunken ground under the pages
  for (const engine::RefPtr<engine::Node>& child : body->getChildren()) {
    if (!dynamic_cast<const engine::ImageView*>(child.get())) continue;
    const engine::Rect each = box(child.get());
    // The ground is recognised by position instead of name: it is the picture that holds the
    // pages' centre. Y grows upwards, so a picture lies below the pages when its top is under
    // their bottom edge.
    if (each.contains(pages.center()))
      inset = each;
    else if (each.maxY() < pages.minY())
      pictures.push_back(each);
  }
  // The gap below runs from the ground's bottom edge down to a picture's top: a bottom at 100 and
  // a top at 94 give 6, which just passes.
  ASSERT_TRUE(inset);
  ASSERT_EQ(pictures.size(), 2U) << "the book and the star";
  // A picture that touches the rim of the ground seems to sit on it.
  for (const engine::Rect& picture : pictures) EXPECT_GE(inset->minY() - picture.maxY(), 6) << picture.minX();
}

TEST_F(Handbook, TheEntriesOfAPageStandClearInsideTheGroundUnderThePages) {
  start(veteran());
  openHandbook();
  const auto box = [](const engine::Node* node) { return node->toWorld().apply(node->localBounds()); };
  const engine::Rect pages = box(widget("PagetView_3"));
  std::optional<engine::Rect> inset;
  for (const engine::RefPtr<engine::Node>& child : widget("Image_bg_0")->getChildren()) {
    if (dynamic_cast<const engine::ImageView*>(child.get()) && box(child.get()).contains(pages.center()))
      inset = box(child.get());
  }
  ASSERT_TRUE(inset);
  // A portrait that touches the rim of the ground, or a row that hugs one side, seems cut by it.
  engine::Rect grid = box(cell(kOwnedPet));
  // The union starts from a real cell, since an empty rectangle could drag the origin into the
  // grid. That cell's pet must therefore be on page 1.
  for (const CCPetMapCellImage* each : all<CCPetMapCellImage>()) {
    // Cells of other pages would stretch the grid past the page in view.
    if (book().getPage(each->petId()) != 1) continue;
    grid = grid.unionWith(box(each));
    // A portrait or label can reach beyond its cell's own bounds, so the children are measured
    // too.
    for (const engine::RefPtr<engine::Node>& part : each->getChildren()) grid = grid.unionWith(box(part.get()));
  }
  EXPECT_GE(grid.minX() - inset->minX(), 6);
  EXPECT_GE(inset->maxX() - grid.maxX(), 6);
  EXPECT_GE(grid.minY() - inset->minY(), 6);
  EXPECT_GE(inset->maxY() - grid.maxY(), 6);
  // Side margins of 20 and 23 pass, 20 and 25 do not.
  EXPECT_NEAR(grid.minX() - inset->minX(), inset->maxX() - grid.maxX(), 4) << "the columns stand in the middle";
}

TEST_F(Handbook, AnEntrysFigureAndStarsStandInsideTheGroundOfItsDetails) {
  start(veteran());
  openHandbook();
  tap(kOwnedPet);
  advance(0.4);
  ASSERT_TRUE(isOpen<PetDetailLayer>());
  const auto box = [](const engine::Node* node) { return node->toWorld().apply(node->localBounds()); };
  engine::Widget* panel = widget("Panel_type_2");
  const std::vector<engine::Armature*> figures = all<engine::Armature>(panel);
  const std::vector<Stars*> stars = all<Stars>(panel);
  // Exactly one figure and one row of stars, so that front below surely means the entry's own.
  ASSERT_EQ(figures.size(), 1U);
  ASSERT_EQ(stars.size(), 1U);
  const engine::Rect figure = box(figures.front());
  std::optional<engine::Rect> ground;
  for (const engine::RefPtr<engine::Node>& child : panel->getChildren()) {
    // Picks the picture behind the figure's centre; if several hold that point, the last child
    // wins.
    if (dynamic_cast<const engine::ImageView*>(child.get()) && box(child.get()).contains(figure.center()))
      ground = box(child.get());
  }
  ASSERT_TRUE(ground);
  // A figure whose feet or stars touch the rim of its ground seems to stand on the frame.
  for (const engine::Rect& part : {figure, box(stars.front())}) {
    EXPECT_GE(part.minY() - ground->minY(), 6);
    EXPECT_GE(ground->maxY() - part.maxY(), 6);
    EXPECT_GE(part.minX() - ground->minX(), 6);
    EXPECT_GE(ground->maxX() - part.maxX(), 6);
  }
}

TEST_F(Handbook, AnEntryIsActivatedWithItsItemAndAnotherWithDiamonds) {
  start(veteran().withItem(kFieldNotes, 7));
  // Taken before the item is used, to show that paying with notes leaves the diamonds alone and to
  // serve as the base for the second payment.
  const int diamonds = profile().nRMBCoin;
  openHandbook();
  openActivation(kOwnedPet);
  EXPECT_TRUE(widget("Label_notActivated"));
  EXPECT_FALSE(widget("Label_activated"));
  shot("handbook-activation");
  tap("Button_daojv");
  ASSERT_TRUE(advanceUntil([&] { return !isWaiting(); }));
  EXPECT_FALSE(isOpen<CCActivationPetLayer>());
  EXPECT_EQ(stateOf(kOwnedPet), kHandbookActivated);
  EXPECT_EQ(CGlobalPropInfo::GetInstance()->propNum(kFieldNotes), 7 - price("hand_book_prop"));
  EXPECT_EQ(profile().nRMBCoin, diamonds);
  // The open entry says so at once, and offers the recall in place of the activation.
  EXPECT_TRUE(widget("Label_activated"));
  EXPECT_FALSE(widget("Label_notActivated"));
  EXPECT_TRUE(canTap("Button_zhaohui"));
  shot("handbook-activated");
  // The details must close before another entry of the page can be tapped.
  tap("Button_close");
  advance(0.4);

  // Another pet of the team, on the same page.
  int other = 0;
  // The loop runs on after a match, so the last fitting pet is taken. The pet activated above is
  // no longer kHandbookUsable and cannot be picked again. Page 1 is required because
  // openActivation taps without turning pages.
  for (const auto& [petId, entry] : CCGlobalPetMap::GetInstance()->getPetMap()) {
    if (entry.Enum_PA == kHandbookUsable && book().getPage(petId) == 1) other = petId;
  }
  ASSERT_NE(other, 0);
  openActivation(other);
  tap("Button_zhuanshi");
  ASSERT_TRUE(advanceUntil([&] { return !isWaiting(); }));
  EXPECT_EQ(stateOf(other), kHandbookActivated);
  EXPECT_EQ(profile().nRMBCoin, diamonds - price("hand_book_diamond"));
  expectFreshLoginAgrees();
}

TEST_F(Handbook, AnActivationThatCannotBePaidSendsNothing) {
  start(veteran().withItem(kFieldNotes, 0).withDiamonds(10));
  openHandbook();
  openActivation(kOwnedPet);
  // Cleared once for both attempts, so the check further down covers the item and the diamonds
  // together.
  forgetSent();
  tap("Button_daojv");
  EXPECT_EQ(dialogText(), lang("Prop_insufficient"));
  EXPECT_FALSE(isOpen<CCActivationPetLayer>()) << "any tap closes it";
  confirm();
  // The refusal closed the activation but left the details open, so their button opens it again
  // for the second way to pay.
  tap("Button_qianghua_0");
  advance(0.4);
  tap("Button_zhuanshi");
  EXPECT_TRUE(isOpen<VIPAndDiamondAlert>());
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CActiveHandBookPet)));

  // Below the handbook's level the pop-up does not open.
  window<VIPAndDiamondAlert>()->removeFromParent();
  // Set straight in the client's profile while the details are still open, so the same button now
  // meets the level check.
  profile().nLevel = 31;
  tap("Button_qianghua_0");
  EXPECT_EQ(dialogText(), lang("Open_PetMap"));
}

/// A boar that the player once had, activated in the book, and whose family has left him since.
PlayerSetup withLostBoar(PlayerSetup setup) {
  // Only the book entry is added, not a pet, which is what makes the boar lost. Its star of 3 is
  // where the recall's choice starts.
  return setup.with([](sandbox::Player& player) {
    pro_handbook::HandBookData& entry = *player.mutable_handbook()->add_hand_book_data();
    entry.set_pet_id(kLostBoar);
    entry.set_can_use(1);
    entry.set_activated(1);
    entry.set_star(3);
  });
}

TEST_F(Handbook, ALostPetIsRecalledAtAChosenStar) {
  start(withLostBoar(veteran().with([](sandbox::Player& player) { player.mutable_info()->set_pet_coin(1000); })));
  openHandbook();
  tap(kLostBoar);
  advance(0.4);
  tap("Button_zhaohui");
  ASSERT_TRUE(isOpen<CCPetReCallLayer>());
  advance(0.4);
  shot("handbook-recall");
  auto& recall = *window<CCPetReCallLayer>();
  EXPECT_EQ(recall.selectedStar(), 3);
  // The entry reached 3 stars, so a fourth is not offered.
  EXPECT_FALSE(isShown(widget("Image_pet4")));

  tap("Image_pet2");
  // The expected cost follows the chosen star: star 2 gives a strive value, and the price rules
  // turn that into coins and diamonds. Paying takes the coins, as the check of nBlackCoin shows.
  const int strive = PetManager::getInstence()->getStrive(2);
  const int price = recallPetCoins(strive, kFullRecallPrice);
  EXPECT_EQ(textOf("Label_xiaohaojinglingbi"), std::to_string(price));
  EXPECT_EQ(textOf("Label_xiaohaozuanshi"), std::to_string(recallDiamonds(strive, kFullRecallPrice)));
  tap("Button_zhaohui");
  ASSERT_TRUE(advanceUntil([&] { return isOpen<RewardAlert>() && !isWaiting(); }));
  EXPECT_EQ(profile().nBlackCoin, 1000 - price);
  EXPECT_TRUE(
      std::ranges::any_of(PetManager::getInstence()->my_pets, [](const auto& pet) { return pet.second.config_id == kLostBoar; }));
  expectFreshLoginAgrees();
}

TEST_F(Handbook, AScriptOpensTheRecallAtTheStarItNames) {
  start(withLostBoar(veteran()));
  // The script names star 2 while the entry holds 3, so the result shows that the argument wins
  // over the book.
  ASSERT_TRUE(LuaLayer::getInstence()->scripts().executeString("CCPetReCallLayer:show(" + std::to_string(kLostBoar) +
                                                               ", 2, 500, 50, 50)"));
  ASSERT_TRUE(isOpen<CCPetReCallLayer>());
  EXPECT_EQ(window<CCPetReCallLayer>()->selectedStar(), 2);
}

TEST_F(Handbook, ARecallThatCannotBePaidSendsNothing) {
  start(withLostBoar(veteran().withDiamonds(0).with([](sandbox::Player& player) { player.mutable_info()->set_pet_coin(0); })));
  // The recall is opened directly, without the handbook's window, so the wait for the book's data
  // must be made here.
  awaitBook();
  CCPetReCallLayer::showForEntry(kLostBoar);
  advance(0.4);
  forgetSent();
  tap("Button_zhaohui");
  EXPECT_EQ(dialogText(), lang("NO_BlackCoin"));
  confirm();
  // Coins are the payment at first, hence the first refusal. This box switches to diamonds, and
  // the same button then names the other shortage.
  tap("CheckBox_zuanshi");
  tap("Button_zhaohui");
  EXPECT_EQ(dialogText(), lang("no_RMBCoin"));
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CPetReCall)));
}

// The prices at a few discounts, truncated.
static_assert(recallPetCoins(0, 10) == 200 && recallDiamonds(0, 10) == 125);
// Three tenths of 125 is 37.5, so 37 shows that the fraction is dropped; rounding would give 38.
// The coins come out even: 200 * 3 / 10 = 60.
static_assert(recallPetCoins(0, 3) == 60 && recallDiamonds(0, 3) == 37);
// The first argument raises the full price: 256 is eight tenths of 320 and 160 of 200, against 200
// and 125 at zero.
static_assert(recallPetCoins(3, 8) == 256 && recallDiamonds(3, 8) == 160);

}  // namespace
