/*
 * Two fixtures check the activity's prize wheels. WheelPanel writes a definition for each case,
 * loads it into a bare panel and steps the wheel by hand, so that angles, slots and frame counts
 * can be compared exactly. LuckyWheelHall plays through the activity hall against the sandbox
 * server, which picks the prize and keeps the count. A spin goes from rollToTarget, which fixes
 * the target and the step, through repeated update calls to the RewardAlert on the last frame. The
 * tests close that alert before they spin again.
 */
#include <cmath>
#include <filesystem>
#include <mutex>

#include "activity/ActivityLayer.h"
#include "activity/ActivityLuckyWheel.h"
#include "activity/ActivityManager.h"
#include "data/TimeSyn.h"
#include "engine/core/Files.h"
#include "net/msg/active.pb.h"
#include "shell/Launch.h"
#include "tests/client/activity/HallTaps.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/TlsSite.h"
#include "tests/harness/game/GameTest.h"
#include "ui/RadioButton.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"

namespace {

namespace files = engine::files;

// A Unix time in seconds, small enough for the int that setServerTime takes, so the casts below
// lose nothing.
constexpr time_t kMarchFirst = 1772323200;
constexpr time_t kDay = 24 * 60 * 60;

// Builds a JSON array of rewards with consecutive ids, all values quoted as strings. The separator
// goes in front of each item but the first, so tenItems(400, 3) gives 400, 401 and 402 without a
// trailing comma, and a count of 0 gives an empty array.
std::string tenItems(int firstId, int count) {
  std::string items;
  for (int slot = 0; slot < count; ++slot) {
    if (slot) items += ", ";
    items += R"({"rewardID": ")" + std::to_string(firstId + slot) + R"(", "number": "2", "rewardType": "5"})";
  }
  return "[" + items + "]";
}

/// The panel on its own, filled from definitions written for each case.
class WheelPanel : public StageTest {
protected:
  ~WheelPanel() override { endApplication(); }

