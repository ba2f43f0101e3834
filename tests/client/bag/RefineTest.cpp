/*
 * Drives the forge window with simulated taps and checks what refining and levelling up a piece of
 * equipment cost, send and change. A test builds a player, starts the game, opens the forge and a
 * tab, selects a piece by its id, taps the button and then runs a few frames so that the test
 * server's reply takes effect. The order matters: list cells appear one a frame, so a piece can be
 * tapped after its cells have been awaited. The fixtures build on one another: the base one holds
 * the steps in the forge, and two more add the windows beneath it and the level-up tab. The server
 * can be told to delay, refuse or ignore a request, which gives the tests their late, failed and
 * hand-made replies.
 */
#include "bag/BagLayer.h"
#include "bag/EquipChooseLayer.h"
#include "bag/EquipInfo.h"
#include "bag/EquipLevelUpLayer.h"
#include "bag/EquipPurifyScucessLayer.h"
#include "bag/EquipStrengthLayer.h"
#include "data/Config.h"
#include "data/EquipCFGManager.h"
#include "data/EquipRules.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Widgets.h"
#include "net/msg/equip.pb.h"
#include "net/msg/pet.pb.h"
#include "net/msg/prop.pb.h"
#include "tests/harness/SampleItems.h"
#include "tests/harness/game/GameTest.h"
#include "tests/harness/game/Holdings.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "ui/cells/EquipCells.h"
#include "ui/cells/PetCells.h"
#include "ui/cells/PropCells.h"

using namespace engine;
using namespace testing;

namespace {

// Grade 5 of element 1: the only grade that refines. Its part 3 has a main attribute that is none of the three totals.
constexpr int kRefinable = 20511;
constexpr int kFirstGradeSandals = 20113;
// What a level-up of the sandals consumes besides gold. The shortage test gives one fewer than the
// row asks for, 1 instead of 2.
constexpr int kSmithsHammer = 30105;
// The level-up row of grade 1: a hundred times its price of 80 in gold, and two hammers.
constexpr int kSandalsGold = 8'000;
constexpr int kSandalsHammers = 2;
constexpr int kRefineLevel = 80;
// Far above the price of a single early step, so gold is not what stops a test that is about
// something else. After the step from level 3 the balance is 60'000'000 - 4'000'000 = 56'000'000.
constexpr int kRich = 60'000'000;
constexpr int kDust = 1'000;
// Game time to let pass after a window opens or closes, before a screenshot or before the next
// button is tapped.
constexpr double kSettleSeconds = 0.4;

/// The pieces that a test adds to the veteran, by their config and refine level, worn or free.
struct Piece {
  int configId;
  int refineLevel = 0;
  // -1 means unworn. A seat number such as 0 means worn, and a worn copy does not count as a
  // spare.
  int grid = -1;
};

// Gives the new pieces ids that follow the player's last one, in the order of the list, and moves
// the last id along. Tests rely on this: the first spare listed has the lowest id, and an added
// piece has a higher id than what the player already had. The lambda keeps its own copy of the
// list, because it outlives this call.
PlayerSetup withPieces(PlayerSetup setup, std::vector<Piece> pieces) {
  return setup.with([pieces](sandbox::Player& player) {
    for (const Piece& piece : pieces) {
      player.set_last_id(player.last_id() + 1);
      pro_equip::EquipInfo& equip = *player.add_equips();
      equip.set_equip_id(player.last_id());
      equip.set_config_id(piece.configId);
      equip.set_refine_level(piece.refineLevel);
      equip.set_grid(piece.grid);
    }
  });
}

/// A refiner: at the refine tab's opening level, rich, with dust and a piece of each of `pieces`.
PlayerSetup refiner(std::vector<Piece> pieces, int gold = kRich, int dust = kDust) {
  return withPieces(veteran().withLevel(kRefineLevel).withGold(gold).withItem(kPurifyMaterialId, dust), std::move(pieces));
}

class Refining : public GameTest {
protected:
  CGlobalEquipInfo& equipment() { return *CGlobalEquipInfo::GetInstance(); }
  // Looks the window up at each call instead of keeping a pointer, since a test may start the game
  // several times and each start has its own forge.
  EquipStrengthLayer* forge() const { return window<EquipStrengthLayer>(); }

  // A failed assertion in here ends this helper but not the test that called it, so the lines
  // after the call still run.
  void openForge() {
    tapBuilding("Panel_zbqh");
    ASSERT_TRUE(isOpen<EquipStrengthLayer>());
    awaitCells();
  }
  /// Every list has its cells, one a frame.
  void awaitCells() { frame(static_cast<int>(forge()->listOf(EquipStrengthLayer::kEnhance).size()) + 2); }
  void openTab(const char* box) {
    // The box is searched for under the panel of the tab that is open now, not of the one being
    // opened. The frame after the tap lets the switch take place before the caller touches the new
    // panel.
    tap(box, forge()->panelRoot(static_cast<EquipStrengthLayer::Tab>(forge()->currentTab())));
    frame();
  }
  Widget* panel(EquipStrengthLayer::Tab tab) const { return forge()->panelRoot(tab); }

