/*
 * Tests the forge window with its tabs for enhancing, enchanting, refining and levelling up
 * equipment. The tests open it from its building, from a feature opener or from a stone in the
 * bag, then compare the tabs' lists, selections and labels with the equipment store and the
 * configuration tables. Its lists fill over several frames, so fill() has to run before their
 * whole order is checked. Several tests hold back or refuse the server's reply, to show that a
 * result goes to the piece it was asked for and that a refusal changes nothing. Two parameterized
 * suites cover the players for whom no request may be sent.
 */
#include <algorithm>

#include "bag/EquipStrengthLayer.h"
#include "bag/FMStarUpLayer.h"
#include "data/Config.h"
#include "data/EquipCFGManager.h"
#include "data/EquipRules.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "shell/Feature.h"
#include "tests/harness/game/GameTest.h"
#include "ui/QorEventCenter.h"
#include "ui/cells/PropCells.h"

using namespace engine;
using namespace testing;
using std::to_string;

namespace {

using Tab = EquipStrengthLayer::Tab;

bool isIn(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }

class Forge : public GameTest {
protected:
  EquipStrengthLayer* openForge() {
    tapBuilding("Panel_zbqh");
    EquipStrengthLayer* forge = window<EquipStrengthLayer>();
    // An EXPECT, because an ASSERT can't be used in a function that returns a value. A window that
    // failed to open therefore comes back as null.
    EXPECT_NE(forge, nullptr);
    frame(2);  // The first cell of every list, and with it each tab's selection.
    return forge;
  }
  // Looks the window up anew at each call and needs it to be open.
  EquipStrengthLayer& forge() { return *window<EquipStrengthLayer>(); }
  // Needs a selected piece in that tab. The result refers to the stored piece, so it shows later
  // changes.
  Equip& selected(Tab tab) { return *forge().selected(tab); }
  static int strengthOf(const Equip& equip) { return equip.getConfig()->strength; }
  // The piece's element gives a key, and under that key the configuration holds the item id of the
  // stone that enchants it.
  static int stoneOf(const Equip& equip) {
    return Config::getInstence()->getConstDataInt(*sophiStoneKey(equip.getConfig()->element));
  }
  /// Lets every list finish filling.
  void fill() { frame(static_cast<int>(CGlobalEquipInfo::GetInstance()->tagEquip.size()) + 2); }
};

TEST_F(Forge, TheListsPutTheChosenPieceFirstThenTheWornThenTheFreeStrongestFirst) {
  start(veteran());
  EquipStrengthLayer* forge = openForge();
  fill();
  // Builds the expected order independently of the window: the chosen piece, then the worn, then
  // the free, with falling strength within each group. The sort is stable, so equally strong
  // pieces keep the order of the store. A first of -1 means that no piece was chosen.
  const auto expected = [](int first) {
    std::vector<const Equip*> worn, free, ordered;
    for (const auto& [id, equip] : CGlobalEquipInfo::GetInstance()->tagEquip)
      if (id != first) (equip.nGrid != -1 ? worn : free).push_back(&equip);
    for (auto* group : {&worn, &free})
      std::ranges::stable_sort(*group, std::greater{}, [](const Equip* equip) { return strengthOf(*equip); });
    if (first != -1) ordered.push_back(CGlobalEquipInfo::GetInstance()->findEquip(first));
    ordered.insert(ordered.end(), worn.begin(), worn.end());
    ordered.insert(ordered.end(), free.begin(), free.end());
    std::vector<int> ids;
    for (const Equip* equip : ordered) ids.push_back(equip->nEquipId);
    return ids;
  };
  ASSERT_GE(forge->listOf(Tab::kEnhance).size(), 9u);
  EXPECT_EQ(forge->listOf(Tab::kEnhance), expected(-1));
  // The enchant tab shares the order of the enhance tab, and below also its chosen piece.
  EXPECT_EQ(forge->listOf(Tab::kFumo), forge->listOf(Tab::kEnhance));
  EXPECT_EQ(forge->selectedId(Tab::kEnhance), expected(-1).front());

  // The last piece is the one that has to move furthest, so a reload that ignored the choice would
  // show.
  const int last = forge->listOf(Tab::kEnhance).back();
  forge->reloadAndSelect(last);
  fill();
  EXPECT_EQ(forge->listOf(Tab::kEnhance), expected(last));
  EXPECT_EQ(forge->selectedId(Tab::kEnhance), last);
  EXPECT_EQ(forge->selectedId(Tab::kFumo), last);
  EXPECT_EQ(textOf("Label_equip"), selected(Tab::kEnhance).getConfig()->name);
}

TEST_F(Forge, RefineListsOnlyTheBestQualityUntilItsLastRefine) {
  start(veteran().with([](sandbox::Player& player) {
    // Levels alternate over the pieces: the first gets 24, the second kPurifyMaxLevel, the third
    // 24 again, so that both kinds are in the bag.
    int n = 0;
    for (pro_equip::EquipInfo& equip : *player.mutable_equips()) equip.set_refine_level(n++ % 2 ? kPurifyMaxLevel : 24);
  }));
  EquipStrengthLayer* forge = openForge();
  fill();
  ASSERT_FALSE(forge->listOf(Tab::kPurify).empty());
  for (const auto& [id, equip] : CGlobalEquipInfo::GetInstance()->tagEquip) {
    const bool listed = isIn(forge->listOf(Tab::kPurify), id);
    // A piece at the last refine must be missing however good it is. As the setup gives just two
    // levels, 24 stands for every piece that can still be refined.
    EXPECT_EQ(listed, equip.getConfig()->quality >= 7 && equip.nRefineLevel == 24) << id;
    EXPECT_EQ(isIn(forge->listOf(Tab::kLevelUp), id), EquipCFGManager::getInstence()->canLvUp(equip.nConfigId));
  }
}

TEST_F(Forge, AnOpenerActsOnTheOpenWindowAndItsCurrentTab) {
  start(veteran());
  openFeature(Feature::Enchanting);
  advance(0.5);
  EquipStrengthLayer* forge = window<EquipStrengthLayer>();
  ASSERT_NE(forge, nullptr);
  EXPECT_EQ(forge->currentTab(), Tab::kFumo);
  fill();

  // Moves away from the enchant tab, so that the next opener meets a tab which neither opener asks
  // for.
  forge->gotoLevelUp();
  const int last = forge->listOf(Tab::kEnhance).back();
  openFeature(Feature::Forge, last);
  fill();
  // The second opener hands over a piece but leaves the tab alone: the piece comes to the front of
  // the list, and no second window appears.
  EXPECT_EQ(forge->currentTab(), Tab::kLevelUp);
  EXPECT_EQ(forge->listOf(Tab::kEnhance).front(), last);
  EXPECT_EQ(all<EquipStrengthLayer>().size(), 1u);
}

TEST_F(Forge, AnEnchantStoneInTheBagLeadsToTheEnchantTab) {
  constexpr int kWaterStone = 30012;
  // The bag's tests expect the same stone to be refused at level 1, while the veteran's own level
  // lets it through.
  start(veteran().withItem(kWaterStone, 3));
  tap("Button_FastOpen");
  advance(1);
  tap("Button_Item");
  auto* list = static_cast<ScrollView*>(widget("ScrollView_bag"));
  frame(120);  // The bag builds one cell a frame.
  PropBagCell* stone = nullptr;
  for (PropBagCell* cell : all<PropBagCell>(list))
    if (cell->getData() && cell->getData()->nPropId == kWaterStone) stone = cell;
  ASSERT_NE(stone, nullptr);
  // Stops after 20 drags even if the cell stays out of reach.
  for (int drags = 0; drags < 20 && !canTap(stone); ++drags) drag(list->getName(), {-200, 0});
  tap(stone);
  tap("Button_shiyong");
  advance(0.5);
  // Using the stone opens the forge, where it can then be spent on a piece.
  ASSERT_TRUE(isOpen<EquipStrengthLayer>());
  EXPECT_EQ(forge().currentTab(), Tab::kFumo);
  EXPECT_TRUE(isShown(forge().panelRoot(Tab::kFumo)));
}

TEST_F(Forge, TheArrowsShowWhichWayTheStripScrolls) {
  start(veteran());
  EquipStrengthLayer* forge = openForge();
  fill();
  auto* strip = static_cast<ScrollView*>(forge->scrollView(Tab::kEnhance));
  const float width = strip->getInnerContainerSize().width;
  // The strip must be wider than its view, or there would be nothing to scroll and no change of
  // arrows to see.
  ASSERT_GT(width, 639);
  const auto shown = [&](const char* name) { return forge->panelRoot(Tab::kEnhance)->child(name)->isVisible(); };
  // The four pictures work in two pairs. At the left end one pair shows and the other is hidden,
  // and at the right end all four have changed over.
  EXPECT_TRUE(shown("Image_jiantouleft1") && shown("Image_right"));
  EXPECT_FALSE(shown("Image_left") || shown("Image_jiantouright2"));
  // The drag is longer than needed to get to the right end, and the pause after it lets the strip
  // come to rest.
  drag("ScrollView_equip_0", {-2000, 0});
  advance(2);
  EXPECT_TRUE(shown("Image_left") && shown("Image_jiantouright2"));
  EXPECT_FALSE(shown("Image_jiantouleft1") || shown("Image_right"));
}

TEST_F(Forge, EnhancingPaysGoldAndAFreshLoginAgrees) {
  start(veteran());
  openForge();
  shot("forge-enhance");
  // The reply changes this stored piece in place, so its level is copied before the tap.
  Equip& piece = selected(Tab::kEnhance);
  const int level = piece.nEnhanceLevel;
  const int gold = profile().nGameCoin;
  // The price belongs to the level to be reached: a piece at +4 pays what the table gives for 5.
  const int cost = EquipCFGManager::getInstence()->getEnhanceCost(level + 1);
  EXPECT_EQ(textOf("Label_lv1"), "+" + to_string(level));
  EXPECT_EQ(textOf("Label_price_0"), to_string(cost));
  tap("Button_xiangqing");
  // Asks just for a higher level, not for one more, while the gold must drop by exactly one price.
  EXPECT_GT(piece.nEnhanceLevel, level);
  EXPECT_EQ(profile().nGameCoin, gold - cost);
  EXPECT_EQ(textOf("Label_lv1"), "+" + to_string(piece.nEnhanceLevel));
  expectFreshLoginAgrees();
}

TEST_F(Forge, TheTutorialsPressSendsOneRequestAndItsReleaseEndsTheStep) {
  start(veteran());
  openForge();
  const int level = selected(Tab::kEnhance).nEnhanceLevel;
  profile().Enum_NewbieGuideIndex = kGuideEnhance;
  forgetSent();
  // Press and release are done apart, because the guide moves on at both: the press already sets
  // the next step, and the release ends it.
  press(centerOf(widget("Button_xiangqing")));
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideCloseForge);
  release();
  ASSERT_TRUE(advanceUntil([&] { return !isWaiting(); }, 5));
  // The whole list is compared, so a second request from the release would fail here.
  EXPECT_THAT(sent(), ElementsAre(game_cmd::CEquipEnhance));
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideLeaveTeamAgain);
  EXPECT_GT(selected(Tab::kEnhance).nEnhanceLevel, level);
}