  // Each call overwrites the same definition file, sets the clock one day before the start and
  // adds another panel to the scene; a panel loaded earlier stays there. The file must be written
  // before loadJson reads it.
  ActivityLuckyWheel* load(std::string_view json) {
    std::filesystem::create_directories(files::writablePath() + "Activitys");
    EXPECT_TRUE(files::writeAtomically(getActivityLocalPath("ClientActivity7.json"), json));
    // Outside its dates: it asks the server nothing.
    TimeSyn::getInstence()->setServerTime(static_cast<int>(kMarchFirst - kDay));
    ActivityLuckyWheel* panel = ActivityLuckyWheel::create();
    scene()->addChild(panel);
    panel->loadJson("ClientActivity7.json", kMarchFirst, kMarchFirst + 7 * kDay);
    panel->resetPostion();
    panel->setPosition({480, 480});
    return panel;
  }
  // Gives an empty string when no dialog is open, so a missing dialog fails the comparison instead
  // of dereferencing null.
  std::string dialog() const {
    const auto* open = window<UIDialogLayer>();
    return open ? open->getMessage() : "";
  }
};

// The expected targets are the last full turn at or below the current angle, plus 720, plus 36 for
// each slot. Even from slot 9 to slot 0 that leaves 396 degrees to go forward, so the wheel never
// has to turn back.
TEST_F(WheelPanel, TheWheelTurnsClockwiseToTheFirstSlotOfThePrizeWithoutEverTurningBack) {
  // The insertion at index 1 puts one more reward right behind the opening bracket. The ids then
  // run 103, 100, 101, 102, 103, 104 and on to 108: ten slots with 103 in two of them.
  ActivityLuckyWheel* panel =
      load(R"({"uniqueID": "7", "moneyType": {"cost": "10", "timesEveryday": "9", "tenItem": )" +
           tenItems(100, 9).insert(1, R"({"rewardID": "103", "number": "1", "rewardType": "5"}, )") + "}}");
  LuckyWheel* wheel = panel->getCurrentWheel();
  // Slot 0 holds 103, as does slot 4: the first of them counts.
  ASSERT_EQ(wheel->slotId(0), 103);
  ASSERT_EQ(wheel->slotId(4), 103);
  struct Spin {
    int configId;
    float target;
  };
  // From 0 to slot 1 (id 100); from 756 (m = 36) to slot 0; then to an id on no slot, one turn past slot 0.
  for (const auto& [configId, target] : {Spin{100, 756}, Spin{103, 756 + 684}, Spin{999, 1440 + 720 + 360}}) {
    SCOPED_TRACE(configId);
    // Read before rollToTarget, because the step is a 120th of the way still to go: 756 / 120 =
    // 6.3, then 684 / 120 = 5.7, then 1080 / 120 = 9.
    const float from = wheel->getRotation();
    wheel->rollToTarget(configId);
    EXPECT_FLOAT_EQ(wheel->getTarget(), target);
    EXPECT_FLOAT_EQ(wheel->getStep(), (target - from) / 120);
    // The wheel advances by calls and not by elapsed time, so a delta of 0 still moves it one
    // step.
    for (int n = 0; n < LuckyWheel::kSpinFrames - 1; ++n) wheel->update(0);
    EXPECT_LT(wheel->getRotation(), target) << "it stops on the 120th frame, not before";
    wheel->update(0);
    EXPECT_FLOAT_EQ(wheel->getRotation(), target);
    ASSERT_TRUE(isOpen<RewardAlert>());
    // Without this the next round's isOpen check could be met by the alert of this round.
    window<RewardAlert>()->removeFromParent();
  }
  // The spin to the id on no slot is counted like the others.
  EXPECT_EQ(wheel->getTimes(), 3);
}

// Id 203 sits in slot 3, so the target is 720 + 3 * 36 = 828 and the step 828 / 120 = 6.9. From
// 828 the last full turn is 720, which puts slot 0 at 720 + 720 = 1440, another 612 degrees ahead.
TEST_F(WheelPanel, TheSpecifiedFirstSpinStopsOnSlotThreeAtEightHundredTwentyEight) {
  ActivityLuckyWheel* panel =
      load(R"({"uniqueID": "7", "moneyType": {"cost": "10", "timesEveryday": "9", "tenItem": )" + tenItems(200, 10) + "}}");
  LuckyWheel* wheel = panel->getCurrentWheel();
  wheel->rollToTarget(203);
  EXPECT_FLOAT_EQ(wheel->getTarget(), 828);
  EXPECT_FLOAT_EQ(wheel->getStep(), 6.9f);
  for (int n = 0; n < LuckyWheel::kSpinFrames; ++n) wheel->update(0);
  EXPECT_FLOAT_EQ(wheel->getRotation(), 828);
  window<RewardAlert>()->removeFromParent();
  wheel->rollToTarget(200);
  EXPECT_FLOAT_EQ(wheel->getTarget(), 1440);
}

// Slots past the end of a short list must read 0 and not 303 to 309, the ids that the gold wheel
// has there. The diamond wheel has a price and a draw, so its rim is the only malformed part of
// it.
TEST_F(WheelPanel, AShortRimLeavesItsLastSlotsBareAndNothingOfTheWheelBefore) {
  // The gold wheel is read first, then the pet coins' with only three rewards.
  ActivityLuckyWheel* panel = load(R"({"uniqueID": "7", "moneyType": {"cost": "1", "timesEveryday": "2", "tenItem": )" +
                                   tenItems(300, 10) + R"(}, "quilType": {"cost": "1", "timesEveryday": "2", "tenItem": )" +
                                   tenItems(400, 3) + R"(}, "diamondType": {"cost": "1", "timesEveryday": "1", "tenItem": 5}})");
  LuckyWheel* coins = panel->wheelOf(kWheelPetCoin);
  EXPECT_EQ(coins->slotId(2), 402);
  for (int slot = 3; slot < LuckyWheel::kSlots; ++slot) EXPECT_EQ(coins->slotId(slot), 0) << slot;
  EXPECT_EQ(coins->getChildren().size(), 6u) << "an icon and a label for each of the three rewards";
  EXPECT_EQ(panel->wheelOf(kWheelDiamond)->getChildren().size(), 0u) << "a rim that is no array has no rewards";
}

// A wheel missing from the definition has no draws. With only diamondType given, the panel starts
// on that wheel and dims the other two tabs; with no wheel given at all it falls back to
// kWheelPetCoin.
TEST_F(WheelPanel, WheelsWithoutDrawsCannotBeChosenAndWithNoneTheDrawIsRefusedAtOnce) {
  ActivityLuckyWheel* panel =
      load(R"({"uniqueID": "7", "diamondType": {"cost": "5", "timesEveryday": "2", "tenItem": )" + tenItems(500, 10) + "}}");
  EXPECT_EQ(panel->getType(), kWheelDiamond);
  EXPECT_EQ(textOf("Label_drawsLeft"), lang("ret_count_x", 2));
  for (const char* tab : {"CheckBox_gold", "CheckBox_petcoin"}) {
    EXPECT_FALSE(widget(tab)->isTouchEnabled()) << tab;
    EXPECT_FALSE(widget(tab)->isBright()) << tab;
  }

  ActivityLuckyWheel* none = load(R"({"uniqueID": "8"})");
  EXPECT_EQ(none->getType(), kWheelPetCoin);
  // load left the clock before the start. At the first second of the run the dates no longer stand
  // in the way, so the refusal is about the count.
  TimeSyn::getInstence()->setServerTime(static_cast<int>(kMarchFirst));
  none->rollTouch();
  // No frame passes between the draw and this check, so the refusal cannot have waited for an
  // answer from the server.
  EXPECT_EQ(dialog(), lang("not_enough_count"));
}

/// The lucky wheel of the sandbox's calendar, in the hall, with the content behind https.
class LuckyWheelHall : public GameTest {
protected:
  // Members are constructed before this body runs, so m_front already exists when its address is
  // passed on.
  LuckyWheelHall() { setContentServer(m_front.url("/")); }

