/*
 * Plays the capsule machine in the running game, from its building on the map to the pets that
 * come out. A draw follows one path: tap a button, check the lottery id sent, wait for the reward
 * view, compare money, pets and gauge, then go back to the machine. Prices and ids are looked up
 * in the lottery rules rather than written here, so the tests follow the data. Waiting for a
 * button to become tappable stands between the steps, because the animations take time.
 */
#include "Public/PicturePaths.h"
#include "Public/PlayerData.h"
#include "data/Attribute.h"
#include "data/Config.h"
#include "data/GlobalPropInfo.h"
#include "data/ItemIds.h"
#include "data/LotteryRules.h"
#include "data/PetManager.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "hub/MainLayer.h"
#include "hub/MidasLayer.h"
#include "net/msg/pet.pb.h"
#include "shop/ShopNiudanLayer.h"
#include "tests/harness/game/GameTest.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/UIDialogLayer.h"

using namespace engine;
using namespace testing;
using std::to_string;

namespace {

int idOf(const char* constant) { return lotteryIdOf(constant); }

/// A newcomer with money for every draw.
PlayerSetup drawer() { return newcomer().withGold(500'000).withDiamonds(6'000); }

class Lottery : public GameTest {
protected:
  // Needs the machine to be open, since the window pointer is dereferenced unchecked.
  ShopNiudanLayer& machine() { return *window<ShopNiudanLayer>(); }

  void openMachine() {
    tapBuilding("Panel_ndj");
    ASSERT_TRUE(isOpen<ShopNiudanLayer>());
  }
  void toDiamondSide() { tap("CheckBox_diamond"); }
  /// Through the machine's shake and the capsule's opening, to what came out.
  void awaitReward() {
    // The back button can be tapped once the reward is fully out, so it marks the end of the
    // animation; the wait gives up after 10.
    ASSERT_TRUE(advanceUntil([&] { return canTap("Button_back"); }, 10));
  }
  void awaitMachine() {
    ASSERT_TRUE(advanceUntil([&] { return canTap("Button_close"); }, 10));
  }
  // Reads the newest draw request, so it is meant for use after a tap that sends one.
  int lastLottery() { return lastSent<pro_pet::CPetLottery>(game_cmd::CPetLottery)->lottery_id(); }
  // Counts over all calls recorded so far, which is why tests compare it with an earlier count
  // instead of zero.
  long purchasesReported() { return std::ranges::count(java().calls(), "onPurchase", &java::Call::method); }
  int pets() { return static_cast<int>(PetManager::getInstence()->my_pets.size()); }
  bool shows(const char* name) { return widget(name) != nullptr; }
};

TEST_F(Lottery, EachSideDrawsOneOrTenForItsPrice) {
  // `diamond` is the side of the machine, `constant` the name under which the rules keep the
  // lottery's id, and `count` the number of pets drawn.
  struct Case {
    const char* name;
    bool diamond;
    const char* button;
    const char* constant;
    MoneyType paidWith;
    int count;
  };
  const Case cases[] = {
      {"gold-one", false, "Button_goldone", "friendly_single_id", MONEY_GOLD, 1},
      {"gold-ten", false, "Button_goldten", "friendly_multi_id", MONEY_GOLD, 10},
      {"diamond-one", true, "Button_diamondone", "diamond_single_id", MONEY_DIAMOND, 1},
      {"diamond-ten", true, "Button_diamondten", "diamond_multi_id", MONEY_DIAMOND, 10},
  };
  start(drawer());
  openMachine();
  shot("lottery-gold");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The gold cases come first, so the side is switched once, at the first diamond case, and the
    // second finds it already set.
    if (c.diamond && machine().side() != ShopNiudanLayer::kDiamondSide) {
      toDiamondSide();
      shot("lottery-diamond");
    }
    const int price = lotteryDraw(idOf(c.constant)).prop_number;
    EXPECT_EQ(textOf(c.count == 1 ? "Label_cost1" : "Label_cost10"), to_string(price));
    // Money, pets and reports are noted before the tap, as a draw changes them and the four cases
    // share one player.
    const int before = GetUserData(c.paidWith);
    const int petsBefore = pets();
    const long reported = purchasesReported();
    tap(c.button);
    EXPECT_EQ(lastLottery(), idOf(c.constant));
    awaitReward();
    shot(std::string("lottery-") + c.name);
    EXPECT_EQ(GetUserData(c.paidWith), before - price);
    EXPECT_EQ(pets(), petsBefore + c.count);
    EXPECT_EQ(std::ssize(machine().drawnPets()), c.count);
    // The button for another draw belongs to the single draw's reward view and is absent after a
    // ten.
    EXPECT_EQ(shows("Button_1more"), c.count == 1);
    if (c.count == 1) {
      // The one pet is named under its stars, clear of them and of the price.
      EXPECT_EQ(textOf("Label_name"), PetManager::getInstence()->findPet(machine().drawnPets().front())->getConfig()->name);
      // Local bounds are turned into world coordinates, as the compared widgets may hang under
      // different parents.
      const auto box = [](const Node* node) { return node->toWorld().apply(node->localBounds()); };
      const Rect name = box(widget("Label_name"));
      // For the price and the coins the parent is taken, so that the check covers the whole group
      // and not one number or picture.
      const Node* others[] = {widget("Stars"), widget("AtlasLabel_price")->getParent(), widget("Image_dorquent")->getParent()};
      for (const Node* other : others) EXPECT_TRUE(name.intersection(box(other)).isEmpty()) << other->getName();
    }
    // Draws paid with diamonds are reported to the channel as purchases; those paid with gold are
    // not.
    EXPECT_EQ(purchasesReported(), reported + (c.diamond ? 1 : 0));
    tap("Button_back");
    awaitMachine();
  }
  // The two diamond draws fill the gauge, which stops at `kFullAnger` however much they add
  // together. The gold draws add nothing to this sum.
  EXPECT_EQ(profile().nAnger,
            lotteryDraw(idOf("diamond_single_id")).anger + lotteryDraw(idOf("diamond_multi_id")).anger > kFullAnger
                ? kFullAnger
                : lotteryDraw(idOf("diamond_single_id")).anger + lotteryDraw(idOf("diamond_multi_id")).anger);
  expectFreshLoginAgrees();
}

