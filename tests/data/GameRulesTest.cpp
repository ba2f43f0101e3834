#include "data/Config.h"
#include "data/GrowthRules.h"
#include "data/PetManager.h"
#include "data/PurchaseRules.h"
#include "tests/data/DataTest.h"

namespace {

class GameRules : public DataTest {
protected:
  /// Three levels, each of which needs 100 more.
  void SetUp() override {
    DataTest::SetUp();
    writeTable("st_const_data", "[{'config_key': 'player_max_level', 'config_value': '3'}]");
    writeTable("st_player_level_config", "[{'exp': 100}, {'exp': 200}, {'exp': 300}]");
    writeTable("st_pet_level_config", "[{'level': 1, 'exp': 100}, {'level': 2, 'exp': 200}, {'level': 3, 'exp': 300}]");
    Config::getInstence()->loadJsonFile();
    PetManager::getInstence()->loadJsonFiles();
  }
};

TEST_F(GameRules, PetsGrowUpToThePlayersLevelAfterTheWin) {
  EXPECT_EQ(growth::topLevel(), 3);
  EXPECT_EQ(growth::petLevelCap(1, 50, 49), 1);
  EXPECT_EQ(growth::petLevelCap(1, 50, 50), 2);
  EXPECT_EQ(growth::petLevelCap(2, 0, 10'000), 3);  // One level a win at most.
  EXPECT_EQ(growth::petLevelCap(3, 0, 10'000), 3);
  EXPECT_EQ(growth::petLevelCap(4, 0, 0), 3);

  const struct {
    int level, exp, gain, cap;
    bool top;
    growth::PetGrowth grown;
  } cases[] = {
      {1, 90, 30, 2, false, {2, 20}},    // Over one bar, into the next level.
      {1, 0, 250, 3, false, {2, 150}},   // A level's own bar: level 1 needs 100, level 2 200.
      {1, 0, 600, 3, false, {3, 299}},   // Stopped at the cap, one point short.
      {2, 199, 1, 2, false, {2, 199}},   // Already there.
      {3, 0, 5'000, 3, true, {3, 300}},  // At the very top, a full bar.
      {1, 0, 0, 1, false, {1, 0}},
  };
  for (const auto& [level, exp, gain, cap, top, grown] : cases) {
    SCOPED_TRACE(testing::Message() << level << " " << exp << " " << gain);
    const growth::PetGrowth got = growth::grownPet(level, exp, gain, cap, top);
    EXPECT_EQ(std::pair(got.level, got.exp), std::pair(grown.level, grown.exp));
  }
}

TEST(PurchaseRules, GoldCostsFiveDiamondsMoreEachTimeAndTenPastAHundred) {
  const std::pair<int, int> prices[] = {{0, 10}, {1, 15}, {17, 95}, {18, 100}, {19, 110}, {20, 120}, {500'000'000, INT32_MAX}};
  for (const auto& [exchanges, price] : prices) EXPECT_EQ(goldExchangePrice(exchanges), price) << exchanges;
  EXPECT_EQ(sweepTicketsPrice(7), 7);
}

}  // namespace