  ActivityLuckyWheel* openWheel() {
    openActivityHall(*this);
    return selectActivity<ActivityLuckyWheel>(*this, "Lucky Wheel");
  }
  // Returns once the server has answered, with the wheel still turning; callers wait for the
  // RewardAlert themselves. A failed ASSERT in here leaves only this helper, not the test that
  // called it.
  void draw() {
    tap("Button_roll");
    ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }));
  }
  void closePrize() {
    advance(kSettleSeconds);
    tap("Button_close", window<RewardAlert>());
  }

  // The order of these three members matters: the trust and the site are both made from
  // m_authority, so it has to be constructed first and is destroyed last.
  const certificates::Credentials m_authority = certificates::make({.isAuthority = true});
  const TrustedAuthority m_trust{m_authority};
  TlsSite m_front{certificates::forThisMachine(m_authority), forwardingTo(server().contentUrl(), [](const std::string&) {})};
};

// At 5000 a draw the gold goes from 12000 to 7000 to 2000. The third draw is therefore refused for
// lack of gold, although one of the day's three draws is still left.
TEST_F(LuckyWheelHall, TheGoldWheelSpinsToTheServersPrizeAndTheDrawIsCountedAndPaid) {
  start(veteran().withGold(12000));
  ActivityLuckyWheel* panel = openWheel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->getType(), kWheelGold);
  EXPECT_EQ(textOf("Label_drawsLeft", panel), lang("ret_count_x", 3));
  EXPECT_EQ(dynamic_cast<engine::AtlasLabel*>(widget("AtlasLabel_cost", panel))->getStringValue(), "5000");
  shot("activity-lucky-wheel");
  // Tapping the chosen tab keeps it chosen.
  tap("CheckBox_gold", panel);
  EXPECT_TRUE(dynamic_cast<engine::CheckBox*>(widget("CheckBox_gold", panel))->getSelectedState());
  EXPECT_EQ(panel->getType(), kWheelGold);

  draw();
  LuckyWheel* wheel = panel->getCurrentWheel();
  // Paid and counted as soon as the draw is granted, while the wheel still turns and nothing can be tapped.
  EXPECT_EQ(profile().nGameCoin, 12000 - 5000);
  EXPECT_EQ(textOf("Label_drawsLeft", panel), lang("ret_count_x", 2));
  EXPECT_FALSE(canTap("Button_roll", panel));
  EXPECT_FALSE(canTap("CheckBox_diamond", panel));
  ASSERT_TRUE(advanceUntil([this] { return isOpen<RewardAlert>(); }));
  const RewardItem won = wheel->getReward();
  // Looks for the first slot with the won id, which is also where the wheel stops when an id
  // appears twice. The rotation grows from spin to spin, hence the fmod: 828 leaves 108, which is
  // slot 3.
  int slot = 0;
  while (slot < LuckyWheel::kSlots && wheel->slotId(slot) != won.config_id) ++slot;
  ASSERT_LT(slot, LuckyWheel::kSlots) << "the prize is on the wheel";
  EXPECT_FLOAT_EQ(std::fmod(wheel->getRotation(), 360.0f), 36.0f * slot) << "the prize's slot stands at the top";
  advance(kSettleSeconds);
  shot("activity-lucky-wheel-prize");
  closePrize();
  EXPECT_TRUE(canTap("Button_roll", panel));

  // The second draw leaves too little gold for a third.
  draw();
  ASSERT_TRUE(advanceUntil([this] { return isOpen<RewardAlert>(); }));
  closePrize();
  // A condition for the next step: with a prize in gold the third draw might be affordable, and
  // the refusal would not come.
  ASSERT_EQ(profile().nGameCoin, 2000) << "the gold wheel pays out no gold";
  // Clears the record of sent messages, so that lastSent cannot find the two draws made before.
  forgetSent();
  tap("Button_roll", panel);
  EXPECT_EQ(dialogText(), lang("not_enough_gold"));
  EXPECT_FALSE(lastSent<pro_active::CLuckyWheelDraw>(game_cmd::CLuckyWheelDraw));
  confirm();

  tap("CheckBox_diamond", panel);
  EXPECT_EQ(panel->getType(), kWheelDiamond);
  EXPECT_EQ(dynamic_cast<engine::AtlasLabel*>(widget("AtlasLabel_cost", panel))->getStringValue(), "100");
  tap("Button_close", window<ActivityLayer>());
  frame(2);
  expectFreshLoginAgrees();
}

