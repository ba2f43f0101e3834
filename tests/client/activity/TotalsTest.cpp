/*
 * Checks the activity hall's panels for top-ups, spending, tasks, purchase offers and the
 * give-back ladder against a sandbox server. The tests start a prepared player, open the hall,
 * select a panel by its activity's name, and compare its labels, row positions and buttons with
 * the server's figures. Figures reach a panel either in answer to the client's own requests or
 * through a pushed reply, which needs a few frames before the labels are read. The last test works
 * without the hall's panels: it builds its own from the definition files and gives them a period
 * that is long over.
 */
#include "activity/ActivityLayer.h"
#include "activity/ActivityPay.h"
#include "activity/ActivityPurchase.h"
#include "activity/ActivityRewards.h"
#include "activity/ActivityThanksGiving.h"
#include "data/TimeSyn.h"
#include "net/msg/active.pb.h"
#include "shop/CCVIPLayer.h"
#include "tests/client/activity/HallTaps.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RadioButton.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// These are the unique_id values by which requests and replies name an activity. The
// ClientActivity files that the last test loads carry the same numbers.
constexpr int kTopUpId = 151;
constexpr int kSpendId = 152;
constexpr int kTasksId = 153;

/// The panels that show the player's totals, in the hall of the sandbox's Monday, where all of them run.
class Totals : public GameTest {
protected:
  void openHall() { openActivityHall(*this); }
  /// Shows the panel of the activity of this name, and returns it.
  template <class Panel>
  Panel* select(const std::string& name) {
    return selectActivity<Panel>(*this, name);
  }
  // Returns the y position of the reward rows, not their size, in child order over the scroll
  // views under the panel. The cast skips children of other kinds, so a panel without rows gives
  // an empty vector.
  std::vector<float> rowHeights(engine::Node* panel) {
    std::vector<float> heights;
    for (const auto* scroll : all<engine::ScrollView>(panel)) {
      for (const auto& child : scroll->getChildren()) {
        if (dynamic_cast<const ActivityCellReward*>(child.get())) heights.push_back(child->getPosition().y);
      }
    }
    return heights;
  }
  // Reads the sandbox's own record, so that a test can hold it against profile(), the client's
  // copy.
  int diamondsOnServer() { return server().player(kAccount).info().diamond(); }
  int tasksTaken() {
    const sandbox::Player player = server().player(kAccount);
    // Counting in the server's record keeps the expected label in step with the sandbox's task
    // data, with no fixed number to maintain.
    return static_cast<int>(std::ranges::count_if(player.tasks(), [](const auto& task) { return task.status() == 4; }));
  }
};

