/*
 * Checks the bonus that the trainer's level gives: the sum of the table rows up to that level,
 * with the last row repeated beyond the table's end. It is read from the trainer itself and from
 * the final attributes of pets.
 */
#include <climits>

#include "data/TrainerManager.h"
#include "tests/data/PetWorldTest.h"

namespace {

class Trainer : public PetWorldTest {
protected:
  void SetUp() override {
    PetWorldTest::SetUp();
    // Attack is type 2 and stands in either slot: 1, 10 and 100 for the three levels. Level 5
    // gives 1 + 10 + 3 * 100 = 311. The 9 in row 2 has no type and is not counted.
    writeTable("st_trainer_enhance", R"([
      {'level': 1, 'attr_type1': 2, 'attr_value1': 1, 'attr_type2': 21, 'attr_value2': 9},
      {'level': 2, 'attr_value1': 9, 'attr_type2': 2, 'attr_value2': 10},
      {'level': 3, 'attr_type1': 2, 'attr_value1': 100, 'attr_type2': 1, 'attr_value2': 7, 'gold_coin': 500, 'potential': 30}])");
  }

  static TrainerManager& trainer() { return *TrainerManager::GetInstence(); }
  static int attackBonus() { return trainer().getCurAtt()->getAttr(ATTR_ATTACK); }
};

TEST_F(Trainer, SumsTheLevelsReachedAndRepeatsTheLastRowBeyondTheTable) {
  for (const auto& [level, attack] : {std::pair{5, 311}, {0, 0}, {-1, 0}, {2, 11}}) {
    trainer().setCurTrainLv(level);
    EXPECT_EQ(attackBonus(), attack) << level;
  }
  trainer().upOneTrainLv();
  EXPECT_EQ(trainer().getCurTrainLv(), 3);
  EXPECT_EQ(attackBonus(), 111);
  EXPECT_EQ(trainer().getTrainerEnhanceConfig(-1)->gold_coin, 500);
  EXPECT_EQ(trainer().getTrainerEnhanceConfig(4)->potential, 30);
}

TEST_F(Trainer, ALevelFarBeyondTheTableIsCountedAtOnceAndStopsAtTheLimitOfAnInt) {
  for (const auto& [level, attack] : {std::pair{1'000'000, 100 * (1'000'000 - 3) + 111}, {INT_MAX, INT_MAX}}) {
    trainer().setCurTrainLv(level);
    // The sum stops at INT_MAX instead of overflowing.
    EXPECT_EQ(attackBonus(), attack) << level;
  }
  EXPECT_EQ(trainer().getCurAtt()->getAttr(ATTR_HP), INT_MAX);
}

TEST_F(Trainer, StrengthensSeatedPetsOnly) {
  PetItem* seated = pets().addPet(petInfo(1, kHunter, 0));
  PetItem* benched = pets().addPet(petInfo(2, kHunter));
  trainer().setCurTrainLv(3);
  // The 7 is the HP from row 3.
  EXPECT_EQ(seated->getFinalAttr().getAttr(ATTR_HP), 1050 + 7);
  EXPECT_EQ(benched->getFinalAttr().getAttr(ATTR_HP), 1050);
}

TEST_F(Trainer, AddsNothingWithoutItsTable) {
  writeTable("st_trainer_enhance", "not a table");
  trainer().setCurTrainLv(4);
  EXPECT_EQ(attackBonus(), 0);
}

}  // namespace
