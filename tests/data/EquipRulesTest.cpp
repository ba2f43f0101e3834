/*
 * Checks the equipment rules that are plain functions of their arguments, with values on both
 * sides of each limit, so no fixture or table file is needed.
 */
#include <gtest/gtest.h>

#include "data/EquipRules.h"

namespace {

TEST(EquipRules, EveryElementHasAStoneKeyAndAnyOtherHasNone) {
  // Element 0 has a key that is empty, which is not the same as having no key, as the elements
  // outside 0 to 7 do.
  EXPECT_EQ(sophiStoneKey(0), "");
  EXPECT_EQ(sophiStoneKey(1), "sophi_stone_normal");
  EXPECT_EQ(sophiStoneKey(7), "sophi_stone_ground");
  for (const int outside : {-1, 8, 100}) EXPECT_FALSE(sophiStoneKey(outside).has_value()) << outside;
}

TEST(EquipRules, TheNextThresholdIsTheFirstNotReachedAndTheLastOnceAllAre) {
  EquipConfig row;
  row.need_stone_number1 = 10;
  row.need_stone_number2 = 30;
  row.need_stone_number3 = 60;
  // Reaching a threshold counts as passing it: 9 points still aim at 10, while 10 points already
  // aim at 30.
  const struct { int points, threshold; } cases[] = {{0, 10}, {9, 10}, {10, 30}, {59, 60}, {60, 60}, {99, 60}};
  for (const auto& each : cases) EXPECT_EQ(nextSophiThreshold(row, each.points), each.threshold) << each.points;
}

TEST(EquipRules, ABarOfNothingIsFullAndNoShareLeavesItsBounds) {
  // A total of 0 is answered before the division. Otherwise the share is cut to a whole number, as
  // 59 of 60 is 98.3 and gives 98, and held between 0 and 100.
  EXPECT_EQ(percentOf(0, 0), 100);
  EXPECT_EQ(percentOf(5, 0), 100);
  EXPECT_EQ(percentOf(59, 60), 98);
  EXPECT_EQ(percentOf(120, 60), 100);
  EXPECT_EQ(percentOf(-3, 60), 0);
}

TEST(EquipRules, RefiningListsTheBestQualityUpToTheLastStep) {
  EXPECT_FALSE(canPurify(6, 0));
  EXPECT_TRUE(canPurify(7, 24));
  // Step 25 is the last, so a piece that has reached it cannot go further.
  EXPECT_FALSE(canPurify(7, 25));
  EXPECT_TRUE(isEnhanceCapped(30, 30));
  EXPECT_FALSE(isEnhanceCapped(29, 30));
}

}  // namespace