  /// The ids of the pieces of a kind, in id order, that the test added at that refine level.
  std::vector<int> idsOf(int configId, int refineLevel, int grid = -1) {
    std::vector<int> ids;
    // All three values must match exactly. With the default grid a worn copy is left out, so a
    // worn and an unworn piece at level 0 give one id, not two.
    for (const auto& [id, equip] : equipment().tagEquip)
      if (equip.nConfigId == configId && equip.nRefineLevel == refineLevel && equip.nGrid == grid) ids.push_back(id);
    return ids;
  }

  /// Drags the tab's list until the piece's cell can be tapped, and taps it.
  void tapPiece(EquipStrengthLayer::Tab tab, int equipId) {
    ScrollView* list = forge()->scrollView(tab);
    EquipStrengthCell* cell = nullptr;
    // Needs the cells to exist already, so call awaitCells() after opening the forge or after a
    // change that refills the lists. A cell without data is skipped.
    for (EquipStrengthCell* each : all<EquipStrengthCell>(list))
      if (each->getData() && each->getData()->nEquipId == equipId) cell = each;
    ASSERT_NE(cell, nullptr);
    // The limit of 30 drags keeps a cell that cannot be reached from hanging the test. In that
    // case the tap misses and the check of the selected id below reports it.
    for (int drags = 0; drags < 30 && !canTap(cell); ++drags) drag(list->getName(), {-200, 0});
    tap(cell);
    ASSERT_EQ(forge()->selectedId(tab), equipId);
  }