TEST_F(Totals, EachTotalPanelListsItsTiersAndShowsTheServersFigure) {
  start(veteran().with([](sandbox::Player& player) {
    // The two figures differ, so a panel that showed the other's total would fail. Each also lies
    // between two tiers: 420 between 300 and 980, 130 between 100 and 500.
    player.mutable_info()->set_charge(420);
    player.set_diamonds_spent(130);
  }));
  openHall();

  ActivityPay* topUp = select<ActivityPay>("Top-up Prizes");
  ASSERT_TRUE(topUp);
  // Totals are kept per activity, so the request has to name the one whose panel was selected.
  EXPECT_EQ(lastSent<pro_active::CGetPayNum>(game_cmd::CGetPayNum)->unique_id(), kTopUpId);
  EXPECT_THAT(texts(topUp), IsSupersetOf({"Top up 60 diamonds", "Top up 300 diamonds", "Top up 980 diamonds", "Topped up: 420"}));
  // Three rows are taller than the list, so the first stands at their whole height.
  EXPECT_THAT(rowHeights(topUp), ElementsAre(318, 212, 106));
  shot("activity-hall-top-up");
  // The stripe that holds a tier's rewards lies on its card.
  const engine::Node* stripe = all<ActivityCellReward>(topUp).front()->getChildren().front().get();
  expectCornersBlendIn(*this, *stripe);

  ActivityConsum* spend = select<ActivityConsum>("Big Spender");
  ASSERT_TRUE(spend);
  EXPECT_THAT(texts(spend), IsSupersetOf({"Spend 100 diamonds", "Spend 500 diamonds", "Spent: 130"}));
  // Two rows are 2 * 106 = 212 tall, less than 262, so here the first does not stand at the rows'
  // own height. The step between them is still 106.
  EXPECT_THAT(rowHeights(spend), ElementsAre(262, 156));
  EXPECT_FALSE(canTap("Button_go", spend)) << "a running spend activity leads to no top-up";

  ActivityTaskComp* tasks = select<ActivityTaskComp>("Busy Week");
  ASSERT_TRUE(tasks);
  EXPECT_THAT(texts(tasks), Contains(lang("activity_total_task_str", tasksTaken())));
  EXPECT_FALSE(canTap("Button_go", tasks));
  // That the button cannot be tapped does not tell how it looks, so its being drawn and its dim
  // face are checked apart.
  const engine::Widget* dimGo = tasks->find("Button_go");
  EXPECT_TRUE(dimGo->isDrawn() && !dimGo->isBright()) << "the task panel's button shows its dim face";
  shot("activity-hall-tasks");

  // The top-up panel's button closes the hall for the top-up screen.
  select<ActivityPay>("Top-up Prizes");
  tap("Button_go", window<ActivityPay>());
  // Gives the hall time to close and the top-up screen time to open before either is looked for.
  advance(kSettleSeconds);
  EXPECT_FALSE(isOpen<ActivityLayer>());
  EXPECT_TRUE(isOpen<CCVIPLayer>());
  expectFreshLoginAgrees();
}

TEST_F(Totals, APayTotalChangesOnlyThePanelOfItsActivityAndTheTaskTotalStaysItsOwn) {
  start(veteran());
  openHall();
  ActivityPay* topUp = select<ActivityPay>("Top-up Prizes");
  ASSERT_TRUE(topUp);
  ActivityConsum* spend = nullptr;
  ActivityTaskComp* tasks = nullptr;
  // Selecting another panel must leave the earlier ones alive, because all three are read again
  // below.
  select<ActivityConsum>("Big Spender");
  spend = window<ActivityConsum>();
  select<ActivityTaskComp>("Busy Week");
  tasks = window<ActivityTaskComp>();
  ASSERT_TRUE(spend && tasks);
  // Takes the base class: ActivityConsum and ActivityTaskComp convert to ActivityPay, so one
  // lambda reads the total of all three panels.
  const auto total = [](ActivityPay* panel) { return panel->find<engine::Label>("Label_total")->getStringValue(); };
  const std::string spent = total(spend);
  const std::string done = total(tasks);
  EXPECT_EQ(spent, "Spent: 0");

  // Each reply carries a figure of its own, so that only the panel of its activity shows it.
  struct Case {
    int uniqueId;
    ActivityPay* changed;
    int figure;
  };
  // Id 999 belongs to neither panel, and its null pointer matches none, so both must ignore 71.
  // Next 72 may appear on the spend panel alone, and then 73 on the top-up panel alone, while the
  // spend panel still stands at 72.
  for (const Case& next : {Case{999, nullptr, 71}, Case{kSpendId, spend, 72}, Case{kTopUpId, topUp, 73}}) {
    SCOPED_TRACE(next.uniqueId);
    pro_active::SGetPayNum reply;
    reply.set_pay_num(next.figure);
    reply.set_unique_id(next.uniqueId);
    server().push(game_cmd::SGetPayNum, reply);
    frame(3);
    for (ActivityPay* panel : std::vector<ActivityPay*>{topUp, spend}) {
      // Compares two truth values: the panel shows the new figure exactly when it is the one
      // expected to change. This catches a missed update as well as a stray one.
      EXPECT_EQ(total(panel) == lang("activity_total_pay_str", next.figure), panel == next.changed);
    }
  }
  EXPECT_EQ(total(tasks), done);

  pro_active::SGetTaskFinshNum other;
  other.set_finsh_num(9);
  // The id is one past that of the task panel, so the 9 must not show up there.
  other.set_unique_id(kTasksId + 1);
  server().push(game_cmd::SGetTaskFinshNum, other);
  frame(3);
  EXPECT_EQ(total(tasks), done);
}

