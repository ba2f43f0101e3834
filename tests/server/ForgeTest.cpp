/*
 * Drives the two ways to improve a piece of equipment, enhancing and enchanting, through requests
 * to the test server. Small builders fill in the requests, and the tests compare the replies with
 * the starting record in vera and with the current one from player(). The refusal tests write a
 * prepared record to the server and log in again before they ask, then check that the record is
 * still the same.
 */
#include <gmock/gmock.h>

#include "net/msg/equip.pb.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "tests/harness/game/VeteranOnServer.h"

using namespace testing;
using namespace pro_equip;

namespace {

class ForgeServer : public VeteranOnServer {
protected:
  const EquipInfo& firstPiece() const { return vera.equips(0); }
};

CEquipEnhance enhancing(int equipId) {
  CEquipEnhance request;
  request.set_equip_id(equipId);
  return request;
}

// Money 1 pays with gold and 2 with diamonds. The tests have 1 and 10 times accepted and 3
// refused, so the count is not a free number.
CEquipSophi enchanting(int equipId, int money, int times) {
  CEquipSophi request;
  request.set_equip_id(equipId);
  request.set_money_type(money);
  request.set_sophi_times(times);
  return request;
}

TEST_F(ForgeServer, EnhancingPaysGoldAndStaysWithinThePlayersLevel) {
  // A copy, so the level from before the first request stays at hand for the comparisons.
  const EquipInfo piece = firstPiece();
  const SEquipEnhance reply = ask<SEquipEnhance>(game_cmd::CEquipEnhance, enhancing(piece.equip_id()));
  ASSERT_EQ(reply.ret(), err_msg::SUCCESS);
  EXPECT_GT(reply.enhance_level(), piece.enhance_level());
  EXPECT_EQ(equip(piece.equip_id()).enhance_level(), reply.enhance_level());
  EXPECT_LT(reply.gold_coin(), vera.info().gold_coin());
  EXPECT_EQ(player().info().gold_coin(), reply.gold_coin());

  // Every try, lucky or not, ends at the player's level at the latest.
  for (int tries = 0; tries < 100 && equip(piece.equip_id()).enhance_level() < vera.info().level(); ++tries)
    ASSERT_EQ(ask<SEquipEnhance>(game_cmd::CEquipEnhance, enhancing(piece.equip_id())).ret(), err_msg::SUCCESS);
  // The loop above also ends after 100 tries, so a level that stopped rising fails here instead of
  // hanging the test.
  EXPECT_EQ(equip(piece.equip_id()).enhance_level(), vera.info().level());
  // The piece is now at the player's level, so one more try must be refused and must cost nothing.
  const sandbox::Player before = player();
  EXPECT_EQ(ask<SEquipEnhance>(game_cmd::CEquipEnhance, enhancing(piece.equip_id())).ret(), err_msg::PLAYER_LEVEL_NOT_ENOUGH);
  EXPECT_TRUE(isUnchanged(before));
}

TEST_F(ForgeServer, EnhancingRefusesAnUnknownPieceAndAShortPurse) {
  EXPECT_EQ(ask<SEquipEnhance>(game_cmd::CEquipEnhance, enhancing(999'999)).ret(), err_msg::FAILUE);
  sandbox::Player poor = player();
  poor.mutable_info()->set_gold_coin(0);
  // The changed record replaces the stored one, and the login that follows starts the session from
  // it. The same copy then serves as the expected state after the refusal.
  server.store("vera", poor);
  login();
  EXPECT_EQ(ask<SEquipEnhance>(game_cmd::CEquipEnhance, enhancing(firstPiece().equip_id())).ret(), err_msg::LACK_OF_GOLDCOIN);
  EXPECT_TRUE(isUnchanged(poor));
}

TEST_F(ForgeServer, EnchantingSpendsStonesAndTheChosenMoneyAndRepliesWithTotals) {
  const EquipInfo piece = firstPiece();
  const SEquipSophi once = ask<SEquipSophi>(game_cmd::CEquipSophi, enchanting(piece.equip_id(), 1, 1));
  ASSERT_EQ(once.ret(), err_msg::SUCCESS);
  // The stone's id is learned from the reply, so the test holds no item number of its own.
  const int stone = once.prop_change().prop_id();
  EXPECT_EQ(once.sophi(), piece.sophi() + 1);
  EXPECT_LT(once.gold_coin(), vera.info().gold_coin());
  EXPECT_FALSE(once.has_diamond());
  EXPECT_EQ(once.prop_change().prop_number(), sandbox::balance(vera, stone) - 1);
  EXPECT_GT(once.equip_info().sophi_hp(), piece.sophi_hp());
  // Kept for the check after the second request: that one pays in diamonds, so the gold must still
  // be down by this first price alone.
  const int goldPrice = vera.info().gold_coin() - once.gold_coin();

  const SEquipSophi tenfold = ask<SEquipSophi>(game_cmd::CEquipSophi, enchanting(piece.equip_id(), 2, 10));
  ASSERT_EQ(tenfold.ret(), err_msg::SUCCESS);
  // One enchantment and then ten make 11, which is also the number of stones gone at the end.
  EXPECT_EQ(tenfold.sophi(), piece.sophi() + 11);
  // Ten enchantments cost ten times a single price, so the amount spent must divide by 10 whatever
  // that price is.
  EXPECT_EQ((vera.info().diamond() - tenfold.diamond()) % 10, 0);
  EXPECT_LT(tenfold.diamond(), vera.info().diamond());
  EXPECT_FALSE(tenfold.has_gold_coin());
  const sandbox::Player after = player();
  EXPECT_EQ(after.info().gold_coin(), vera.info().gold_coin() - goldPrice);
  EXPECT_EQ(after.info().diamond(), tenfold.diamond());
  EXPECT_EQ(equip(piece.equip_id()).sophi(), tenfold.sophi());
  EXPECT_EQ(sandbox::balance(after, stone), sandbox::balance(vera, stone) - 11);
}

TEST_F(ForgeServer, EnchantingRefusesWhatTheRequestCannotPayOrDoesNotName) {
  const EquipInfo piece = firstPiece();
  // This paid enchantment is made to learn the stone's id. The record is read after it, so its
  // cost is already part of the state compared below.
  const int stone = ask<SEquipSophi>(game_cmd::CEquipSophi, enchanting(piece.equip_id(), 1, 1)).prop_change().prop_id();
  sandbox::Player few = player();
  (*few.mutable_items())[stone] = 5;
  few.mutable_info()->set_diamond(0);
  server.store("vera", few);
  login();
  // Five stones cover one enchantment but not ten, and no diamonds are left, so the last two rows
  // fail on stones and on diamonds respectively. Since a refusal changes nothing, the rows can
  // share one record.
  const struct {
    const char* name;
    CEquipSophi request;
    err_msg::Result expected;
  } cases[] = {
      {"an unknown piece", enchanting(999'999, 1, 1), err_msg::FAILUE},
      {"three at once", enchanting(piece.equip_id(), 1, 3), err_msg::FAILUE},
      {"an unknown money", enchanting(piece.equip_id(), 7, 1), err_msg::FAILUE},
      {"more stones than owned", enchanting(piece.equip_id(), 1, 10), err_msg::LACK_OF_PROP},
      {"diamonds not owned", enchanting(piece.equip_id(), 2, 1), err_msg::LACK_OF_DIAMOND},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(ask<SEquipSophi>(game_cmd::CEquipSophi, each.request).ret(), each.expected);
    EXPECT_TRUE(isUnchanged(few));
  }
}

}  // namespace
