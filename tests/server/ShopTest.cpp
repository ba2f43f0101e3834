/*
 * Drives a sandbox server through its game port with requests for goods, purchases, refreshes and
 * pet draws, then checks both the reply and the player record that the server stores. Each test
 * gets a fresh server with the player vera on it, logged in before the test body runs. Requests go
 * through small helpers that build the message, while edit() bypasses the protocol and writes a
 * state straight into the store, such as no gold or a full gauge. Expected prices come from the
 * same tables that the server reads, so the tests hold relations between numbers and not the
 * numbers themselves.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/ItemIds.h"
#include "data/LotteryRules.h"
#include "data/PetManager.h"
#include "data/ShopRules.h"
#include "data/StoreTables.h"
#include "data/TeamRules.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/login.pb.h"
#include "net/msg/pet.pb.h"
#include "net/msg/shop.pb.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/game/Caller.h"

using namespace testing;
using namespace err_msg;

namespace {

/// The server's side of the shops and the capsule machine: it takes only what a request may spend, and a refusal takes nothing.
class ShopServer : public StageTest {
protected:
  // The members are built before this body runs, so vera exists and the caller is connected by the
  // time of the login.
  ShopServer() {
    loadStoreTables();  // The prices and constants that the server reads too.
    m_caller.ask<login::SLogin>(game_cmd::CLogin, verified(server, "vera"));
  }

  template <class Reply>
  Reply ask(game_cmd::GameCmd command, const google::protobuf::Message& request) {
    return m_caller.ask<Reply>(command, request);
  }
  sandbox::Player player() { return server.player("vera"); }
  // Works on a copy and stores the whole record back, so the change must touch only what the test
  // means to set; nothing else may alter the player in between.
  void edit(const std::function<void(sandbox::Player&)>& change) {
    sandbox::Player changed = player();
    change(changed);
    server.store("vera", changed);
  }
  // Sends the frame by hand and reads the last one that came back. With no answer it returns an
  // empty message, which is why a test must check the number of items before it takes items(0).
  pro_shop::SGetShopItems goodsOf(int shopId) {
    pro_shop::CGetShopItems request;
    request.set_shop_id(shopId);
    // Its reply has no `ret`.
    m_caller.sendBytes(sandbox::encodeFrame(game_cmd::CGetShopItems, request.SerializePartialAsString()));
    pro_shop::SGetShopItems reply;
    const auto answers = m_caller.frames();
    if (!answers.empty()) reply.ParsePartialFromString(answers.back().body());
    return reply;
  }
  int buy(int shopId, int index) {
    pro_shop::CBuyItem request;
    request.set_shop_id(shopId);
    request.set_index(index);
    return ask<pro_shop::SBuyItem>(game_cmd::CBuyItem, request).ret();
  }
  // `done` is the number of refreshes that the client believes it has made, not the number of the
  // one it asks for: the first refresh sends 0.
  pro_shop::SRefreshShop refresh(int shopId, int done) {
    pro_shop::CRefreshShop request;
    request.set_shop_id(shopId);
    request.set_diamond_refresh_times(done);
    return ask<pro_shop::SRefreshShop>(game_cmd::CRefreshShop, request);
  }
  pro_pet::SPetLottery draw(int lotteryId) {
    pro_pet::CPetLottery request;
    request.set_lottery_id(lotteryId);
    return ask<pro_pet::SPetLottery>(game_cmd::CPetLottery, request);
  }

  // Declaration order matters here: vera is created on the server, and the caller below connects
  // to its port, so the server must come first.
  SandboxServer server{kStartTime};
  const sandbox::Player vera = server.create("vera", sandbox::VETERAN);

private:
  Caller m_caller{server, server.gamePort()};
};

TEST_F(ShopServer, GoodsAreSoldOnceForTheirPrice) {
  const auto offer = goodsOf(Enum_Shop_PT);
  ASSERT_EQ(offer.items_size(), kGoodsOnOffer);
  EXPECT_THAT(offer.items(), Each(Property(&pro_shop::ItemInfo::is_saled, false)));
  EXPECT_EQ(goodsOf(Enum_Shop_PT).SerializeAsString(), offer.SerializeAsString()) << "the same goods until the next draw";

  const ShopGoods& goods = shopGoods(offer.items(0).config_id());
  const int gold = player().info().gold_coin();
  EXPECT_EQ(buy(Enum_Shop_PT, 0), SUCCESS);
  EXPECT_EQ(player().info().gold_coin(), gold - goods.price);
  EXPECT_TRUE(goodsOf(Enum_Shop_PT).items(0).is_saled());

  EXPECT_EQ(buy(Enum_Shop_PT, 0), FAILUE) << "sold";
  // Places run from 0 to kGoodsOnOffer - 1, so this is the first index past the end.
  EXPECT_EQ(buy(Enum_Shop_PT, kGoodsOnOffer), FAILUE) << "no such place";
  EXPECT_EQ(buy(7, 0), FAILUE) << "no such shop";
  // Place 1 is still unsold, so only the missing gold can cause the next refusal.
  edit([](sandbox::Player& p) { p.mutable_info()->set_gold_coin(0); });
  EXPECT_EQ(buy(Enum_Shop_PT, 1), LACK_OF_PROP);
  EXPECT_FALSE(goodsOf(Enum_Shop_PT).items(1).is_saled());
}

TEST_F(ShopServer, TheVipShopsGoodsStayOnSale) {
  edit([](sandbox::Player& p) { p.mutable_info()->set_vip_money(1'000'000); });
  goodsOf(Enum_Shop_VIP);
  EXPECT_EQ(buy(Enum_Shop_VIP, 0), SUCCESS);
  EXPECT_EQ(buy(Enum_Shop_VIP, 0), SUCCESS);
  EXPECT_FALSE(goodsOf(Enum_Shop_VIP).items(0).is_saled());
}

TEST_F(ShopServer, RefreshesAreCountedPricedAndLimitedByVip) {
  edit([](sandbox::Player& p) { p.mutable_info()->set_vip_level(kShopRefreshVip - 1); });
  EXPECT_EQ(refresh(Enum_Shop_PT, 0).ret(), ERROR_VIP_LEVEL);
  edit([](sandbox::Player& p) { p.mutable_info()->set_vip_level(kShopRefreshVip); });
  // The VIP level is sufficient by now, so this refusal comes from the shop itself.
  EXPECT_EQ(refresh(Enum_Shop_BQT, 0).ret(), FAILUE) << "the tower shop has no refresh";
  EXPECT_EQ(refresh(Enum_Shop_PT, 1).ret(), DIFFERENT_TIMES);

  const int gold = player().info().gold_coin();
  // Sending 0 still works after the three refusals above, which shows that a refused refresh is
  // not counted.
  const auto first = refresh(Enum_Shop_PT, 0);
  ASSERT_EQ(first.ret(), SUCCESS);
  EXPECT_EQ(first.gold_coin(), gold - shopRefreshPrice(Enum_Shop_PT, 1));
  EXPECT_EQ(goodsOf(Enum_Shop_PT).diamond_refresh_times(), 1);
  // The price depends on which refresh it is: the first is charged as number 1 and this one as
  // number 2, each from the gold left before it.
  EXPECT_EQ(refresh(Enum_Shop_PT, 1).gold_coin(), first.gold_coin() - shopRefreshPrice(Enum_Shop_PT, 2));
}

TEST_F(ShopServer, TheMachineTakesItsPriceAndKeepsTheGauge) {
  const int diamonds = player().info().diamond();
  const int single = lotteryIdOf("diamond_single_id");
  const auto drawn = draw(single);
  ASSERT_EQ(drawn.ret(), SUCCESS);
  EXPECT_THAT(drawn.add_pets(), SizeIs(1));
  EXPECT_EQ(drawn.prop_change().prop_number(), diamonds - lotteryDraw(single).prop_number);
  EXPECT_EQ(drawn.anger(), lotteryDraw(single).anger);
  EXPECT_EQ(player().info().anger(), drawn.anger());

  // One single draw has not filled the gauge, so the draw that is paid with anger is still
  // refused.
  EXPECT_EQ(draw(lotteryIdOf("anger_lottery_id")).ret(), LACK_OF_ANGER);
  EXPECT_EQ(draw(99).ret(), ERROR_LOTTERY_TYPE);
  edit([](sandbox::Player& p) { p.mutable_items()->erase(kLuckyTicket); });
  EXPECT_EQ(draw(kTicketLotteryId).ret(), LACK_OF_PROP);
  // Leaves nine free places, too few for the multi draw but enough for the single pet of the free
  // draw further down.
  edit([](sandbox::Player& p) { p.set_pet_capacity(p.pets_size() + 9); });
  EXPECT_EQ(draw(lotteryIdOf("diamond_multi_id")).ret(), PET_PACK_FULL);
  edit([](sandbox::Player& p) { p.mutable_info()->set_anger(kFullAnger); });
  const auto free = draw(lotteryIdOf("anger_lottery_id"));
  EXPECT_EQ(free.ret(), SUCCESS);
  EXPECT_EQ(free.anger(), 0);
  // The diamonds are still what the first draw left, so neither the refusals nor the free draw
  // took any.
  EXPECT_EQ(player().info().diamond(), drawn.prop_change().prop_number());
}

TEST_F(ShopServer, ANewPlayersDrawsBringFamiliesThatCanFillTheTeam) {
  const auto familyOf = [](const pro_pet::PetInfo& pet) {
    return PetManager::getInstence()->getPetConfig(pet.config_id())->evolve_group_id;
  };
  // Many lives, so that chance alone would have brought a family twice in one of them.
  for (int life = 0; life < 20; ++life) {
    edit([](sandbox::Player& p) {
      // Keeps only pet 0, so that each life starts from a team of one and the pets of the life
      // before take up no room.
      p.mutable_pets()->DeleteSubrange(1, p.pets_size() - 1);
      p.mutable_info()->set_diamond(1'000'000);
    });
    // The set starts with the family of the pet that was kept. insert().second is false for a
    // family already in it, so a repeat fails at the pet that brings it; kTeamSize - 1 new pets
    // and the kept one make a full team.
    std::set<int> families{familyOf(player().pets(0))};
    const auto drawn = draw(lotteryIdOf("diamond_multi_id"));
    ASSERT_EQ(drawn.ret(), SUCCESS);
    for (int n = 0; n < kTeamSize - 1; ++n)
      EXPECT_TRUE(families.insert(familyOf(drawn.add_pets(n))).second) << "life " << life << ", pet " << n;
  }
}

}  // namespace