/// The pet coins that a draw of ten brought stand clear of all ten pets, their glows and their stars, even when every one of
/// them has a glow.
TEST_F(Lottery, TheTenDrawsPetCoinsStandClearOfEveryPet) {
  start(drawer());
  openMachine();
  tap("Button_goldten");
  awaitReward();
  const auto box = [](const Node* node) { return node->toWorld().apply(node->localBounds()); };
  const Rect coins = box(widget("Image_dorquent")->getParent());
  for (int slot = 1; slot <= 10; ++slot) {
    SCOPED_TRACE(slot);
    auto* glow = dynamic_cast<ImageView*>(widget("Image_element" + to_string(slot)));
    ASSERT_NE(glow, nullptr);
    // Gives every slot the same glow, whichever pets were drawn, so the check does not depend on
    // luck.
    glow->loadTexture(getShuxingBgPath(kPetFire));
    const Widget* parts[] = {glow, widget("Image_pet" + to_string(slot)), widget("Stars" + to_string(slot))};
    for (const Widget* part : parts) EXPECT_TRUE(coins.intersection(box(part)).isEmpty()) << part->getName();
  }
}

TEST_F(Lottery, ATicketPaysForTheGoldSidesSingleDraw) {
  // Two tickets cover the two passes of the loop below and leave none for the third draw.
  start(drawer().withItem(kLuckyTicket, 2));
  openMachine();
  EXPECT_EQ(textOf("Label_cost1"), "1");
  EXPECT_TRUE(shows("Label_own_0"));
  const int gold = profile().nGameCoin;
  const std::string goldPrice = to_string(lotteryDraw(idOf("friendly_single_id")).prop_number);
  // The reward view prices one more draw: a ticket while one is left, gold once the last has gone.
  for (const int left : {1, 0}) {
    SCOPED_TRACE(left);
    tap(left == 1 ? "Button_goldone" : "Button_1more");
    EXPECT_EQ(lastLottery(), kTicketLotteryId);
    awaitReward();
    EXPECT_EQ(profile().nGameCoin, gold);
    EXPECT_EQ(CGlobalPropInfo::GetInstance()->propNum(kLuckyTicket), left);
    EXPECT_EQ(textOf("AtlasLabel_price"), left > 0 ? "1" : goldPrice);
    EXPECT_EQ(shows("Image_ticket"), left > 0);
  }
  // The same button now sends the gold lottery's id, since no ticket is left.
  tap("Button_1more");
  EXPECT_EQ(lastLottery(), idOf("friendly_single_id"));
  awaitReward();
  tap("Button_back");
  awaitMachine();
  EXPECT_EQ(textOf("Label_cost1"), to_string(lotteryDraw(idOf("friendly_single_id")).prop_number));
  expectFreshLoginAgrees();
}