/// A player from whom the forge withholds a request, and whether a touch still reaches the handler, which refuses it.
struct Refusal {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  PlayerSetup setup;
  bool touchable = false;
};

/// Past every threshold and cap that the tables could give.
void enchantFully(sandbox::Player& player) {
  constexpr int kBeyondEveryCap = 1'000'000;
  // Changes every piece, so that it does not matter which one the forge selects.
  for (pro_equip::EquipInfo& equip : *player.mutable_equips()) {
    equip.set_sophi(kBeyondEveryCap);
    equip.set_sophi_hp(kBeyondEveryCap);
    equip.set_sophi_attack(kBeyondEveryCap);
    equip.set_sophi_defense(kBeyondEveryCap);
  }
}

class EnhanceRefusals : public Forge, public WithParamInterface<Refusal> {};

TEST_P(EnhanceRefusals, SendNothing) {
  start(GetParam().setup);
  openForge();
  // Clears what was sent up to here, so that the last check covers the open window alone. No tap
  // is made, since the button takes no touch.
  forgetSent();
  EXPECT_FALSE(canTap("Button_xiangqing"));
  EXPECT_FALSE(widget("Button_xiangqing")->isTouchEnabled());
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CEquipEnhance)));
}

INSTANTIATE_TEST_SUITE_P(Forge, EnhanceRefusals,
                         Values(Refusal{"AtTheCap", veteran().with([](sandbox::Player& player) {
                                          // The player's own level is the cap for enhancing, so a
                                          // level 30 player's pieces are set to 30.
                                          for (pro_equip::EquipInfo& equip : *player.mutable_equips())
                                            equip.set_enhance_level(player.info().level());
                                        })},
                                Refusal{"WithoutTheGold", veteran().withGold(0)}),
                         [](const auto& test) { return std::string(test.param.name); });