  std::string purifyText(const char* name) const { return textOf(name, panel(EquipStrengthLayer::kPurify)); }
  void tapRefine() { tap("Button_shengji", panel(EquipStrengthLayer::kPurify)); }
  // Tells whether the button reacts to a tap, not whether the step is affordable: before the first
  // tap it is live even for a player who is short of something.
  bool canRefine() const { return canTap("Button_shengji", panel(EquipStrengthLayer::kPurify)); }
};

TEST_F(Refining, AStepShowsItsPriceAndAFifthEatsTheFirstSpareAndAwakens) {
  // One piece to refine at level 3 and four other copies, of which two can be eaten. The copy at
  // level 1 is already refined and the last one is worn, so the panel must count 2 spares and not
  // 4.
  start(refiner({{kRefinable, 3}, {kRefinable}, {kRefinable}, {kRefinable, 1}, {kRefinable, 0, 0}}));
  const int piece = idsOf(kRefinable, 3).front();
  const std::vector<int> spares = idsOf(kRefinable, 0);
  openForge();
  openTab("CheckBox_jinglian");
  tapPiece(EquipStrengthLayer::kPurify, piece);
  EXPECT_EQ(purifyText("Label_lv1_0_0"), "3");
  EXPECT_EQ(purifyText("Label_lv2_0_0"), "4");
  EXPECT_EQ(purifyText("Label_price_0_0_2"), "4000000");
  EXPECT_EQ(purifyText("Label_price_0_0"), "80");
  EXPECT_EQ(purifyText("Label_LV_0"), "2");
  // The step from 3 to 4 eats no spare, so the label for that price stays hidden. It is read
  // further down, once the piece stands at level 4.
  EXPECT_FALSE(isShown(widget("Label_price_0_0_1", panel(EquipStrengthLayer::kPurify))));
  shot("forge-refine");

  // A plain step: no spares, no pop-up.
  forgetSent();
  // The spares go to the server as ids in the request, so an empty list there proves that a plain
  // step offers none.
  tapRefine();
  ASSERT_THAT(sent(), Contains(game_cmd::CEquipRefine));
  EXPECT_THAT(lastSent<pro_equip::CEquipRefine>(game_cmd::CEquipRefine)->other_equip_id(), IsEmpty());
  frame(2);
  EXPECT_EQ(equipment().findEquip(piece)->nRefineLevel, 4);
  // The client's own gold and dust must fall by exactly the prices that the labels showed:
  // 4'000'000 gold, and 1'000 - 80 = 920 dust left.
  EXPECT_EQ(profile().nGameCoin, kRich - 4'000'000);
  EXPECT_EQ(CGlobalPropInfo::GetInstance()->propNum(kPurifyMaterialId), kDust - 80);
  EXPECT_FALSE(isOpen<EquipPurifyScucessLayer>());

  // The fifth step needs one spare, and of the two unworn copies at level 0 it takes the first in the list.
  EXPECT_EQ(purifyText("Label_price_0_0_1"), "1");
  EXPECT_EQ(purifyText("Label_price_1_3"), "2");
  shot("forge-refine-spares");
  tapRefine();
  EXPECT_THAT(lastSent<pro_equip::CEquipRefine>(game_cmd::CEquipRefine)->other_equip_id(), ElementsAre(spares.front()));
  frame(2);
  EXPECT_EQ(equipment().findEquip(piece)->nRefineLevel, 5);
  // The eaten copy must be gone from the client's equipment while the second one stays, which
  // shows that one spare was taken and not the whole list.
  EXPECT_EQ(equipment().findEquip(spares.front()), nullptr);
  EXPECT_NE(equipment().findEquip(spares.back()), nullptr);
  ASSERT_TRUE(isOpen<EquipPurifyScucessLayer>());
  advance(kSettleSeconds);
  EXPECT_THAT(textOf("Label_45_0_0"), StartsWith(lang("equip_purify_before")));
  EXPECT_THAT(textOf("Label_45_0"), StartsWith(lang("equip_purify_after")));
  // The two labels differ by more than their prefixes if the stage changed something, but this
  // check also passes on the prefixes alone, so the two checks above pin those.
  EXPECT_NE(textOf("Label_45_0_0"), textOf("Label_45_0"));
  shot("forge-refine-awakened");

  // Once the lists are refilled the refined piece is selected again, and closing shows what the stage gave, gold first.
  awaitCells();
  EXPECT_EQ(forge()->selectedId(EquipStrengthLayer::kPurify), piece);
  tapAt(centerOf(widget("Image_2")));  // A touch anywhere closes it.
  EXPECT_FALSE(isOpen<EquipPurifyScucessLayer>());
  ASSERT_TRUE(isOpen<RewardAlert>());
  advance(kSettleSeconds);
  shot("forge-refine-gains");
  expectFreshLoginAgrees();
}

TEST_F(Refining, EachShortageIsRefusedInTurnAndLeavesTheButtonDead) {
  // Each row lacks one thing and has plenty of the others, so the message can come from that
  // shortage alone. The step from level 2 costs 3'000'000 gold and 60 dust, hence 2'999'999 and
  // 59. The last row stands before a fifth step, where the level 1 copy and the worn one must both
  // be passed over.
  const struct {
    const char* name;
    PlayerSetup player;
    int level;
    const char* message;
  } cases[] = {
      {"gold short by one", refiner({{kRefinable, 2}}, 3'000'000 - 1), 2, "not_enough_gold"},
      {"dust short by one", refiner({{kRefinable, 2}}, kRich, 59), 2, "Prop_insufficient"},
      {"a worn and a refined copy are no spares", refiner({{kRefinable, 4}, {kRefinable, 1}, {kRefinable, 0, 0}}), 4,
       "Prop_insufficient"},
  };
  for (const auto& [name, player, level, message] : cases) {
    SCOPED_TRACE(name);
    // A new start for each row, so that neither the dead button nor the dialog of the row before
    // carries over.
    start(player);
    openForge();
    openTab("CheckBox_jinglian");
    tapPiece(EquipStrengthLayer::kPurify, idsOf(kRefinable, level).front());
    forgetSent();
    tapRefine();
    EXPECT_EQ(dialogText(), lang(message));
    // The refusal comes from the client: the request must not reach the server at all.
    EXPECT_THAT(sent(), Not(Contains(game_cmd::CEquipRefine)));
    confirm();
    // Checked after the dialog is closed, because an open dialog would itself keep the button from
    // being tapped.
    EXPECT_FALSE(canRefine());
  }
  shot("forge-refine-refused");
}

TEST_F(Refining, GoldThatMatchesThePriceIsEnough) {
  // The other side of the limit that the shortage test checks: 2'999'999 is refused, 3'000'000
  // passes and leaves exactly 0.
  start(refiner({{kRefinable, 2}}, 3'000'000));
  openForge();
  openTab("CheckBox_jinglian");
  tapPiece(EquipStrengthLayer::kPurify, idsOf(kRefinable, 2).front());
  tapRefine();
  frame(2);
  EXPECT_EQ(profile().nGameCoin, 0);
  expectFreshLoginAgrees();
}

/// A tap greys the refine button at once, and no screen on the way there draws its sheet in greys: the tab has the loader
/// ready them, so that the frame of the tap decodes nothing.
TEST_F(Refining, TheGreysOfTheRefineButtonAreReadiedBeforeATapGreysIt) {
  start(refiner({{kRefinable, 3}}));
  openForge();
  openTab("CheckBox_jinglian");
  tapPiece(EquipStrengthLayer::kPurify, idsOf(kRefinable, 3).front());
  // The button must still be live here. Had it been greyed already, drawing it could have decoded
  // the greys and the check below would prove nothing.
  ASSERT_TRUE(canRefine());
  auto* button = dynamic_cast<Button*>(widget("Button_shengji", panel(EquipStrengthLayer::kPurify)));
  ASSERT_NE(button, nullptr);
  // Waits for the loader's pending work, so that the result does not depend on how fast it runs.
  Texture::awaitPrepared();
  EXPECT_TRUE(Picture::load(button->getTexturePath()).texture->isDecoded(true));
}

TEST_F(Refining, TheLastStepLeavesTheListAndIsNotSelectedAgain) {
  // One step below the top level, with the five spares that this step eats and gold for exactly
  // one step. A wrong count of spares or a wrong price would therefore show at once.
  start(refiner({{kRefinable, 24}, {kRefinable}, {kRefinable}, {kRefinable}, {kRefinable}, {kRefinable}},
                static_cast<int>(purifyGoldPrice(24))));
  const int piece = idsOf(kRefinable, 24).front();
  openForge();
  openTab("CheckBox_jinglian");
  tapPiece(EquipStrengthLayer::kPurify, piece);
  EXPECT_EQ(purifyText("Label_price_0_0"), "500");
  tapRefine();
  EXPECT_THAT(lastSent<pro_equip::CEquipRefine>(game_cmd::CEquipRefine)->other_equip_id(), SizeIs(5));
  frame(2);
  EXPECT_EQ(equipment().findEquip(piece)->nRefineLevel, kPurifyMaxLevel);
  // The five copies are used up, so no unworn one at level 0 is left.
  EXPECT_TRUE(idsOf(kRefinable, 0).empty());
  ASSERT_TRUE(isOpen<EquipPurifyScucessLayer>());
  awaitCells();
  EXPECT_THAT(forge()->listOf(EquipStrengthLayer::kPurify), Not(Contains(piece)));
  // After an ordinary step the refined piece is selected again. A piece at the top level has left
  // this list, so selecting it again would point at something the list does not show.
  EXPECT_NE(forge()->selectedId(EquipStrengthLayer::kPurify), piece);
  expectFreshLoginAgrees();
}

TEST_F(Refining, AReplyBelongsToThePieceItWasAskedForAndAFailureChangesNothing) {
  // Different levels tell the two pieces apart: a reply applied to the wrong one would turn 7 into
  // 8 instead of 2 into 3.
  start(refiner({{kRefinable, 2}, {kRefinable, 7}}));
  const int asked = idsOf(kRefinable, 2).front();
  const int other = idsOf(kRefinable, 7).front();
  openForge();
  openTab("CheckBox_jinglian");
  tapPiece(EquipStrengthLayer::kPurify, asked);

  // The selection changes while the reply is on its way.
  server().delay();
  tapRefine();
  // Selects directly instead of tapping a cell, since dragging the list would take time in which
  // the reply is meant to be still outstanding.
  forge()->select(EquipStrengthLayer::kPurify, other);
  server().behave();
  frame(3);
  EXPECT_EQ(equipment().findEquip(asked)->nRefineLevel, 3);
  EXPECT_EQ(equipment().findEquip(other)->nRefineLevel, 7);

  server().refuse(game_cmd::CEquipRefine, err_msg::FAILUE);
  tapPiece(EquipStrengthLayer::kPurify, other);
  // Read after the first step has been paid for, so that the comparison below covers the refused
  // step alone.
  const int gold = profile().nGameCoin;
  tapRefine();
  frame(2);
  EXPECT_EQ(dialogText(), lang("equip_refine_failed"));
  EXPECT_EQ(equipment().findEquip(other)->nRefineLevel, 7);
  EXPECT_EQ(profile().nGameCoin, gold);
  confirm();
  server().behave();
  expectFreshLoginAgrees();
}

TEST_F(Refining, TheOtherTabsLetGoOfTheSparesThatAStepEats) {
  start(refiner({{kRefinable, 4}, {kRefinable}}));
  const int piece = idsOf(kRefinable, 4).front();
  const int spare = idsOf(kRefinable, 0).front();
  openForge();
  // Selects the spare on the enhance tab first. That tab then holds the id of a piece which a step
  // on another tab removes.
  tapPiece(EquipStrengthLayer::kEnhance, spare);
  openTab("CheckBox_jinglian");
  tapPiece(EquipStrengthLayer::kPurify, piece);
  tapRefine();
  frame(2);
  ASSERT_EQ(equipment().findEquip(spare), nullptr);
  // Checked before the lists have refilled: the old id must be dropped at once, not when the new
  // cells appear. Once they have, the other tabs must have a piece selected again.
  EXPECT_NE(forge()->selectedId(EquipStrengthLayer::kEnhance), spare);
  awaitCells();
  EXPECT_NE(forge()->selected(EquipStrengthLayer::kEnhance), nullptr);
  EXPECT_NE(forge()->selected(EquipStrengthLayer::kFumo), nullptr);
}

// The windows that opened the forge stay open beneath it, listing the spares that a fifth step eats.
class RefiningBeneath : public Refining {
protected:
  /// The refined piece is worn in the first seat, so that the team screen shows its slot.
  void startRefiner() { start(refiner({{kRefinable, 4, 0}, {kRefinable}, {kRefinable}})); }
  // Finds the piece by its level, so it works before the step and not after it: at level 5 nothing
  // matches, and front() of an empty vector is undefined. Store the id first, as refineAndLeave()
  // does.
  int piece() { return idsOf(kRefinable, 4, 0).front(); }
  // Changes its meaning once the step is done, because the front of the list is then the spare
  // that was kept. Tests store this id before they refine.
  int eaten() { return idsOf(kRefinable, 0).front(); }
  template <class Cell>
  Cell* cellIn(Node* window, int equipId) {
    for (Cell* cell : all<Cell>(window))
      if (cell->getData() && cell->getData()->nEquipId == equipId) return cell;
    // Null means that the window shows no such piece, which is how the tests check that an eaten
    // spare has gone.
    return nullptr;
  }

