/*
 * Plays through a day-numbered event on the test server: gifts that are claimed or bought, a chain
 * of tasks, and a stage that opens later. onDay() sets the stored event day and the purse, then a
 * request helper returns the server's result code. Refusals are checked against a snapshot of the
 * player, successes by the diamonds left and by what eventData() lists.
 */
#include <gmock/gmock.h>

#include "data/LegendEvent.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/tollgate.pb.h"
#include "net/msg/zorvath.pb.h"
#include "tests/harness/game/VeteranOnServer.h"

using namespace testing;

namespace {

// The gift and task requests answer 0 when granted and this when refused, so a plain 0 in these
// tests means success.
constexpr int kRefused = 1;

class LegendServer : public VeteranOnServer {
protected:
  // Replaces the purse as well as the day: a call without an amount sets 10000 diamonds, whatever
  // was left before.
  void onDay(int day, int diamonds = 10000) {
    edit([=](sandbox::Player& player) {
      player.set_legend_day(day);
      player.mutable_info()->set_diamond(diamonds);
    });
  }
  int claim(int day) {
    pro_zorvath::CZorvathGifeGetReward request;
    request.set_day_index(day);
    return ask<pro_zorvath::SZorvathGifeGetReward>(game_cmd::CZorvathGifeGetReward, request).result();
  }
  int buy(int day) {
    pro_zorvath::CZorvathGifeBuyReward request;
    request.set_day_index(day);
    return ask<pro_zorvath::SZorvathGifeBuyReward>(game_cmd::CZorvathGifeBuyReward, request).result();
  }
  int claimTask(int taskId) {
    pro_zorvath::CGetZorvathTaskReward request;
    request.set_task_id(taskId);
    return ask<pro_zorvath::SGetZorvathTaskReward>(game_cmd::CGetZorvathTaskReward, request).ret();
  }
  pro_zorvath::SGetZorvathGifeData eventData() {
    return ask<pro_zorvath::SGetZorvathGifeData>(game_cmd::CGetZorvathGifeData, pro_zorvath::CGetZorvathGifeData{});
  }
  int diamonds() { return player().info().diamond(); }
};

TEST_F(LegendServer, AGiftIsClaimedOnceOnItsDayOrLaterForTheFee) {
  // The gift's number runs seven behind the event's day, so on day 10 gift 3 is today's and gift 4
  // is still to come. Days 7 and 15 lie just outside the week of gifts, and the last row is one
  // diamond short of the late fee.
  const struct {
    const char* name;
    int eventDay;
    int day;
    int diamonds;
  } refusals[] = {
      {"a day to come", 10, 4, 10000},
      {"no such day", 10, 0, 10000},
      {"before the gift week", 7, 1, 10000},
      {"after the gift week", 15, 1, 10000},
      {"the fee unpaid", 10, 1, kLegendLateFee - 1},
  };
  for (const auto& refusal : refusals) {
    onDay(refusal.eventDay, refusal.diamonds);
    const sandbox::Player before = player();
    EXPECT_EQ(claim(refusal.day), kRefused) << refusal.name;
    EXPECT_TRUE(isUnchanged(before)) << refusal.name;
  }

  // The purse holds exactly one late fee. Today's gift must leave it whole, and gift 1, two days
  // late, must empty it.
  onDay(10, kLegendLateFee);
  EXPECT_EQ(claim(3), 0);
  EXPECT_EQ(diamonds(), kLegendLateFee) << "today's is free";
  EXPECT_EQ(claim(3), kRefused) << "once";
  EXPECT_EQ(claim(1), 0);
  EXPECT_EQ(diamonds(), 0);
  EXPECT_THAT(player().legend_claimed(), ElementsAre(3, 1));
}

TEST_F(LegendServer, AGiftIsBoughtForItsPriceAndTheFeeOfADayThatHasPassed) {
  const int price = legendGift(1)->item_buy_price;
  // On day 10 the first gift is late, so it costs its price plus the fee. One diamond less is
  // refused, and the exact sum leaves 0.
  onDay(10, price + kLegendLateFee - 1);
  const sandbox::Player before = player();
  EXPECT_EQ(buy(1), kRefused);
  EXPECT_TRUE(isUnchanged(before));
  onDay(10, price + kLegendLateFee);
  EXPECT_EQ(buy(1), 0);
  EXPECT_EQ(diamonds(), 0);
  EXPECT_EQ(buy(1), kRefused);
  EXPECT_EQ(eventData().gife_data(0).buy_state(), 1);
}

TEST_F(LegendServer, OnlyTheReadyStepOfAChainIsClaimedAndTheChainMovesOn) {
  // Day 8 is the first day of gifts, so gift 1 can be claimed without being late.
  onDay(8);
  EXPECT_EQ(claimTask(101), kRefused) << "no gift claimed yet";
  EXPECT_EQ(claimTask(102), kRefused) << "not the step under way";
  ASSERT_EQ(claim(1), 0);
  EXPECT_EQ(claimTask(101), 0);
  EXPECT_EQ(claimTask(101), kRefused) << "once";
  // Copied out of the reply, which is a temporary and gone after this line; the iterator found
  // next points into this copy.
  const auto tasks = eventData().task_infos();
  const auto next = std::ranges::find(tasks, 102, &pro_zorvath::ZorvathTaskData::task_id);
  ASSERT_NE(next, tasks.end());
  EXPECT_EQ(next->status(), 1);
  // The step that follows starts with 1 finished: the gift that completed the first step counts
  // for it too.
  EXPECT_EQ(next->finish(), 1);
}

TEST_F(LegendServer, TheLairOpensInTheThirdWeek) {
  pro_tollgate::CBeginTollgate request;
  request.set_tollgate_id(kLegendFirstStage);
  // The same request is sent on both sides of the opening day, so the day alone decides the
  // answer.
  onDay(kLegendChallengeDay - 1);
  EXPECT_EQ(ask<pro_tollgate::SBeginTollgate>(game_cmd::CBeginTollgate, request).ret(), err_msg::ERROR_TOLLGATE_ID);
  onDay(kLegendChallengeDay);
  EXPECT_EQ(ask<pro_tollgate::SBeginTollgate>(game_cmd::CBeginTollgate, request).ret(), err_msg::SUCCESS);
}

TEST_F(LegendServer, AVeteranFindsTheGiftWeekUnderWay) { EXPECT_EQ(legendGiftDay(eventData().curr_day()), 1); }

}  // namespace