TEST_F(Totals, ThePurchasePanelCountsWhatIsLeftOfEachTopUpAmount) {
  // The map leads from a top-up amount to the number of times it was bought. The three amounts of
  // interest are one partly used, one absent from the map, and one that has no tier and so must
  // add no row.
  start(veteran().with([](sandbox::Player& player) {
    (*player.mutable_top_ups())[6] = 1;
    (*player.mutable_top_ups())[128] = 2;
  }));
  openHall();
  ActivityPurchase* offers = select<ActivityPurchase>("Top-up Offers");
  ASSERT_TRUE(offers);
  EXPECT_TRUE(lastSent<pro_active::CGetCostPay>(game_cmd::CGetCostPay));
  // Three times for 6, of which one is used; 30 was never topped up; 128 has no tier.
  EXPECT_THAT(texts(offers), IsSupersetOf({"Top up 6", "Times left: 2", "Top up 30", "Times left: 1"}));
  EXPECT_THAT(rowHeights(offers), ElementsAre(262, 156));
  shot("activity-hall-offers");

  tap("Button_go", offers);
  advance(kSettleSeconds);
  EXPECT_FALSE(isOpen<ActivityLayer>());
  EXPECT_TRUE(isOpen<CCVIPLayer>());
  expectFreshLoginAgrees();
}

TEST_F(Totals, TheGiveBackLadderTakesItsStepsByTapsAndKeepsTheServersDiamonds) {
  start(veteran().withDiamonds(300));
  openHall();
  ActivityThanksGiving* ladder = select<ActivityThanksGiving>("Diamond Give-back");
  ASSERT_TRUE(ladder);
  EXPECT_THAT(texts(ladder), IsSupersetOf({"100", "101 to 300 diamonds", "Given back so far: 0", "Get back at random"}));
  shot("activity-hall-give-back");

  tap("Button_step", ladder);
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }));
  advance(kSettleSeconds);
  const auto step = lastSent<pro_active::CRaiderOweDiamond>(game_cmd::CRaiderOweDiamond);
  ASSERT_TRUE(step);
  // Positions on the ladder count from 1, so the first tap asks for step 1.
  EXPECT_EQ(step->pos(), 1);
  EXPECT_TRUE(isOpen<RewardAlert>());
  // The server picks the amount at random, so the test can check just a range: 300 held, less 100
  // for the step, plus 101 to 300 given back, makes 301 to 500.
  const int diamonds = diamondsOnServer();
  EXPECT_GE(diamonds, 301);
  EXPECT_LE(diamonds, 500);
  EXPECT_EQ(profile().nRMBCoin, diamonds);
  // After paying 100 the player had 200 left, so whatever exceeds 200 was given back. At 350
  // diamonds, for example, the label has to say 150. The ladder must also have moved on to its
  // second step.
  EXPECT_THAT(texts(ladder), IsSupersetOf(std::vector<std::string>{"200", "201 to 500 diamonds",
                                                                   lang("thanksgiving_total_get_str", diamonds - 200)}));
  expectFreshLoginAgrees();
}