  /// From the forge that its opener chose the piece for: its fifth step, the pop-ups that follow, and out of the forge.
  void refineAndLeave() {
    ASSERT_TRUE(isOpen<EquipStrengthLayer>());
    awaitCells();
    const int refined = piece();
    openTab("CheckBox_jinglian");
    // The piece was chosen in the window beneath, and the forge must have carried that choice over
    // to this tab.
    ASSERT_EQ(forge()->selectedId(EquipStrengthLayer::kPurify), refined);
    tapRefine();
    frame(2);
    ASSERT_EQ(equipment().findEquip(refined)->nRefineLevel, 5);
    awaitCells();
    // The windows close from the top down: the result of the stage, the rewards that it opens,
    // then the forge. Each one covers the next, so the order cannot change.
    tapAt(centerOf(widget("Image_2", window<EquipPurifyScucessLayer>())));
    tap("Button_close", window<RewardAlert>());
    advance(kSettleSeconds);
    tap("Button_close", panel(EquipStrengthLayer::kPurify));
    ASSERT_FALSE(isOpen<EquipStrengthLayer>());
  }
};

TEST_F(RefiningBeneath, ThePickerDropsTheEatenSpareAndWearsTheOneLeft) {
  startRefiner();
  const int refined = piece();
  const int eatenId = eaten();
  const int kept = idsOf(kRefinable, 0).back();
  tap("Button_FastOpen");
  advance(1);
  tap("Button_team");
  constexpr int kPartOneSlot = 536;
  tap(kPartOneSlot);
  frame(10);
  auto* picker = window<EquipChooseLayer>();
  ASSERT_TRUE(picker);
  // Searches again at each call, since the cells may be rebuilt while the forge is open and a
  // stored pointer could then be stale.
  const auto cellOf = [&](int equipId) { return cellIn<EquipTempCell>(picker, equipId); };
  ASSERT_EQ(picker->selectedEquip(), equipment().findEquip(refined));
  // Counted before the step. One spare is eaten, so the picker must end with one cell fewer.
  const int cells = picker->cellCount();
  tap("Button_qianghua", picker);
  refineAndLeave();

  ASSERT_TRUE(isShown(picker));
  EXPECT_EQ(picker->cellCount(), cells - 1);
  EXPECT_EQ(cellOf(eatenId), nullptr);
  for (EquipTempCell* cell : all<EquipTempCell>(picker)) EXPECT_NE(cell->getData(), nullptr) << "a cell of a piece that is gone";
  EXPECT_EQ(picker->selectedEquip(), equipment().findEquip(refined)) << "the refined piece stays selected";
  shot("team-picker-after-refine");
  ASSERT_NE(cellOf(kept), nullptr);
  forgetSent();
  // Tapping another piece in the picker wears it, so this shows that the remaining cell still
  // leads to a live piece and sends the right id.
  tap(cellOf(kept));
  frame(3);
  EXPECT_EQ(lastSent<pro_equip::CUseEquip>(game_cmd::CUseEquip)->equip_id(), kept);
  EXPECT_EQ(picker->selectedEquip(), equipment().findEquip(kept));
  expectFreshLoginAgrees();
}

TEST_F(RefiningBeneath, TheInventoryAndTheDetailLetGoOfTheEatenSpare) {
  startRefiner();
  const int refined = piece();
  const int eatenId = eaten();
  tap("Button_FastOpen");
  advance(1);
  tap("Button_Arm");
  frame(static_cast<int>(equipment().tagEquip.size()) + 2);
  auto* bag = window<BagLayer>();
  ASSERT_TRUE(bag);
  const auto cellOf = [&](int equipId) { return cellIn<EquipBagCell>(bag, equipId); };
  // Kept as a number because the container itself shrinks by one when the spare is eaten.
  const std::size_t pieces = equipment().tagEquip.size();
  ASSERT_EQ(all<EquipBagCell>(bag).size(), pieces);
  EquipBagCell* cell = cellOf(refined);
  ASSERT_TRUE(cell);
  for (int drags = 0; drags < 20 && !canTap(cell); ++drags) drag("ScrollView_bag", {-200, 0});
  tap(cell);
  ASSERT_TRUE(isOpen<EquipInfo>());
  tap("Button_qianghua", window<EquipInfo>());
  refineAndLeave();

  frame(static_cast<int>(pieces) + 2);
  EXPECT_EQ(all<EquipBagCell>(bag).size(), pieces - 1);
  EXPECT_EQ(cellOf(eatenId), nullptr);
  for (EquipBagCell* each : all<EquipBagCell>(bag)) EXPECT_NE(each->getData(), nullptr) << "a cell of a piece that is gone";
  expectFreshLoginAgrees();
}

/// The player's money, items and every piece's enhance level and enchant: what a reply's optional totals may set.
Holdings totals() {
  Holdings held;
  // Takes over the money and item entries alone. The rest of the holdings would bring in things
  // that a success may change without any total in the reply, such as the refine level.
  for (const auto& [name, value] : currentHoldings())
    if (name.starts_with("currency ") || name.starts_with("item ")) held[name] = value;
  for (const auto& [id, equip] : CGlobalEquipInfo::GetInstance()->tagEquip) {
    held["enhance of " + std::to_string(id)] = equip.nEnhanceLevel;
    held["enchant of " + std::to_string(id)] = equip.nSophi;
  }
  return held;
}

/// A success with every optional field left out.
template <class Reply>
std::string bareSuccess() {
  // Fields that are not set are missing from the bytes, yet reading a missing number gives its
  // default, normally 0. A client that copied a total without asking whether it is there would
  // wipe it, and this reply brings that out.
  Reply reply;
  reply.set_ret(0);
  return reply.SerializeAsString();
}

TEST_F(Refining, ASuccessThatLeavesATotalOutKeepsIt) {
  const auto forgeTab = [this](const char* box, EquipStrengthLayer::Tab tab, int configId, const char* button) {
    // Returns the steps for later. The arguments are captured by copy, because they are gone by
    // the time the case runs. A null box stays on the tab that the forge opens with, and a config
    // id of 0 keeps the piece that is already selected.
    return [=, this] {
      openForge();
      if (box) openTab(box);
      if (configId) tapPiece(tab, idsOf(configId, 0).front());
      tap(button, panel(tab));
    };
  };
  const auto sellFromBag = [this](const char* shortcut, auto isWanted) {
    return [=, this] {
      tap("Button_FastOpen");
      advance(1);
      tap(shortcut);
      frame(60);
      tap("Button_Sell");
      frame(60);
      Widget* cell = nullptr;
      // Takes the first cell that the predicate accepts, as one sold thing is enough to send the
      // request.
      for (Widget* each : all<Widget>(widget("ScrollView_sell")))
        if (!cell && isWanted(each)) cell = each;
      ASSERT_NE(cell, nullptr);
      for (int drags = 0; drags < 20 && !canTap(cell); ++drags) drag("ScrollView_sell", {-200, 0});
      tap(cell);
      tap("Button_sure");
      // Some sales ask for confirmation first. Without this the request would not go out and the
      // check for it would fail.
      if (!dialogText().empty()) confirm();
    };
  };
  const auto anyPet = [](Widget* cell) { return dynamic_cast<PetTempCell*>(cell) != nullptr; };
  const auto keepsake = [](Widget* cell) {
    const auto* item = dynamic_cast<PropBagCell*>(cell);
    return item && item->getData() && item->getData()->nPropId == kKeepsake;
  };
  const struct {
    const char* name;
    std::function<void()> ask;  // Opens the screen and taps what sends the request.
    game_cmd::GameCmd request;
    game_cmd::GameCmd replyCommand;
    std::string reply;
  } cases[] = {
      {"enhance", forgeTab(nullptr, EquipStrengthLayer::kEnhance, 0, "Button_xiangqing"), game_cmd::CEquipEnhance,
       game_cmd::SEquipEnhance, bareSuccess<pro_equip::SEquipEnhance>()},
      {"enchant", forgeTab("CheckBox_fumo", EquipStrengthLayer::kFumo, 0, "Button_fumo"), game_cmd::CEquipSophi,
       game_cmd::SEquipSophi, bareSuccess<pro_equip::SEquipSophi>()},
      {"refine", forgeTab("CheckBox_jinglian", EquipStrengthLayer::kPurify, kRefinable, "Button_shengji"), game_cmd::CEquipRefine,
       game_cmd::SEquipRefine, bareSuccess<pro_equip::SEquipRefine>()},
      {"level-up", forgeTab("CheckBox_shengji", EquipStrengthLayer::kLevelUp, kFirstGradeSandals, "Button_shengji"),
       game_cmd::CEquipLevelup, game_cmd::SEquipLevelup, bareSuccess<pro_equip::SEquipLevelup>()},
      {"pet sale", sellFromBag("Button_Pet", anyPet), game_cmd::CSalePet, game_cmd::SSalePet, bareSuccess<pro_pet::SSalePet>()},
      {"item sale", sellFromBag("Button_Item", keepsake), game_cmd::CSaleProp, game_cmd::SSaleProp,
       bareSuccess<pro_prop::SSaleProp>()},
  };
  // Gives the pet coins a value other than zero. A total that starts at 0 would look unchanged
  // even if the reply wiped it.
  const auto rich = [](sandbox::Player& player) { player.mutable_info()->set_pet_coin(kDust); };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    start(refiner({{kRefinable}, {kFirstGradeSandals}}).withItem(kSmithsHammer, kDust).withDiamonds(kDust).with(rich));
    // Must come before the request is sent: with the server silent, the bare reply pushed below is
    // the only answer the client gets.
    server().ignore(test.request);
    forgetSent();
    test.ask();
    ASSERT_THAT(sent(), Contains(test.request));
    // Taken after the request and before the reply, so a difference can come from the reply alone.
    const Holdings before = totals();
    server().push(test.replyCommand, test.reply);
    frame(3);
    EXPECT_EQ(differences(before, totals()), "");
    server().behave();
  }
}

