/*
 * Plays with toys on the hub's play tab by tapping, holding and swiping, and compares the pet's
 * bond, the toys held and the messages the server received. The client counts plays at once while
 * the finger is down and reports their number in one message after it lifts. The tests therefore
 * look at both sides, and most end with a fresh login to see that the server reached the same
 * state. A refused report has to take the local changes back.
 */
#include "data/GlobalPropInfo.h"
#include "data/PetGrowthRules.h"
#include "net/msg/pet.pb.h"
#include "pets/PetStrengthWanShua.h"
#include "tests/client/pets/PetCareTest.h"
#include "tests/harness/SampleItems.h"
#include "ui/cells/RewardCell.h"

using namespace testing;

namespace {

constexpr int kKite = 30092;  // 30 bond, tripled up to bond level 50
constexpr int kBear = 30093;  // 80 bond, tripled up to bond level 80

/// Every pet's bond.
PlayerSetup withBond(PlayerSetup player, int level, int close = 0) {
  // Each pet gets the same bond, so it does not matter which one the carousel chooses first. The
  // values are captured by copy because the change is applied later, when the setup is used.
  return player.with([=](sandbox::Player& each) {
    for (pro_pet::PetInfo& pet : *each.mutable_pets()) {
      pet.set_pet_close_level(level);
      pet.set_pet_close(close);
    }
  });
}

class Playing : public PetCare {
protected:
  PetStrengthWanShua* open() { return openTab<PetStrengthWanShua>("Image_wanshua"); }

