/*
 * Plays through the bag: its four tabs, the sell and decompose window, item details, item use and
 * the ways a use is refused. The tests reach a list through the shortcut menu, tap its cells as a
 * player would, and then compare the window with the client's stores, which are the singletons for
 * pets, equipment and items. The lists fill by one cell a frame, so awaitCells() has to run after
 * a tab or window opens and before cells are searched or counted. Many tests end with a fresh
 * login, which must agree with what the client holds after its own changes.
 */
#include "bag/BagLayer.h"
#include "bag/EquipInfo.h"
#include "bag/PropInfoLayer.h"
#include "bag/SellLayer.h"
#include "data/BagRules.h"
#include "data/DataTable.h"
#include "data/EquipCFGManager.h"
#include "data/GlobalEquipInfo.h"
#include "data/PetManager.h"
#include "engine/ui/Widgets.h"
#include "guild/GuildCampLayer.h"
#include "net/msg/equipchip.pb.h"
#include "net/msg/prop.pb.h"
#include "pets/PetStrenthPulic.h"
#include "tests/harness/SampleItems.h"
#include "tests/harness/game/GameTest.h"
#include "ui/PetBagFullAlert.h"
#include "ui/RewardAlert.h"
#include "ui/cells/EquipCells.h"
#include "ui/cells/PetCells.h"
#include "ui/cells/PropCells.h"
#include "ui/cells/RewardGiftCell.h"

using namespace engine;
using namespace testing;

namespace {

// Item ids. The veteran player owns two gold purses, on which the tests below rely: one is left
// after a use, and two after a refusal.
constexpr int kGoldPurse = 30054;
constexpr int kRefiningDust = 30106;
// Time for the shortcut menu to open before one of its buttons is tapped.
constexpr double kMenuSeconds = 1;

class Bag : public GameTest {
protected:
  CGlobalEquipInfo& equipment() { return *CGlobalEquipInfo::GetInstance(); }
  CGlobalPropInfo& items() { return *CGlobalPropInfo::GetInstance(); }

  // The shortcut decides which tab the bag opens on. Returns once the cells of that tab are built.
  void openBagBy(const char* shortcut) {
    tap("Button_FastOpen");
    advance(kMenuSeconds);
    tap(shortcut);
    awaitCells();
  }

  /// Every cell of the list is built, one a frame.
  void awaitCells() { frame(static_cast<int>(listed().size()) + 2); }

  // The sell window opens over the bag, and both can exist at once, so it is asked for first. The
  // helpers below therefore work on whichever list is in front.
  ScrollView* list() const {
    return isOpen<SellLayer>() ? static_cast<ScrollView*>(widget("ScrollView_sell"))
                               : static_cast<ScrollView*>(widget("ScrollView_bag"));
  }
  // A snapshot of the cells at this moment, empty when there is no list. Its pointers should not
  // be used after the list was filled anew.
  std::vector<Node*> listed() const {
    std::vector<Node*> cells;
    if (list())
      for (Node* cell : list()->getChildren()) cells.push_back(cell);
    return cells;
  }

  /// Drags the list until the cell can be tapped, and taps it.
  void tapCell(Widget* cell) {
    // The limit of 20 drags ends the loop even when the cell can't be brought into reach.
    for (int drags = 0; drags < 20 && !canTap(cell); ++drags) drag(list()->getName(), {-200, 0});
    tap(cell);
  }

  // Finds the first cell whose data meets the condition, or null. Cells that have no data yet are
  // passed over, so the condition may use its argument freely.
  template <class Cell>
  Cell* cellOf(auto isWanted) const {
    for (Cell* cell : all<Cell>(list()))
      if (cell->getData() && isWanted(*cell->getData())) return cell;
    return nullptr;
  }
  PropBagCell* itemCell(int itemId) const {
    return cellOf<PropBagCell>([itemId](const Prop& item) { return item.nPropId == itemId; });
  }