class LevellingUp : public Refining {
protected:
  std::string levelUpText(const char* name) const { return textOf(name, panel(EquipStrengthLayer::kLevelUp)); }
  void tapLevelUp() { tap("Button_shengji", panel(EquipStrengthLayer::kLevelUp)); }
  // Dereferences the result of the lookup, so use it for a kind that has a level-up row.
  const EquipLevelUpConfig& rowOf(int configId) const { return *EquipCFGManager::getInstence()->getEquipLvUpConfig(configId); }
};

TEST_F(LevellingUp, ThePieceBecomesTheNextOfItsChainAndTheComparisonShowsBoth) {
  // Starts at refine level 3 rather than 0, so that losing the level on the way to the next kind
  // would be noticed.
  start(withPieces(veteran(), {{kFirstGradeSandals, 3}}));
  const int piece = idsOf(kFirstGradeSandals, 3).front();
  openForge();
  openTab("CheckBox_shengji");
  tapPiece(EquipStrengthLayer::kLevelUp, piece);
  const EquipLevelUpConfig row = rowOf(kFirstGradeSandals);
  EXPECT_EQ(levelUpText("Label_gold"), EquipCFGManager::getInstence()->getEquipConfig(kFirstGradeSandals)->name);
  EXPECT_EQ(levelUpText("Label_name1"), EquipCFGManager::getInstence()->getEquipConfig(row.next_config_id)->name);
  EXPECT_EQ(levelUpText("Label_price_0_0"), std::to_string(row.gold_coin));
  EXPECT_EQ(levelUpText("Label_price_0_0_1"), std::to_string(row.prop_number));
  shot("forge-level-up");

  // The next piece opens the comparison, without the celebration, and sends nothing.
  forgetSent();
  tap("Image_kuang4", panel(EquipStrengthLayer::kLevelUp));
  ASSERT_TRUE(isOpen<EquipLevelUpLayer>());
  EXPECT_FALSE(isShown(widget("Image_6")));
  // Looking at the next piece is a preview. It must not ask the server for the level-up itself.
  EXPECT_THAT(sent(), IsEmpty());
  // Sandals have speed as a main attribute, which the fourth row shows.
  std::string speed;
  EXPECT_EQ(textOf("Label_shuxing4_name"), Config::getInstence()->GetAttrNameAndValueStr(ATTR_SPEED, 0, speed));
  shot("forge-level-up-comparison");
  tap("Button_close");
  EXPECT_FALSE(isOpen<EquipLevelUpLayer>());

  struct Listener : Node {
    void hear() { ++heard; }
    int heard = 0;
  };
  // The event centre is given a bare pointer, so this reference keeps the listener alive while the
  // event may fire.
  const RefPtr<Listener> listener = create<Listener>();
  QorEventCenter::getInstence()->registerQorEvent(EVENT_EQUIP_CHANGED, listener.get(), &Listener::hear);
  const int gold = profile().nGameCoin;
  const int hammers = CGlobalPropInfo::GetInstance()->propNum(row.prop_id);
  tapLevelUp();
  frame(2);
  // The id stays the same and the config id changes: the piece is turned into the next kind, not
  // replaced by a new one.
  const Equip& after = *equipment().findEquip(piece);
  EXPECT_EQ(after.nConfigId, row.next_config_id);
  EXPECT_EQ(after.nRefineLevel, 3);
  EXPECT_EQ(profile().nGameCoin, gold - row.gold_coin);
  EXPECT_EQ(CGlobalPropInfo::GetInstance()->propNum(row.prop_id), hammers - row.prop_number);
  // Exactly one event for one level-up. None would leave other screens stale, and two would make
  // them refresh twice.
  EXPECT_EQ(listener->heard, 1);
  ASSERT_TRUE(isOpen<EquipLevelUpLayer>());
  EXPECT_TRUE(isShown(widget("Image_6")));
  advance(kSettleSeconds);
  shot("forge-level-up-done");
  tap("Button_close");
  expectFreshLoginAgrees();
}