class EnchantRefusals : public Forge, public WithParamInterface<Refusal> {};

TEST_P(EnchantRefusals, SendNothing) {
  start(GetParam().setup);
  openForge();
  tap("CheckBox_fumo");
  forgetSent();
  // The refusal takes one of two forms. Either the button takes the tap and its handler answers
  // with a message, or both enchant buttons take no touch at all.
  if (GetParam().touchable) {
    tap("Button_fumo");
    EXPECT_EQ(dialogText(), lang("fumo_max"));
    confirm();
  } else {
    EXPECT_FALSE(widget("Button_fumo")->isTouchEnabled());
    EXPECT_FALSE(widget("Button_fumo10")->isTouchEnabled());
  }
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CEquipSophi)));
}

INSTANTIATE_TEST_SUITE_P(Forge, EnchantRefusals,
                         Values(Refusal{"WithAnEmptyBag", veteran().with([](sandbox::Player& player) { player.clear_equips(); })},
                                Refusal{"WithoutStones", veteran().with([](sandbox::Player& player) {
                                          // Which stone is needed depends on the element of the
                                          // selected piece, so the whole range goes, both ends
                                          // included. Erasing an id that the player does not own
                                          // does nothing.
                                          for (int stone = 30010; stone <= 30017; ++stone) player.mutable_items()->erase(stone);
                                        })},
                                Refusal{"WhenFullyEnchanted", veteran().with(enchantFully), true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Forge, AnEnhanceReplyRaisesThePieceItWasSentFor) {
  start(veteran());
  EquipStrengthLayer* forge = openForge();
  fill();
  const int sentFor = forge->selectedId(Tab::kEnhance);
  const int other = forge->listOf(Tab::kEnhance).back();
  const int otherLevel = CGlobalEquipInfo::GetInstance()->findEquip(other)->nEnhanceLevel;
  const int level = CGlobalEquipInfo::GetInstance()->findEquip(sentFor)->nEnhanceLevel;
  // Holds the reply back, so that the selection can change between the request and its answer. A
  // client that applied the reply to the current selection would raise the wrong piece.
  server().delay();
  press(centerOf(widget("Button_xiangqing")));
  release();
  forge->select(Tab::kEnhance, other);  // A push could do this while the reply is on its way.
  // Lets the server answer normally again. Until then the wait below could run out.
  server().behave();
  ASSERT_TRUE(advanceUntil([&] { return !isWaiting(); }, 10));
  EXPECT_GT(CGlobalEquipInfo::GetInstance()->findEquip(sentFor)->nEnhanceLevel, level);
  EXPECT_EQ(CGlobalEquipInfo::GetInstance()->findEquip(other)->nEnhanceLevel, otherLevel);
  expectFreshLoginAgrees();
}

TEST_F(Forge, EnchantAndLevelUpRepliesGoToThePieceTheyWereSentFor) {
  const struct {
    const char* box;
    Tab tab;
    const char* button;
    int (*mark)(const Equip&);  ///< What the reply changes.
  } cases[] = {
      {"CheckBox_fumo", Tab::kFumo, "Button_fumo", [](const Equip& equip) { return equip.nSophi; }},
      {"CheckBox_shengji", Tab::kLevelUp, "Button_shengji", [](const Equip& equip) { return equip.nConfigId; }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.box);
    start(veteran());
    EquipStrengthLayer* forge = openForge();
    fill();
    tap(test.box);
    const int sentFor = forge->selectedId(test.tab);
    const int other = forge->listOf(test.tab).back();
    // With a single piece in the tab there would be no other selection to switch to, and the test
    // would prove nothing.
    ASSERT_NE(sentFor, other);
    // Looks the piece up by its id at each call. Levelling up changes nConfigId, but the id stays,
    // so the same piece is found before and after.
    const auto markOf = [&](int id) { return test.mark(*CGlobalEquipInfo::GetInstance()->findEquip(id)); };
    const int before = markOf(sentFor);
    const int otherBefore = markOf(other);
    server().delay();
    tap(test.button, forge->panelRoot(test.tab));
    forge->select(test.tab, other);  // A push could do this while the reply is on its way.
    server().behave();
    ASSERT_TRUE(advanceUntil([&] { return !isWaiting(); }, 10));
    // Asks for a difference, not an increase, because one of the two marks is a configuration id,
    // whose order means nothing.
    EXPECT_NE(markOf(sentFor), before);
    EXPECT_EQ(markOf(other), otherBefore);
    expectFreshLoginAgrees();
  }
}

TEST_F(Forge, ARefusedEnhanceOrEnchantChangesNothingAndSaysNothing) {
  const struct {
    const char* box;  ///< Null for the tab that the forge opens on.
    Tab tab;
    const char* button;
    game_cmd::GameCmd command;
  } cases[] = {
      {nullptr, Tab::kEnhance, "Button_xiangqing", game_cmd::CEquipEnhance},
      {"CheckBox_fumo", Tab::kFumo, "Button_fumo", game_cmd::CEquipSophi},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.button);
    start(veteran());
    EquipStrengthLayer* forge = openForge();
    if (test.box) tap(test.box);
    // A copy, not a reference: selected() returns the live piece, which would change along with
    // any wrong update and hide it.
    const Equip before = selected(test.tab);
    const std::int64_t gold = profile().nGameCoin;
    server().refuse(test.command, err_msg::FAILUE);
    forgetSent();
    tap(test.button, forge->panelRoot(test.tab));
    ASSERT_TRUE(advanceUntil([&] { return !isWaiting(); }, 10));
    // Unlike in the refusal suites, the request does go out here and the server turns it down. The
    // client then has to keep its values, show no dialog and make the button usable again.
    EXPECT_THAT(sent(), Contains(test.command));
    EXPECT_EQ(dialogText(), "");
    EXPECT_EQ(selected(test.tab).nEnhanceLevel, before.nEnhanceLevel);
    EXPECT_EQ(selected(test.tab).nSophi, before.nSophi);
    EXPECT_EQ(profile().nGameCoin, gold);
    EXPECT_TRUE(canTap(test.button, forge->panelRoot(test.tab)));
    // Ends the refusals before the fresh login that follows.
    server().behave();
    expectFreshLoginAgrees();
  }
}

TEST_F(Forge, EnchantingSpendsAStoneAndTheChosenMoneyAndAnnouncesAStar) {
  start(veteran());
  openForge();
  tap("CheckBox_fumo");
  EXPECT_EQ(forge().currentTab(), Tab::kFumo);
  shot("forge-enchant");
  // This refers to the stored piece, so nSophi below is its current value after each tap.
  Equip& piece = selected(Tab::kFumo);
  const int stone = stoneOf(piece);
  const int stones = CGlobalPropInfo::GetInstance()->propNum(stone);
  const int gold = profile().nGameCoin;
  const int diamonds = profile().nRMBCoin;
  const Config& config = *Config::getInstence();

  tap("Button_fumo");
  // The piece starts without enchantment, so one stone brings it to 1. This first step is paid in
  // gold, the money chosen at the start.
  EXPECT_EQ(piece.nSophi, 1);
  EXPECT_EQ(profile().nGameCoin, gold - config.getConstDataInt("equip_sophi_gold_cost"));
  EXPECT_EQ(CGlobalPropInfo::GetInstance()->propNum(stone), stones - 1);
  EXPECT_EQ(textOf("Label_LV_0_0"), to_string(stones - 1));

  // The two boxes exclude each other: choosing diamonds must clear gold.
  tap("CheckBox_diamond");
  EXPECT_TRUE(static_cast<CheckBox*>(widget("CheckBox_diamond"))->getSelectedState());
  EXPECT_FALSE(static_cast<CheckBox*>(widget("CheckBox_gold"))->getSelectedState());
  // The loop ends as soon as ten more would reach the star. If the star needed 25, nSophi would go
  // 1, 11, 21 and stop, as 21 + 10 is not below 25, and the single tap after the loop would cross
  // the mark.
  const int firstStar = piece.getConfig()->need_stone_number1;
  while (piece.nSophi + 10 < firstStar) tap("Button_fumo10");
  EXPECT_FALSE(isOpen<FMStarUpLayer>());
  tap("Button_fumo10");
  // Diamonds were charged for each point except the first, which gold paid for. At an nSophi of 31
  // that makes 30 times the price.
  EXPECT_EQ(profile().nRMBCoin, diamonds - config.getConstDataInt("equip_sophi_diamond_cost") * (piece.nSophi - 1));
  ASSERT_TRUE(isOpen<FMStarUpLayer>());
  EXPECT_TRUE(widget(417)->isVisible());
  shot("forge-enchant-star");
  tap("Button_close", window<FMStarUpLayer>());
  EXPECT_FALSE(isOpen<FMStarUpLayer>());
  expectFreshLoginAgrees();
}

TEST_F(Forge, ClosingTellsTheOthersOnceAndTheTabsOpenByLevel) {
  start(newcomer());
  openForge();
  // At a newcomer's level these three tabs are still shut, so the forge offers enhancing alone.
  EXPECT_FALSE(canTap("CheckBox_fumo"));
  EXPECT_FALSE(canTap("CheckBox_shengji"));
  EXPECT_FALSE(canTap("CheckBox_jinglian"));
  int closed = 0;
  // The event centre calls a member function on a registered object, so the count is kept through
  // a small node of its own.
  struct Listener : Node {
    int* count = nullptr;
    void heard() { ++*count; }
  };
  const RefPtr<Listener> listener = create<Listener>();
  listener->count = &closed;
  QorEventCenter::getInstence()->registerQorEvent(EVENT_EQUIP_STRENGTH_CLOSED, listener.get(), &Listener::heard);
  tap("Button_qianghua");
  // Exactly one call, so closing must not announce itself a second time.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(isOpen<EquipStrengthLayer>());
  // Signed off by hand before the listener and the counter it points to go out of scope, or a
  // later event would reach a dead object.
  QorEventCenter::getInstence()->deleteQorEvent(EVENT_EQUIP_STRENGTH_CLOSED, listener.get());
}

}  // namespace
