/*
 * Drives the potential shop window from a Lua call through taps to the request, then compares the
 * labels, the local profile and the stored counts. The helpers build on one another: a test sets
 * up a player with start, openShop brings up the window, cell finds a pack's row by its id, and
 * buy taps that row's button. One table of packs supplies the expected prices and stocks.
 */
#include "activity/LuaLayer.h"
#include "data/Config.h"
#include "data/GlodalOCC.h"
#include "engine/ui/Widgets.h"
#include "net/msg/rascal.pb.h"
#include "occupation/CCPotentialShopLayer.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RewardAlert.h"

using namespace engine;
using namespace testing;

namespace {

/// The sample shop's packs: potential, price and stock a day.
struct Pack {
  int id, potential, cost, stock;
};
constexpr Pack kPacks[] = {{1, 50, 20, 5}, {2, 150, 55, 3}, {3, 500, 170, 2}, {4, 1500, 480, 1}};

OccupationState& state() { return *CGlodalOCC::GetInstance()->GetGlobalUserData(); }

class PotentialShop : public GameTest {
protected:
  CCPotentialShopLayer* shop() { return window<CCPotentialShopLayer>(); }
  // Needs a started player. A failed ASSERT leaves only this helper, not the test that called it.
  void openShop() {
    ASSERT_TRUE(LuaLayer::getInstence()->scripts().executeString("CCPotentialShopLayer:show()"));
    frame();
    ASSERT_TRUE(shop());
  }
  // The row's tag is the pack's id. The result is null when no row has that tag or the child is
  // not a Widget.
  Widget* cell(int id) { return dynamic_cast<Widget*>(shop()->find<ScrollView>("ScrollView_7")->getChildByTag(id)); }
  void buy(int id) {
    // Clearing the record first means that a later look at the sent messages covers this purchase
    // alone.
    forgetSent();
    tap("Button_goumai", cell(id));
    frame(2);
  }
};

TEST_F(PotentialShop, APackIsBoughtForDiamondsAndAFreshLoginAgrees) {
  start(veteran().withVip(1).withDiamonds(500));
  openShop();
  auto* list = shop()->find<ScrollView>("ScrollView_7");
  // Three rows fill the view, so four packs need an inner height of four rows. Positions count up
  // from the bottom: pack 1 is centred at 3.5 rows, at the top, and pack 4 at 0.5.
  const float pitch = list->getSize().height / 3;
  EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 4 * pitch);
  EXPECT_FLOAT_EQ(cell(1)->getPosition().y, 3.5f * pitch);
  EXPECT_FLOAT_EQ(cell(4)->getPosition().y, 0.5f * pitch);
  const int allowance = Config::getInstence()->getVipCfg(1)->buy_potential_times;
  EXPECT_EQ(textOf("Label_66", shop()), std::to_string(allowance));
  shot("potential-shop");

  // Read before the purchase, because the check below is on the gain: pack 2 adds 150 potential
  // and takes 55 of the 500 diamonds, which leaves 445.
  const int potential = profile().nPotential;
  buy(2);
  const auto request = lastSent<pro_rascal::CBuyPotential>(game_cmd::CBuyPotential);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->id(), 2);
  EXPECT_TRUE(isOpen<RewardAlert>());
  EXPECT_EQ(profile().nRMBCoin, 500 - kPacks[1].cost);
  EXPECT_EQ(profile().nPotential, potential + kPacks[1].potential);
  EXPECT_EQ(textOf("Label_left", cell(2)), std::to_string(kPacks[1].stock - 1));
  EXPECT_EQ(textOf("Label_left", cell(1)), std::to_string(kPacks[0].stock)) << "only the bought pack's stock changes";
  EXPECT_EQ(textOf("Label_66", shop()), std::to_string(allowance - 1));
  shot("potential-shop-bought");
  expectFreshLoginAgrees();
  // This counter goes up with purchases, while Label_66 counts down what is left of the VIP
  // allowance.
  EXPECT_EQ(state().buy_potential_times, 1);
  EXPECT_EQ(CGlodalOCC::GetInstance()->getNum(2), kPacks[1].stock - 1);
}

TEST_F(PotentialShop, EachPriceStandsInTheMiddleOfItsButtonsFace) {
  start(veteran().withVip(1));
  openShop();
  frame();
  for (const Pack& pack : kPacks) {
    Widget* buy = widget("Button_goumai", cell(pack.id));
    if (!buy) continue;  // scrolled out of sight
    const Rect face = drawnBox(buy, dynamic_cast<Button*>(buy)->getTexturePath());
    for (const Node* price : buy->getChildren()) {
      // Both boxes are compared in world coordinates. The price may sit up to 3 off the face's
      // middle in height, but may not stick out above or below it.
      const Rect box = price->toWorld().apply(price->localBounds());
      EXPECT_NEAR(box.center().y, face.center().y, 3) << "pack " << pack.id;
      EXPECT_TRUE(box.minY() >= face.minY() && box.maxY() <= face.maxY()) << "pack " << pack.id;
    }
  }
}

TEST_F(PotentialShop, RefusalsComeInOrderAndSendNothing) {
  // Pack 3 is sold out and every purchase of the day is made; the diamond test still comes first.
  const auto soldOut = [](int diamonds) {
    return veteran().withVip(0).withDiamonds(diamonds).with([](sandbox::Player& player) {
      (*player.mutable_potential_bought())[3] = 2;
      player.mutable_info()->set_buy_potential_times(0);
    });
  };
  start(soldOut(10));
  openShop();
  EXPECT_EQ(textOf("Label_left", cell(3)), "0");
  // Ten diamonds are below even the cheapest price, 20, so the sold-out pack and the one in stock
  // get the same message.
  for (const auto& [pack, message] : {std::pair{3, "no_RMBCoin"}, {1, "no_RMBCoin"}}) {
    buy(pack);
    EXPECT_EQ(dialogText(), lang(message)) << pack;
    confirm();
  }
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CBuyPotential)));
  quit();

  // The second change runs on top of soldOut's and replaces the 0 with 1, which uses up the
  // allowance at VIP 0.
  start(soldOut(5000).with([](sandbox::Player& player) { player.mutable_info()->set_buy_potential_times(1); }));
  openShop();
  EXPECT_EQ(textOf("Label_66", shop()), "0");
  // With 5000 diamonds the price no longer stops anything. Pack 3 fails on both stock and
  // allowance and names the stock, so stock is tested first; pack 1 has stock left and fails on
  // the allowance alone.
  for (const auto& [pack, message] : {std::pair{3, "buy_prop_number_over"}, {1, "buy_times_over"}}) {
    buy(pack);
    EXPECT_EQ(dialogText(), lang(message)) << pack;
    confirm();
    EXPECT_THAT(sent(), Not(Contains(game_cmd::CBuyPotential))) << pack;
  }
}

}  // namespace