TEST_F(Totals, AStepThatCostsMoreThanThePlayerHasIsNotSentAndAFinishedLadderIsDimmed) {
  // One diamond short of the first step's price of 100, the closest case that must be refused.
  start(veteran().withDiamonds(99));
  openHall();
  ActivityThanksGiving* ladder = select<ActivityThanksGiving>("Diamond Give-back");
  ASSERT_TRUE(ladder);
  // Drops the requests made while the hall opened, so that sent() tells about the tap alone.
  forgetSent();
  tap("Button_step", ladder);
  advance(kSettleSeconds);
  EXPECT_TRUE(isOpen<VIPAndDiamondAlert>());
  EXPECT_THAT(sent(), Not(Contains(game_cmd::CRaiderOweDiamond)));

  pro_active::SGetCurRaiderOwePos end;
  end.set_pos(3);
  end.set_diamond_max(1234);
  // The id of the give-back activity, as in the name of the definition file that the last test
  // loads.
  end.set_unique_id(155);
  server().push(game_cmd::SGetCurRaiderOwePos, end);
  frame(3);
  // The dim face, the enabled state and the touch state are separate flags, and a finished ladder
  // changes just two of them.
  auto* button = ladder->find("Button_step");
  EXPECT_FALSE(button->isBright());
  EXPECT_TRUE(button->isEnabled()) << "dimmed, not the disabled picture";
  EXPECT_FALSE(button->isTouchEnabled());
  EXPECT_THAT(texts(ladder), IsSupersetOf({"501 to 1000 diamonds", "Given back so far: 1234"}));
  EXPECT_FALSE(ladder->find("Label_cost")->isVisible());
}

}  // namespace

namespace {

TEST_F(Totals, PanelsOfAnActivityThatIsNotOpenAskNothingAndKeepTheirButtons) {
  start(veteran().withDiamonds(1000));
  openHall();
  // Last year's run of the same activities, from the definitions that the hall fetched.
  const time_t begin = TimeSyn::getInstence()->getNowServerTime() - 400 * 24 * 3600;
  // A run of 7 days that began 400 days ago ended 393 days ago by the server's clock, so the
  // panels must treat the activity as closed.
  const time_t end = begin + 7 * 24 * 3600;
  forgetSent();
  // These panels are given no parent here, so the RefPtr is what holds them while frames run.
  const engine::RefPtr<ActivityConsum> spend(ActivityConsum::create());
  spend->loadJson("ClientActivity152.json", begin, end);
  const engine::RefPtr<ActivityTaskComp> tasks(ActivityTaskComp::create());
  tasks->loadJson("ClientActivity153.json", begin, end);
  const engine::RefPtr<ActivityThanksGiving> ladder(ActivityThanksGiving::create());
  ladder->loadJson("ClientActivity155.json", begin, end);
  frame(3);
  EXPECT_TRUE(sent().empty());
  // Without a request there is no figure: the spend label stays empty, while the task label
  // already reads zero.
  EXPECT_EQ(spend->find<engine::Label>("Label_total")->getStringValue(), "");
  EXPECT_TRUE(spend->find("Button_go")->isVisible() && spend->find("Button_go")->isTouchEnabled());
  EXPECT_EQ(tasks->find<engine::Label>("Label_total")->getStringValue(), "Tasks done: 0");
  EXPECT_FALSE(tasks->find("Button_go")->isTouchEnabled());

  // The ladder is not on screen, where a tap could find it, so its touch handler is called
  // directly.
  ladder->thanksgivingTouch(nullptr, engine::TouchEvent::Ended);
  EXPECT_EQ(dialogText(), lang("activity_not_open"));
  EXPECT_TRUE(sent().empty());

  // A purchase panel whose definition has no top-up amounts says so, and lists nothing.
  for (UIDialogLayer* dialog : all<UIDialogLayer>()) dialog->removeFromParent();
  // The earlier dialogs are gone by now, so dialogText() can only read a message that this load
  // raises.
  const engine::RefPtr<ActivityPurchase> offers(ActivityPurchase::create());
  offers->loadJson("ClientActivity151.json", begin, end);
  EXPECT_EQ(dialogText(), "ActivityPurchase json file err");
  EXPECT_TRUE(rowHeights(offers.get()).empty());
}

}  // namespace