TEST_F(LevellingUp, AShortageIsRefusedBeforeAnythingIsSentAndAFailureChangesNothing) {
  // The veteran's own stock covers whatever a row does not set. The first row has 8'000 - 1 =
  // 7'999 gold and the second 1 hammer of the 2 needed.
  const struct {
    const char* name;
    PlayerSetup player;
    const char* message;
  } cases[] = {
      {"gold short by one", veteran().withGold(kSandalsGold - 1), "not_enough_gold"},
      {"hammers short by one", veteran().withItem(kSmithsHammer, kSandalsHammers - 1), "Prop_insufficient"},
  };
  for (const auto& [name, player, message] : cases) {
    SCOPED_TRACE(name);
    start(withPieces(player, {{kFirstGradeSandals, 2}}));
    openForge();
    openTab("CheckBox_shengji");
    tapPiece(EquipStrengthLayer::kLevelUp, idsOf(kFirstGradeSandals, 2).front());
    forgetSent();
    tapLevelUp();
    EXPECT_EQ(dialogText(), lang(message));
    EXPECT_THAT(sent(), Not(Contains(game_cmd::CEquipLevelup)));
    confirm();
  }

  // A player who can afford the step, so that the client lets the request through and the refusal
  // comes from the server.
  start(withPieces(veteran(), {{kFirstGradeSandals, 2}}));
  const int piece = idsOf(kFirstGradeSandals, 2).front();
  openForge();
  openTab("CheckBox_shengji");
  tapPiece(EquipStrengthLayer::kLevelUp, piece);
  server().refuse(game_cmd::CEquipLevelup, err_msg::FAILUE);
  tapLevelUp();
  frame(2);
  EXPECT_EQ(dialogText(), lang("equip_level_up_failed"));
  EXPECT_EQ(equipment().findEquip(piece)->nConfigId, kFirstGradeSandals);
  EXPECT_FALSE(isOpen<EquipLevelUpLayer>());
  confirm();
  server().behave();
  expectFreshLoginAgrees();
}