TEST_F(LuckyWheelHall, TheServerCountsTheDayAndIgnoresRepliesOfAnotherActivity) {
  start(veteran());
  ActivityLuckyWheel* panel = openWheel();
  ASSERT_TRUE(panel);
  pro_active::SLuckyWheelDraw foreign;
  foreign.set_result(1);
  foreign.set_type(0);
  foreign.set_unique_id(panel->getUniqueId() + 1);
  foreign.mutable_pet_data()->set_item_id(1);
  server().push(game_cmd::SLuckyWheelDraw, foreign);
  // Copied from the foreign reply, so it still carries a prize. With the panel's own id set, only
  // the result of 0 keeps it from being a win.
  pro_active::SLuckyWheelDraw refused = foreign;
  refused.set_result(0);
  refused.set_unique_id(panel->getUniqueId());
  server().push(game_cmd::SLuckyWheelDraw, refused);
  // Both replies come unasked. A few frames let them be handled before the test checks that
  // nothing happened.
  frame(3);
  EXPECT_EQ(panel->getCurrentWheel()->getTimes(), 0);
  EXPECT_FALSE(isOpen<RewardAlert>());

  // Three diamond draws of five; the reopened hall learns the count from the server.
  tap("CheckBox_diamond", panel);
  for (int n = 0; n < 3; ++n) {
    draw();
    ASSERT_TRUE(advanceUntil([this] { return isOpen<RewardAlert>(); }));
    closePrize();
  }
  tap("Button_close", window<ActivityLayer>());
  frame(2);
  // The old pointer belonged to the closed hall and must be replaced before it is used again.
  panel = openWheel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->wheelOf(kWheelDiamond)->getTimes(), 3);
  expectFreshLoginAgrees();
}

}  // namespace
