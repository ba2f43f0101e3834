/*
 * Checks the two ways to improve equipment, refining and levelling up, against a server with a
 * wealthy veteran player. Each test gives the player pieces through edit, sends one request per
 * step, and then compares the reply with the stored player, since both must tell the same story.
 * The success tests pin exact prices and payouts. The refusal tests run tables of cases, put the
 * player's means back before each one, and demand that the stored player is the same after the
 * request as before.
 */
#include <gmock/gmock.h>

#include "data/EquipRules.h"
#include "data/GlobalUserInfo.h"
#include "net/msg/equip.pb.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "tests/harness/game/VeteranOnServer.h"

using namespace testing;
using namespace pro_equip;

namespace {

// Equipment ids: 20000 + 100 x grade + 10 x element + part. Grade 5 is the only one that refines; grades 1 to 4 level up.
constexpr int kRefinable = 20511;
// Differs from kRefinable only in the part, 2 instead of 1, so it is the nearest piece that must
// not count as a copy.
constexpr int kOtherRefinable = 20512;
// By the scheme above this is grade 4, element 1, part 1, so it levels up and does not refine.
constexpr int kQualityFive = 20411;
constexpr int kFirstGrade = 20111;
constexpr int kHammer = 30105;
constexpr int kRefineOpening = 80;
constexpr int kLevelUpOpening = 50;
constexpr int kRich = 200'000'000;
constexpr int kDust = 2'000;
constexpr int kHammers = 100;

// The base class supplies the server, the player and the lookups by piece or item id; the helpers
// here build the pieces and the two requests.
class Refine : public VeteranOnServer {
protected:
  // Level 80 meets the opening level of refining and, being above 50, that of levelling up too, so
  // a test that wants a level refusal has to lower it.
  Refine() {
    edit([](sandbox::Player& player) {
      player.mutable_info()->set_level(kRefineOpening);
      player.mutable_info()->set_gold_coin(kRich);
      (*player.mutable_items())[kPurifyMaterialId] = kDust;
      (*player.mutable_items())[kHammer] = kHammers;
    });
  }

  /// Gives the player a piece, and answers its id.
  int give(int configId, int refineLevel = 0, int grid = -1) {
    // The id is copied out inside the edit, because the reference to the new piece belongs to the
    // player object that the edit works on. A grid of -1 leaves the piece unworn, while 0 puts it
    // on.
    int id = 0;
    edit([&](sandbox::Player& player) {
      EquipInfo& equip = sandbox::addEquip(player, configId);
      equip.set_refine_level(refineLevel);
      equip.set_grid(grid);
      id = equip.equip_id();
    });
    return id;
  }