// A grade below the best: it levels up into the grade that refines, so one piece can go through every tab.
constexpr int kFourthGradeClub = 20411;

TEST_F(LevellingUp, OnePieceIsEnhancedEnchantedLevelledUpAndRefinedAndKeepsEachGain) {
  start(refiner({{kFourthGradeClub}}));
  // The veteran may already own copies of this kind. The added one has the highest id, so it is
  // the last in the list.
  const int piece = idsOf(kFourthGradeClub, 0).back();
  openForge();

  tapPiece(EquipStrengthLayer::kEnhance, piece);
  tap("Button_xiangqing", panel(EquipStrengthLayer::kEnhance));
  frame(2);
  // Kept as found, because one tap may raise the level by more than one. The check at the end
  // compares with this value.
  const int enhanced = equipment().findEquip(piece)->nEnhanceLevel;
  EXPECT_GE(enhanced, 1);

  openTab("CheckBox_fumo");
  tapPiece(EquipStrengthLayer::kFumo, piece);
  tap("Button_fumo10", panel(EquipStrengthLayer::kFumo));
  frame(2);
  // A copy, not a reference: the piece changes in the later steps, and the values from this moment
  // are needed at the end.
  const Equip enchanted = *equipment().findEquip(piece);
  EXPECT_EQ(enchanted.nSophi, 10);
  EXPECT_GT(enchanted.nSophiHp, 0);

  openTab("CheckBox_shengji");
  tapPiece(EquipStrengthLayer::kLevelUp, piece);
  const int nextKind = rowOf(kFourthGradeClub).next_config_id;
  tapLevelUp();
  frame(2);
  ASSERT_TRUE(isOpen<EquipLevelUpLayer>());
  tap("Button_close");
  awaitCells();
  EXPECT_EQ(equipment().findEquip(piece)->nConfigId, nextKind);
  // The best grade has no next kind, and the best grade is what refines.
  EXPECT_THAT(forge()->listOf(EquipStrengthLayer::kLevelUp), Not(Contains(piece)));
  EXPECT_THAT(forge()->listOf(EquipStrengthLayer::kPurify), Contains(piece));

  openTab("CheckBox_jinglian");
  tapPiece(EquipStrengthLayer::kPurify, piece);
  tapRefine();
  frame(2);
  // Each step must leave the gains of the earlier ones alone. The refine level goes from 0 to 1,
  // while the kind, the enhance level and the enchant stay as they were.
  const Equip& forged = *equipment().findEquip(piece);
  EXPECT_EQ(forged.nConfigId, nextKind);
  EXPECT_EQ(forged.nRefineLevel, 1);
  EXPECT_EQ(forged.nEnhanceLevel, enhanced);
  EXPECT_EQ(forged.nSophi, enchanted.nSophi);
  EXPECT_EQ(forged.nSophiHp, enchanted.nSophiHp);
  expectFreshLoginAgrees();
}

}  // namespace