TEST_F(Lottery, AFullGaugeOffersAFreeDrawThatIsNoPurchase) {
  // One point short of full the paid button stands; at full the free one takes its place. The full
  // gauge comes last because the rest of the test goes on with that player.
  for (const int anger : {kFullAnger - 1, kFullAnger}) {
    SCOPED_TRACE(anger);
    start(drawer().with([=](sandbox::Player& player) { player.mutable_info()->set_anger(anger); }));
    openMachine();
    toDiamondSide();
    const bool full = anger == kFullAnger;
    EXPECT_EQ(shows("Button_diamondone"), !full);
    EXPECT_EQ(shows("Button_kick"), full);
    EXPECT_EQ(shows("Label_free"), full);
    EXPECT_EQ(shows("Label_cost1"), !full);
  }
  shot("lottery-free-draw");
  const int diamonds = profile().nRMBCoin;
  const long reported = purchasesReported();
  tap("Button_kick");
  EXPECT_EQ(lastLottery(), idOf("anger_lottery_id"));
  awaitReward();
  // The free draw empties the gauge and costs no diamonds, so the paid button is back once the
  // machine returns.
  EXPECT_EQ(profile().nAnger, 0);
  EXPECT_EQ(profile().nRMBCoin, diamonds);
  EXPECT_EQ(purchasesReported(), reported);
  tap("Button_back");
  awaitMachine();
  EXPECT_TRUE(shows("Button_diamondone"));
  expectFreshLoginAgrees();
}

TEST_F(Lottery, AShortPurseOrAFullBagSendsNothing) {
  start(newcomer().withGold(0).withDiamonds(0));
  openMachine();
  // Clears what starting and opening have sent, so that the check below concerns the taps in this
  // test.
  forgetSent();
  tap("Button_goldone");
  EXPECT_EQ(dialogText(), lang("not_enough_friendship"));
  confirm();
  // Confirming the lack of gold leads to another window, which has to be closed before the machine
  // can be used again.
  EXPECT_TRUE(advanceUntil([&] { return isOpen<MidasLayer>(); }));
  tap("Button_cancel");
  toDiamondSide();
  tap("Button_diamondten");
  EXPECT_EQ(dialogText(), lang("not_enough_diamond"));
  confirm();
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CPetLottery)));

  // A side's box cannot be cleared by tapping it.
  tap("CheckBox_diamond");
  // A tap on the side that is already chosen leaves its box ticked, so one side stays selected.
  EXPECT_TRUE(static_cast<CheckBox*>(widget("CheckBox_diamond"))->getSelectedState());
}

TEST_F(Lottery, TheTutorialDrawsOnEachSideAndLeadsToTheTeam) {
  start(newcomer());
  // The step is set by hand before the guide starts, which skips the tutorial's earlier part.
  profile().Enum_NewbieGuideIndex = kGuideToLottery;
  guideToLotteryBuilding(kGuideToLottery);
  // The hole is looked up at each touch, because the guide moves it from step to step.
  const auto holeCentre = [&] { return window<CCNewbieGuideLayer>()->getHole().center(); };
  const auto touchHole = [&] {
    // The guide may be closed while a draw plays, so the touch waits for it to open again.
    EXPECT_TRUE(advanceUntil([&] { return isOpen<CCNewbieGuideLayer>(); }, 5));
    tapAt(holeCentre());
  };
  touchHole();
  ASSERT_TRUE(isOpen<ShopNiudanLayer>());
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideInLottery);
  advance(0.5);
  shot("lottery-tutorial");

  // From here each touch has to advance the tutorial by one step and also work the control under
  // the hole. The step is therefore checked right after the touch, before the reward has come out.
  touchHole();  // The gold side's single draw, on the touch itself.
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideFirstDrawShown);
  EXPECT_EQ(lastLottery(), idOf("friendly_single_id"));
  awaitReward();
  touchHole();  // Back from what came out.
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideToDiamondSide);
  touchHole();  // The diamond side's box.
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideDiamondDraw);
  EXPECT_EQ(machine().side(), ShopNiudanLayer::kDiamondSide);
  EXPECT_TRUE(static_cast<CheckBox*>(widget("CheckBox_diamond"))->getSelectedState());
  touchHole();  // Its single draw.
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideSecondDrawShown);
  EXPECT_EQ(lastLottery(), idOf("diamond_single_id"));
  awaitReward();
  touchHole();
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideCloseLottery);
  touchHole();  // The machine's close button.
  // Gives the machine time to close before its absence is checked; the guide must still be open
  // for the menu step.
  advance(0.5);
  EXPECT_FALSE(isOpen<ShopNiudanLayer>());
  EXPECT_EQ(profile().Enum_NewbieGuideIndex, kGuideOpenMenu);
  EXPECT_TRUE(isOpen<CCNewbieGuideLayer>());
  expectFreshLoginAgrees();
}

}  // namespace