  // The pieces are the copies offered for consumption. A plain step offers none, which is the
  // default.
  SEquipRefine refine(int equipId, std::vector<int> pieces = {}) {
    CEquipRefine request;
    request.set_equip_id(equipId);
    for (const int piece : pieces) request.add_other_equip_id(piece);
    return ask<SEquipRefine>(game_cmd::CEquipRefine, request);
  }
  SEquipLevelup levelUp(int equipId) {
    CEquipLevelup request;
    request.set_equip_id(equipId);
    return ask<SEquipLevelup>(game_cmd::CEquipLevelup, request);
  }
  int gold() { return player().info().gold_coin(); }
};

TEST_F(Refine, AStepPaysGoldAndDustAndRaisesTheLevelByOne) {
  // Going from 2 to 3 is a plain step, priced at 3,000,000 gold and 60 dust.
  const int piece = give(kRefinable, 2);
  const SEquipRefine reply = refine(piece);
  ASSERT_EQ(reply.ret(), err_msg::SUCCESS);
  EXPECT_EQ(equip(piece).refine_level(), 3);
  EXPECT_EQ(gold(), kRich - 3'000'000);
  EXPECT_EQ(reply.gold_coin(), gold());
  EXPECT_EQ(items(kPurifyMaterialId), kDust - 60);
  ASSERT_EQ(reply.prop_change_size(), 1);  // A plain step gives nothing back.
  EXPECT_EQ(reply.prop_change(0).prop_id(), kPurifyMaterialId);
  // The number is what is left, not what was spent: 2,000 - 60 = 1,940.
  EXPECT_EQ(reply.prop_change(0).prop_number(), kDust - 60);
  EXPECT_THAT(reply.remove_equip_id(), IsEmpty());
}

TEST_F(Refine, AFifthStepEatsTheSparesItIsGivenAndPaysOutTheNewStage) {
  // Going from 9 to 10 is a fifth step, which takes copies of the piece as well as gold and dust.
  const int piece = give(kRefinable, 9);
  const int first = give(kRefinable);
  const int second = give(kRefinable);
  // A third copy that would serve as well but is not named in the request; it shows that the
  // server eats only the named ones.
  const int kept = give(kRefinable);
  const SEquipRefine reply = refine(piece, {first, second});
  ASSERT_EQ(reply.ret(), err_msg::SUCCESS);
  EXPECT_EQ(equip(piece).refine_level(), 10);
  EXPECT_THAT(reply.remove_equip_id(), ElementsAre(first, second));
  EXPECT_FALSE(hasEquip(first));
  EXPECT_FALSE(hasEquip(second));
  EXPECT_TRUE(hasEquip(kept));
  // Stage two pays 4,000,000 gold and two hammers, on top of the 10,000,000 that the step costs.
  EXPECT_EQ(gold(), kRich - 10'000'000 + 4'000'000);
  // The reply already includes the stage's payout: 200,000,000 - 10,000,000 + 4,000,000 =
  // 194,000,000.
  EXPECT_EQ(reply.gold_coin(), gold());
  ASSERT_EQ(reply.prop_change_size(), 2);
  // The step's dust comes first, with 2,000 - 200 = 1,800 left, followed by the hammers that the
  // stage pays.
  EXPECT_EQ(reply.prop_change(0).prop_number(), kDust - 200);
  EXPECT_EQ(reply.prop_change(1).prop_id(), kHammer);
  EXPECT_EQ(reply.prop_change(1).prop_number(), kHammers + 2);
}

TEST_F(Refine, AStepIsRefusedWithoutItsPriceItsPiecesOrAPieceThatRefines) {
  const int atFour = give(kRefinable, 4);
  const int atTwo = give(kRefinable, 2);
  const int spare = give(kRefinable);
  const int refinedCopy = give(kRefinable, 1);
  // Grid 0 means the piece is worn; apart from that it is a valid copy.
  const int wornCopy = give(kRefinable, 0, 0);
  const int otherKind = give(kOtherRefinable);
  const int qualityFive = give(kQualityFive);
  const int finished = give(kRefinable, kPurifyMaxLevel);
  const std::function<void(sandbox::Player&)> unchanged = [](sandbox::Player&) {};
  // Each row breaks one condition. The shortages sit just below the limit, 2,999,999 gold for a
  // price of 3,000,000 and 59 dust for 60, so a comparison that is off by one would show. From
  // level 4 the next step needs one copy, which makes two too many.
  const struct {
    const char* name;
    int equipId;
    std::vector<int> pieces;
    std::function<void(sandbox::Player&)> before;
  } cases[] = {
      {"too little gold", atTwo, {}, [](sandbox::Player& p) { p.mutable_info()->set_gold_coin(3'000'000 - 1); }},
      {"too little dust", atTwo, {}, [](sandbox::Player& p) { (*p.mutable_items())[kPurifyMaterialId] = 59; }},
      {"below the opening level", atTwo, {}, [](sandbox::Player& p) { p.mutable_info()->set_level(kRefineOpening - 1); }},
      {"no piece at a fifth step", atFour, {}, unchanged},
      {"a refined copy", atFour, {refinedCopy}, unchanged},
      {"a worn copy", atFour, {wornCopy}, unchanged},
      {"another kind", atFour, {otherKind}, unchanged},
      {"the piece itself", atFour, {atFour}, unchanged},
      {"one that is not the player's", atFour, {99'999}, unchanged},
      {"too many pieces", atFour, {spare, spare}, unchanged},
      {"a piece at a plain step", atTwo, {spare}, unchanged},
      {"quality five", qualityFive, {}, unchanged},
      {"the last level", finished, {}, unchanged},
      {"no such piece", 99'999, {}, unchanged},
  };
  for (const auto& [name, equipId, pieces, before] : cases) {
    // Restores the full means first, because a shortage set for an earlier row would otherwise be
    // the reason for a later refusal.
    edit([&](sandbox::Player& player) {
      player.mutable_info()->set_level(kRefineOpening);
      player.mutable_info()->set_gold_coin(kRich);
      (*player.mutable_items())[kPurifyMaterialId] = kDust;
      // Runs after the reset, so its shortage is what gets stored.
      before(player);
    });
    // Taken after the edit and before the request, so the comparison covers only what the request
    // did.
    const sandbox::Player held = server.player("vera");
    // Any code but success passes: the rows pin that a request is refused, not with which code.
    EXPECT_NE(refine(equipId, pieces).ret(), err_msg::SUCCESS) << name;
    EXPECT_TRUE(isUnchanged(held)) << name;
  }
}

TEST_F(Refine, ALevelUpTurnsThePieceIntoTheNextOfItsChainAndKeepsTheRest) {
  const int piece = give(kFirstGrade, 3);
  // give sets no enhance level, so it is added here to show that it survives the change of kind.
  edit([&](sandbox::Player& player) {
    for (EquipInfo& equip : *player.mutable_equips())
      if (equip.equip_id() == piece) equip.set_enhance_level(12);
  });
  // The row of grade 1: 100 x its base price of 80 in gold, and its scale of 2 in hammers.
  const SEquipLevelup reply = levelUp(piece);
  ASSERT_EQ(reply.ret(), err_msg::SUCCESS);
  // Adding 100 raises the grade by one and keeps element and part: 20111 becomes 20211. The
  // piece's own id stays, which is why it can still be looked up by it below.
  EXPECT_EQ(reply.config_id(), kFirstGrade + 100);
  EXPECT_EQ(equip(piece).config_id(), kFirstGrade + 100);
  EXPECT_EQ(equip(piece).enhance_level(), 12);
  EXPECT_EQ(equip(piece).refine_level(), 3);
  // 100 x 80 = 8,000 gold.
  EXPECT_EQ(gold(), kRich - 8'000);
  EXPECT_EQ(reply.gold_coin(), gold());
  EXPECT_EQ(reply.prop_id(), kHammer);
  // As with refining, this is the remaining stock: 100 - 2 = 98.
  EXPECT_EQ(reply.prop_num(), kHammers - 2);
  EXPECT_EQ(items(kHammer), kHammers - 2);
}

TEST_F(Refine, ALevelUpIsRefusedWithoutItsPriceOrANextKind) {
  const int piece = give(kFirstGrade);
  // Grade 5 has no next kind, so this piece ends its chain.
  const int last = give(kRefinable);
  // The same pattern as for refining: 7,999 gold for a price of 8,000, one hammer where two are
  // needed, and level 49 where 50 opens it.
  const struct {
    const char* name;
    int equipId;
    std::function<void(sandbox::Player&)> before;
  } cases[] = {
      {"too little gold", piece, [](sandbox::Player& p) { p.mutable_info()->set_gold_coin(8'000 - 1); }},
      {"too few hammers", piece, [](sandbox::Player& p) { (*p.mutable_items())[kHammer] = 1; }},
      {"below the opening level", piece, [](sandbox::Player& p) { p.mutable_info()->set_level(kLevelUpOpening - 1); }},
      {"the end of its chain", last, [](sandbox::Player&) {}},
      {"no such piece", 99'999, [](sandbox::Player&) {}},
  };
  for (const auto& [name, equipId, before] : cases) {
    // Gold, hammers and level are what a row may lower, so these three are put back each time.
    edit([&](sandbox::Player& player) {
      player.mutable_info()->set_level(kRefineOpening);
      player.mutable_info()->set_gold_coin(kRich);
      (*player.mutable_items())[kHammer] = kHammers;
      before(player);
    });
    const sandbox::Player held = server.player("vera");
    EXPECT_NE(levelUp(equipId).ret(), err_msg::SUCCESS) << name;
    EXPECT_TRUE(isUnchanged(held)) << name;
  }
}

}  // namespace