  void showItem(int itemId) {
    openBagBy("Button_Item");
    tapCell(itemCell(itemId));
    // A failed ASSERT leaves just this helper, not the test that called it. The macro also needs
    // the helper to return void.
    ASSERT_TRUE(isOpen<PropInfoLayer>());
  }
};

TEST_F(Bag, TheFourTabsListTheStoresAndChipsComposeAPiece) {
  start(veteran());
  openBagBy("Button_Pet");
  ASSERT_TRUE(isOpen<BagLayer>());
  EXPECT_EQ(listed().size(), PetManager::getInstence()->my_pets.size());
  // A pet that is in the fight has to lead the list.
  EXPECT_EQ(all<PetBagCell>(list()).front()->getData()->status, pet_fight);
  EXPECT_FALSE(canTap("Button_fenjie"));
  shot("bag-pets");

  tap("CheckBox_equip");
  awaitCells();
  EXPECT_EQ(listed().size(), equipment().tagEquip.size());
  const bool anyWorn = std::ranges::any_of(equipment().tagEquip, [](const auto& entry) { return entry.second.nGrid != kNoGrid; });
  // Does not assume that the veteran wears something: a worn piece leads the list exactly when
  // there is one at all.
  EXPECT_EQ(all<EquipBagCell>(list()).front()->getData()->nGrid != kNoGrid, anyWorn);
  EXPECT_FALSE(canTap("Button_Sell"));
  shot("bag-equipment");
  EquipBagCell* piece = all<EquipBagCell>(list()).front();
  tapCell(piece);
  ASSERT_TRUE(isOpen<EquipInfo>());
  // Compares pointers, so the detail window must show the stored piece itself and not another with
  // equal values.
  EXPECT_EQ(window<EquipInfo>()->shownEquip(), piece->getData());
  shot("bag-equipment-detail");
  tap("Button_close", window<EquipInfo>());
  advance(0.5);
  EXPECT_FALSE(isOpen<EquipInfo>());

  tap("CheckBox_prop");
  awaitCells();
  EXPECT_EQ(listed().size(), items().tagProp.size());
  shot("bag-items");

  // Tapping the current tab keeps it, and lists nothing again.
  Node* firstItem = listed().front();
  tap("CheckBox_prop");
  EXPECT_EQ(listed().front(), firstItem);
  EXPECT_EQ(window<BagLayer>()->currentTab(), BAG_PROP);

  tap("CheckBox_piece");
  awaitCells();
  ASSERT_EQ(listed().size(), 2u);
  EXPECT_FALSE(equipment().hasNewChip);
  shot("bag-chips");

  // The kind that has enough sorts first; the other one is refused without asking the server.
  auto* ready = static_cast<EquipChipCell*>(listed()[0]);
  auto* short_ = static_cast<EquipChipCell*>(listed()[1]);
  // Kept as a number, because composing fills the list anew and the cell may be gone when the kind
  // is compared at the end.
  const int shortKind = short_->getData()->nEquipChipId;
  forgetSent();
  tap(short_);
  EXPECT_EQ(dialogText(), lang("equip_chip_not_enough"));
  confirm();
  EXPECT_THAT(sent(), IsEmpty());

  // Looked up before the tap, while the ready cell still exists.
  const EquipChipConfig& recipe = *EquipCFGManager::getInstence()->getEquipChipConfig(ready->getData()->nEquipChipId);
  const std::size_t pieces = equipment().tagEquip.size();
  tap(ready);
  EXPECT_TRUE(isOpen<RewardAlert>());
  shot("bag-composed");
  EXPECT_EQ(equipment().tagEquip.size(), pieces + 1);
  EXPECT_TRUE(
      std::ranges::any_of(equipment().tagEquip, [&](const auto& entry) { return entry.second.nConfigId == recipe.target_id; }));
  awaitCells();
  // The composed kind is used up and loses its cell, which leaves the one that was refused.
  ASSERT_EQ(listed().size(), 1u);
  EXPECT_EQ(static_cast<EquipChipCell*>(listed()[0])->getData()->nEquipChipId, shortKind);
  expectFreshLoginAgrees();
}

TEST_F(Bag, DecomposingPicksCommonPiecesAndPaysWhatItShowed) {
  start(veteran());
  openBagBy("Button_Arm");
  tap("Button_fenjie");
  ASSERT_TRUE(isOpen<SellLayer>());
  awaitCells();
  // A worn piece must not be offered for decomposing.
  for (const auto* cell : all<EquipTempCell>(list())) EXPECT_EQ(cell->getData()->nGrid, kNoGrid);
  EXPECT_FALSE(widget("Button_fenjie")->isBright());

  tap("Button_zidong");
  long long expected = 0;
  int common = 0;
  // Rebuilds the total that the window should show: the automatic choice has to match
  // checkEquipAutoSelect for each cell, and the chosen pieces add their sale price.
  for (const auto* cell : all<EquipTempCell>(list())) {
    const EquipConfig& row = *cell->getData()->getConfig();
    EXPECT_EQ(cell->getSelect(), checkEquipAutoSelect(row));
    if (checkEquipAutoSelect(row)) expected += equipSalePrice(row), ++common;
  }
  // Without one common piece the sums below would all be zero and prove nothing.
  ASSERT_GT(common, 0);
  EXPECT_EQ(textOf("AtlasLabel_gold"), std::to_string(expected));
  shot("sell-decompose");

  // Gold, dust and the number of pieces are noted before the tap, as decomposing starts without a
  // question.
  const int gold = profile().nGameCoin;
  const int dust = items().propNum(kRefiningDust);
  const std::size_t pieces = equipment().tagEquip.size();
  tap("Button_fenjie");
  EXPECT_EQ(profile().nGameCoin, gold + expected);
  EXPECT_GT(items().propNum(kRefiningDust), dust);
  EXPECT_EQ(equipment().tagEquip.size(), pieces - common);
  EXPECT_TRUE(isOpen<RewardAlert>());
  // The sell window stays open behind the reward, and its total has to start from zero again.
  EXPECT_EQ(textOf("AtlasLabel_gold", window<SellLayer>()), "0");
  expectFreshLoginAgrees();
}

TEST_F(Bag, SellingAnEvolvedPetAsksFirstAndTheBagListsItNoMore) {
  start(veteran());
  openBagBy("Button_Pet");
  tap("Button_Sell");
  awaitCells();
  ASSERT_FALSE(listed().empty());
  for (const auto* cell : all<PetTempCell>(list())) EXPECT_EQ(cell->getData()->status, pet_free);

  auto* cell = static_cast<PetTempCell*>(listed().front());
  // This refers to the live pet, which the sale removes, so the id and the price are copied out
  // first.
  const PetItem& pet = *cell->getData();
  const int petId = pet.pet_id;
  const int price = pet.getPrice();
  // Twice is as if never.
  tap(cell);
  tap(cell);
  EXPECT_EQ(textOf("AtlasLabel_gold"), "0");
  // The third tap chooses the pet again, so its full price counts.
  tap(cell);
  EXPECT_EQ(textOf("AtlasLabel_gold"), std::to_string(price));
  shot("sell-pets");

  forgetSent();
  tap("Button_sure");
  EXPECT_EQ(dialogText(), lang("pet_sell_conform"));
  // Declining has to leave the pet chosen, because the second press of the button sells it without
  // another tap on the cell.
  cancel();
  EXPECT_THAT(sent(), IsEmpty());
  const int coins = profile().nBlackCoin;
  tap("Button_sure");
  confirm();
  EXPECT_EQ(PetManager::getInstence()->findPet(petId), nullptr);
  EXPECT_EQ(profile().nBlackCoin, coins + price);

  // The reward lies over the sell window, so it is closed before the way back to the bag is
  // tapped.
  tap("Button_close", window<RewardAlert>());
  tap("Button_back");
  awaitCells();
  EXPECT_FALSE(isOpen<SellLayer>());
  EXPECT_EQ(listed().size(), PetManager::getInstence()->my_pets.size());
  expectFreshLoginAgrees();
}

TEST_F(Bag, TheFullPetBagAlertSellsPetsWithoutABagBehind) {
  start(veteran());
  // The alert is shown directly, with no bag opened before, so the sell window has to fill its
  // list by itself and going back must not open a bag.
  PetBagFullAlert::show();
  advance(kSettleSeconds);
  tap("Button_sell");
  ASSERT_TRUE(isOpen<SellLayer>());
  awaitCells();
  EXPECT_FALSE(all<PetTempCell>(list()).empty());
  tap("Button_back");
  EXPECT_FALSE(isOpen<SellLayer>());
  EXPECT_FALSE(isOpen<BagLayer>());
}

TEST_F(Bag, AnItemStackSellsWhole) {
  start(veteran());
  openBagBy("Button_Item");
  tap("Button_Sell");
  awaitCells();
  Widget* keepsake = itemCell(kKeepsake);
  tapCell(keepsake);
  const int gold = profile().nGameCoin;
  tap("Button_sure");
  // No confirm() comes before this: the keepsake is sold without the question that the evolved pet
  // raised.
  EXPECT_EQ(profile().nGameCoin, gold + PropManger::getInstence()->getPropConfig(kKeepsake)->price);
  EXPECT_EQ(items().findProp(kKeepsake), nullptr);
  expectFreshLoginAgrees();
}

TEST_F(Bag, AnItemUsedAtOnceOffersOneMoreUntilTheLastIsGone) {
  start(veteran());
  showItem(kBundle);
  EXPECT_EQ(textOf("Label_name"), PropManger::getInstence()->getPropConfig(kBundle)->name);
  shot("item-detail");

  const int gold = profile().nGameCoin;
  tap("Button_shiyong");
  ASSERT_TRUE(isOpen<RewardAlert>());
  shot("item-used");
  EXPECT_GT(profile().nGameCoin, gold);
  // The veteran owns three bundles, so the count runs 3, 2, 1 and then none. While some are left,
  // the detail window stays open behind the reward.
  EXPECT_EQ(items().propNum(kBundle), 2);
  EXPECT_TRUE(isOpen<PropInfoLayer>());

  tap("Button_onemore");
  EXPECT_EQ(items().propNum(kBundle), 1);
  EXPECT_TRUE(isOpen<PropInfoLayer>());
  tap("Button_onemore");
  // At zero the entry itself leaves the store, so findProp gives null, and the detail window
  // closes with it. The button for one more can still be tapped but must send nothing.
  EXPECT_EQ(items().findProp(kBundle), nullptr);
  EXPECT_FALSE(isOpen<PropInfoLayer>());
  forgetSent();
  tap("Button_onemore");
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_EQ(itemCell(kBundle), nullptr);
  expectFreshLoginAgrees();
}

TEST_F(Bag, ACrystalBoxGivesOneOfWhatItHoldsAndShowsIt) {
  start(veteran());
  // A box may hold both currencies and items. Ids up to kLastMoneyId are counted in the profile,
  // higher ones in the bag.
  const auto heldOf = [&](int id) { return id <= kLastMoneyId ? profile().getMoneyByType(id) : items().propNum(id); };
  std::map<int, int> before;  // what the box may hold, all of it items and currencies
  for (const JsonRow& row : DataTable("AllData/st_reward.json")) {
    // The box's param1 names its group in the reward table, and rows of other groups are skipped.
    if (row.integer("reward_id") != PropManger::getInstence()->getPropConfig(kCrystalBox)->param1) continue;
    ASSERT_EQ(row.integer("reward_type"), reward_type_prop);
    before[row.integer("item_id")] = heldOf(row.integer("item_id"));
  }
  const int boxes = items().propNum(kCrystalBox);
  showItem(kCrystalBox);
  tap("Button_shiyong");
  ASSERT_TRUE(isOpen<RewardAlert>());
  EXPECT_TRUE(canTap("Button_onemore"));
  const std::vector<RewardGiftCell*> shown = all<RewardGiftCell>(window<RewardAlert>());
  ASSERT_THAT(shown, SizeIs(1));
  // A copy, so that the checks below do not depend on the cell.
  const RewardItem got = shown.front()->m_data;
  ASSERT_TRUE(before.contains(got.config_id));
  // The server draws the reward, so the expected amount comes from what the alert shows: with 10
  // held before and 5 shown, 15 must be held now.
  EXPECT_EQ(heldOf(got.config_id), before[got.config_id] + got.num);
  EXPECT_EQ(items().propNum(kCrystalBox), boxes - 1);
  shot("crystal-box-opened");
  expectFreshLoginAgrees();
}

TEST_F(Bag, APurseIsUsedAndThePopUpShowsTheCountLeft) {
  start(veteran());
  showItem(kGoldPurse);
  const int gold = profile().nGameCoin;
  tap("Button_shiyong");
  EXPECT_GT(profile().nGameCoin, gold);
  // One purse is left, yet no further use is offered here, unlike for the bundle and the crystal
  // box.
  EXPECT_FALSE(canTap("Button_onemore"));
  EXPECT_EQ(items().propNum(kGoldPurse), 1);
  EXPECT_TRUE(isOpen<PropInfoLayer>());
  expectFreshLoginAgrees();
}

TEST_F(Bag, UsesThatTheRulesRefuseSendNothing) {
  struct Case {
    const char* name;
    PlayerSetup player;
    int item;
    std::string message;
  };
  // Each player breaks one rule: no key for the chest, a guild that stands against a change of
  // camp, no camp to change, or too low a level for the enchant stone.
  const std::vector<Case> cases = {
      {"no key", veteran().withItem(kBrassKey, 0), kOldChest, ""},
      {"in a guild", veteran().with([](sandbox::Player& p) { p.mutable_info()->set_guild_id(7); }), kCampChangeItem,
       "change_camp_prop_guild"},
      {"no camp", veteran().with([](sandbox::Player& p) { p.mutable_info()->set_camp(0); }), kCampChangeItem,
       "change_camp_prop_self"},
      {"enchant too early", veteran().withLevel(1).withItem(30012, 3), 30012, "equip_fumo_lv_limit"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    start(test.player);
    showItem(test.item);
    forgetSent();
    tap("Button_shiyong");
    // An empty message stands for the missing key, whose text takes the names of the key and the
    // chest and so can't be looked up by its key alone.
    const std::string expected = test.message.empty() ? lang("prop_use_need_key", "Brass Key", "Old Chest") : lang(test.message);
    EXPECT_EQ(dialogText(), expected);
    confirm();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(isOpen<PropInfoLayer>());
  }
}

TEST_F(Bag, AGrowthItemLeadsToItsTabOfTheGrowthHub) {
  const struct {
    int item;
    SubViewType tab;
  } cases[] = {{30025, SUBVIEW_JINJIE},
               {30020, SUBVIEW_JINHUA},
               {30009, SUBVIEW_PEIYANG},
               {30087, SUBVIEW_WEIYANG},
               {30030, SUBVIEW_TUPO}};
  for (const auto& [item, tab] : cases) {
    SCOPED_TRACE(item);
    // Starts anew for each item, so that the hub found below is the one this tap opened.
    start(veteran().withLevel(80));
    showItem(item);
    tap("Button_shiyong");
    const PetStrenthPulic* hub = window<PetStrenthPulic>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getCurrentSubView(), tab);
  }
}

TEST_F(Bag, AUseThatTheServerRefusesShowsNoReward) {
  start(veteran());
  server().refuse(game_cmd::CUseProp, err_msg::LACK_OF_PROP);
  showItem(kGoldPurse);
  tap("Button_shiyong");
  EXPECT_EQ(dialogText(), lang("prop_usd_failed"));
  EXPECT_FALSE(isOpen<RewardAlert>());
  // The client may take the purse away only after the server agreed, so both are still there.
  EXPECT_EQ(items().propNum(kGoldPurse), 2);
  confirm();
  EXPECT_TRUE(isOpen<PropInfoLayer>());
  expectFreshLoginAgrees();
}

TEST_F(Bag, ARefusalThatNamesRewardsShowsThemAndChangesNothing) {
  start(veteran());
  // The server stays silent on the request, so the reply pushed below is the only one the client
  // gets.
  server().ignore(game_cmd::CUseProp);
  showItem(kGoldPurse);
  const int gold = profile().nGameCoin;
  tap("Button_shiyong");
  pro_prop::SUseProp refused;
  refused.set_ret(err_msg::FAILUE);
  pro_common::RewardInfo& named = *refused.add_rewards();
  named.set_reward_type(reward_type_prop);
  named.set_item_id(MONEY_GOLD);
  named.set_number(5000);
  // The refusal names 5000 gold. The client shows it as a reward next to the error, but must add
  // nothing to the profile and use up no purse.
  server().push(game_cmd::SUseProp, refused);
  frame(3);
  EXPECT_TRUE(isOpen<RewardAlert>());
  EXPECT_EQ(dialogText(), lang("prop_usd_failed"));
  EXPECT_EQ(profile().nGameCoin, gold);
  EXPECT_EQ(items().propNum(kGoldPurse), 2);
}

TEST_F(Bag, TheLetterOfPassageLeadsToANewCamp) {
  start(veteran());
  showItem(kCampChangeItem);
  tap("Button_shiyong");
  EXPECT_FALSE(isOpen<BagLayer>());
  EXPECT_FALSE(isOpen<PropInfoLayer>());
  ASSERT_TRUE(isOpen<GuildCampLayer>());
  // Using the letter already clears the camp, before the player has chosen the next one.
  EXPECT_EQ(profile().nCamp, 0);
  shot("camp-choice");
  tap("Button_g");
  // The number in the text's key is that of the camp, and the profile has to hold the same 2 once
  // the choice is confirmed.
  EXPECT_EQ(dialogText(), lang("Choose_camp_2"));
  EXPECT_EQ(dialogTitle(), "");
  confirm();
  EXPECT_FALSE(isOpen<GuildCampLayer>());
  EXPECT_EQ(profile().nCamp, 2);
  expectFreshLoginAgrees();
}

}  // namespace
