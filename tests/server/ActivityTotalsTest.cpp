/*
 * Plays the steps of a give-back activity against a sandbox server: a step costs diamonds and pays
 * back more, steps go in order, and a refused one changes nothing. The fixture's helpers send one
 * request each, and setDiamonds edits the stored player beforehand.
 */
#include <gmock/gmock.h>

#include "data/GlobalUserInfo.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "tests/harness/game/VeteranOnServer.h"

using namespace testing;
using namespace pro_active;

namespace {

constexpr int kGiveBackId = 155;

class GiveBack : public VeteranOnServer {
protected:
  SRaiderOweDiamond step(int pos) {
    CRaiderOweDiamond request;
    request.set_pos(pos);
    return ask<SRaiderOweDiamond>(game_cmd::CRaiderOweDiamond, request);
  }
  SGetCurRaiderOwePos place() { return ask<SGetCurRaiderOwePos>(game_cmd::CGetCurRaiderOwePos, CGetCurRaiderOwePos()); }
  void setDiamonds(int diamonds) {
    edit([diamonds](sandbox::Player& player) { player.mutable_info()->set_diamond(diamonds); });
  }
};

TEST_F(GiveBack, EachStepIsTakenOnceInOrderAndPaysBackMoreThanItCost) {
  // Exactly the price of the first step, so nothing is left over and the new balance equals the
  // payout.
  setDiamonds(100);
  const SRaiderOweDiamond first = step(1);
  EXPECT_EQ(first.result(), 1);
  EXPECT_EQ(first.unique_id(), kGiveBackId);
  EXPECT_THAT(first.diamond(), AllOf(Ge(101), Le(300)));
  EXPECT_EQ(first.player_diamond(), first.diamond());
  EXPECT_EQ(items(MONEY_DIAMOND), first.diamond());
  EXPECT_EQ(player().diamonds_spent(), 100);

  const SGetCurRaiderOwePos after = place();
  EXPECT_EQ(after.pos(), 1);
  EXPECT_EQ(after.diamond_max(), first.diamond());
  EXPECT_EQ(after.unique_id(), kGiveBackId);
}

TEST_F(GiveBack, AStepOutOfOrderOrBeyondThePlayersDiamondsIsRefusedAndChangesNothing) {
  setDiamonds(150);
  EXPECT_EQ(place().pos(), 0);  // Joins this week's run.
  // Copied after place(), so that what joining stores is not mistaken for a change by the refused
  // steps.
  const sandbox::Player before = player();
  // No step is taken yet, so only 1 would be accepted.
  for (const int pos : {0, 2, 4, -1}) {
    SCOPED_TRACE(pos);
    EXPECT_EQ(step(pos).result(), 0);
  }
  EXPECT_TRUE(isUnchanged(before));

  // One diamond short of the first step's price.
  setDiamonds(99);
  const sandbox::Player poor = player();
  EXPECT_EQ(step(1).result(), 0);
  EXPECT_TRUE(isUnchanged(poor));

  // The ladder ends after its last step.
  edit([](sandbox::Player& player) {
    player.set_give_back_run(0);
    player.mutable_info()->set_diamond(100000);
  });
  for (const int pos : {1, 2, 3}) EXPECT_EQ(step(pos).result(), 1);
  EXPECT_EQ(step(4).result(), 0);
  EXPECT_EQ(place().pos(), 3);
}

}  // namespace