  /// The strip's cell of that toy: they are listed by id, the highest first.
  RewardCell* cellOf(int toy) {
    // A cell's tag is its toy's index in this list, so the third toy is the child with tag 2. A
    // toy that has run out is no longer listed and gives null, which one test below expects.
    const auto toys = careItemsOf(growth::kToyEffect);
    const auto found = std::ranges::find(toys, toy, &FeedProp::nPropId);
    if (found == toys.end()) return nullptr;
    return dynamic_cast<RewardCell*>(widget("ScrollView_gundong")->getChildByTag(static_cast<int>(found - toys.begin())));
  }
  engine::Vec2 placeOf(int toy) {
    RewardCell* cell = cellOf(toy);
    EXPECT_TRUE(cell) << toy << " is not listed";
    // An unlisted toy is recorded as a failure and gives a default point, so no null cell is read.
    return cell ? centerOf(cell) : engine::Vec2{};
  }
  int held(int toy) { return CGlobalPropInfo::GetInstance()->propNum(toy); }
  // A copy of the two values, so a bond noted before a play stays as it was.
  growth::Bond bond() { return {pet().pet_close_level, pet().pet_close}; }
  // One entry for each report, holding its number of toys. `ElementsAre(13)` thus means one
  // message for 13 toys, not 13 messages.
  std::vector<int> reportedCounts() {
    std::vector<int> counts;
    for (const sandbox::Frame& frame : server().received()) {
      if (frame.command() != game_cmd::CPetPlay) continue;
      pro_pet::CPetPlay request;
      request.ParsePartialFromString(frame.body());
      counts.push_back(request.prop_number());
    }
    return counts;
  }
  /// Holds the finger on the toy this long, and lifts it.
  void hold(int toy, double seconds) {
    press(placeOf(toy));
    advance(seconds);
    release();
    // The report goes out after the finger lifts, so these frames must pass before a test looks
    // for it.
    frame(2);
  }
};

TEST_F(Playing, ATapPlaysOneToyTripledAtLowBondLevels) {
  const growth::BondTable table;
  const struct {
    int bondLevel;
    int gain;
    bool isCrit;
  } cases[] = {{2, 30, true}, {25, 10, false}};
  for (const auto& [bondLevel, gain, isCrit] : cases) {
    // The bond starts at 0 within its level, so the value after one play is the gain itself: a
    // yarn's 10, or 30 when tripled.
    start(withBond(veteran(), bondLevel));
    open();
    const int yarn = held(kYarn);
    tap(cellOf(kYarn));
    EXPECT_EQ(bond().close, gain) << bondLevel;
    EXPECT_EQ(held(kYarn), yarn - 1);
    EXPECT_THAT(reportedCounts(), ElementsAre(1));
    EXPECT_EQ(textOf("Label_num1_0"), std::to_string(gain) + "/" + std::to_string(table.need(bondLevel)));
    EXPECT_EQ(all<engine::ImageView>().back()->getTexturePath(),
              isCrit ? "fanyi/siyang/CWWY_qinmidubaoji.png" : "fanyi/siyang/CWWY_qinmidu.png");
    if (isCrit) shot("pet-play");
    expectFreshLoginAgrees();
    // Clears the log so that the next round again finds exactly one report.
    forgetSent();
  }
}

TEST_F(Playing, APickerUnderTheHubShowsANewBondLevel) {
  const growth::BondTable table;
  // The bar is 10 short of full, and at level 25 a yarn gives an untripled 10, so a single tap
  // reaches level 26.
  start(withBond(veteran(), 25, table.need(25) - 10));
  open();
  PetChooseLayer* picker = pickerUnderHub();
  const std::vector<int> before = figuresOf(pet());
  tap(cellOf(kYarn));
  ASSERT_EQ(bond().level, 26);
  const std::vector<int> after = figuresOf(pet());
  ASSERT_NE(after, before) << "the case shows nothing";
  EXPECT_EQ(shownFigures(picker), asTexts(after));
}

TEST_F(Playing, AHeldToyPlaysEveryTenthOfASecondAndReportsOnce) {
  start(withBond(veteran(), 30));
  open();
  const int yarn = held(kYarn);
  // Thirteen plays a tenth of a second apart cover a little over one second, so for about the
  // first second of the hold they have not yet begun to repeat.
  hold(kYarn, 2.35);
  EXPECT_THAT(reportedCounts(), ElementsAre(13));
  EXPECT_EQ(held(kYarn), yarn - 13);
  expectFreshLoginAgrees();
}

// A step rises at most one level and does nothing once the bond is past the need of the level below the keeper's: a gain
// that overfills the bar would pile up until no toy counts any more.
TEST_F(Playing, HoldingEachToyUntilItRunsOutLeavesTheBarShortOfFullAndTheNextToyCounting) {
  const growth::BondTable table;
  for (const int toy : {kYarn, kKite, kBear}) {
    start(withBond(veteran(), 0).withItem(toy, 20));
    open();
    hold(toy, 3.5);
    EXPECT_EQ(held(toy), 0) << toy;
    const growth::Bond reached = bond();
    // At the keeper's level toys are refused, and the checks that follow would no longer say
    // anything about overfilling.
    ASSERT_LT(reached.level, 60) << toy << " reached the keeper's level";
    EXPECT_LT(reached.close, table.need(reached.level)) << toy;
    EXPECT_EQ(textOf("Label_num1_0"), std::to_string(reached.close) + "/" + std::to_string(table.need(reached.level)));
    expectFreshLoginAgrees();

    // Starts anew with exactly the bond that was reached, so the single yarn shows whether that
    // state still takes a toy.
    start(withBond(veteran(), reached.level, reached.close));
    open();
    tap(cellOf(kYarn));
    EXPECT_NE(bond(), reached) << "after " << toy;
    EXPECT_THAT(reportedCounts(), ElementsAre(1)) << "after " << toy;
  }
}

TEST_F(Playing, TheLastToysCellShowsNoneUntilTheFingerLifts) {
  start(withBond(veteran(), 30).withItem(kYarn, 3));
  open();
  press(placeOf(kYarn));
  advance(2);
  EXPECT_THAT(texts(cellOf(kYarn)), Contains("0")) << "the cell stays while the finger is down";
  EXPECT_THAT(reportedCounts(), IsEmpty());
  release();
  frame(2);
  EXPECT_THAT(reportedCounts(), ElementsAre(3));
  EXPECT_EQ(lastSent<pro_pet::CPetPlay>(game_cmd::CPetPlay)->prop_id(), kYarn) << "the toy, though its record is gone";
  EXPECT_EQ(cellOf(kYarn), nullptr);
  EXPECT_EQ(held(kYarn), 0);
  expectFreshLoginAgrees();
}

TEST_F(Playing, ASwipeAcrossTheStripPlaysNothing) {
  start(withBond(veteran(), 30));
  open();
  const growth::Bond before = bond();
  press(placeOf(kBear));
  moveTo(placeOf(kBear) + engine::Vec2{-120, 0});
  // Long enough for a resting finger to have begun repeating, so the move must have cancelled the
  // hold.
  advance(1.5);
  release();
  frame(2);
  EXPECT_EQ(bond(), before);
  EXPECT_THAT(reportedCounts(), IsEmpty());
}

TEST_F(Playing, ABondAtTheKeepersLevelIsRefused) {
  start(withBond(veteran(), 60));
  open();
  tap(cellOf(kYarn));
  EXPECT_EQ(dialogText(), lang("CannotExceedTheLevelOfTrainers"));
  confirm();
  EXPECT_THAT(reportedCounts(), IsEmpty());
}

TEST_F(Playing, ARefusedReportIsUndone) {
  start(withBond(veteran(), 30));
  open();
  const growth::Bond before = bond();
  const int bears = held(kBear);
  server().refuse(game_cmd::CPetPlay, err_msg::PET_IS_FULL);
  tap(cellOf(kBear));
  EXPECT_EQ(bond(), before);
  EXPECT_EQ(held(kBear), bears);
  EXPECT_EQ(textOf("Label_num1_0"), std::to_string(before.close) + "/" + std::to_string(growth::BondTable().need(30)));
  server().behave();

  // An answer that nobody asked for changes nothing.
  pro_pet::SPetPlay stray;
  stray.set_ret(err_msg::FAILUE);
  // A failure is the answer that undoes a play. With no report waiting for one, there must be
  // nothing for it to take back.
  server().push(game_cmd::SPetPlay, stray);
  frame(2);
  EXPECT_EQ(bond(), before);
  expectFreshLoginAgrees();
}

}  // namespace
