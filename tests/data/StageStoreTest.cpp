/*
 * Checks the stage store against a small world of two chapters: which stage the player may enter
 * next, how wins, attempts and sweeps are counted, and which monsters a stage shows. SetUp writes
 * the tables and loads Config. The tests then set the profile's progress or the current stage and
 * ask the store, and refusals show up in the fixture's recorded dialogs.
 */
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/Upcalls.h"
#include "tests/data/DataTest.h"

using namespace testing;

namespace {

/// Two chapters, the second from player level 10.
class StageStore : public DataTest {
protected:
  void SetUp() override {
    DataTest::SetUp();
    writeTable("st_const_data", "[{'config_key': 'chapter_max', 'config_value': '2'}]");
    writeTable("st_chapter", "[{'config_id': 1, 'level': 1}, {'config_id': 2, 'level': 10}]");
    std::string rows;
    // Normal stages 10001 to 10032 fill 16 places in each chapter, so 10016 ends chapter 1.
    for (int index = 0; index < 32; ++index) rows += stageRow(10001 + index, 1, index / 16 + 1);
    // Elite stages have six to a chapter: 20006 ends the first and 20012 the second.
    for (int index = 0; index < 12; ++index) rows += stageRow(20001 + index, 2, index / 6 + 1);
    for (int type = 1; type <= 22; ++type) rows += stageRow(30000 + type, type, 0);
    // Every stageRow ends with a comma, so the list needs a last row written without one. Stage
    // 10099 names chapter 3, which is beyond chapter_max.
    writeTable("st_tollgate", "[" + rows + stageRow(10099, 1, 3) + "{'config_id': 77, 'is_critical': 1, 'monster_group3': 5}]");
    Config::getInstence()->loadJsonFile();
  }

  static std::string stageRow(int id, int type, int chapter) {
    return formatText("{'config_id': %d, 'type': %d, 'chapter_id': %d},", id, type, chapter);
  }
  static CGlodalTollgate& stages() { return *CGlodalTollgate::GetInstance(); }
};

}  // namespace

TEST_F(StageStore, MapsStageTypesToDungeonKinds) {
  std::vector<int> kinds;
  for (int type = 1; type <= 22; ++type) kinds.push_back(stages().GetFBType(30000 + type));
  // Types 5 to 10 share kind 4, and types 3 and 13 share kind 3. A type without a kind, such as 15
  // or 22, gets 0.
  EXPECT_THAT(kinds, ElementsAreArray({1, 2, 3, 6, 4, 4, 4, 4, 4, 4, 5, 7, 3, 8, 0, 0, 0, 0, 0, 9, 10, 0}));
}

TEST_F(StageStore, SkipsANormalStageOfAChapterThatIsNotThere) {
  EXPECT_EQ(stages().GetData(Enum_type, 10099), 0);
  EXPECT_THAT(m_log, Contains(HasSubstr("Skipped")).Times(1));
}

TEST_F(StageStore, AnswersWithoutAnyTable) {
  for (const char* name : {"st_tollgate", "st_chapter"}) writeTable(name, "[");
  // Without rows the answer is 1, not a stage id built on 10000.
  EXPECT_EQ(stages().GetCanUseTollgate(), 1);
  EXPECT_EQ(stages().getTollgateVKD_id(0) + stages().GetQXRNTimes() + stages().GetDGMaxTimes(3), 0);
  EXPECT_THAT(m_log, Contains("AllData/st_tollgate.jso  False!"));
}

TEST_F(StageStore, TheFirstWinOfAChaptersLastStagePassesIt) {
  int reports = 0;
  upcalls().passTollgate = [&] { ++reports; };
  const auto win = [](int stage) {
    // SetData without an id writes to the current stage, so the stage has to be chosen first.
    stages().SetTollgateId(stage);
    stages().SetData(Enum_max_star, 2);
    return std::vector{stages().GetChapterShow(1, false), stages().GetChapterShow(2, false), stages().GetChapterShow(1, true),
                       stages().GetChapterShow(2, true)};
  };
  EXPECT_THAT(win(10015), ElementsAre(false, false, false, false));
  EXPECT_THAT(win(10016), ElementsAre(true, false, false, false));
  EXPECT_THAT(win(20012), ElementsAre(true, false, false, true));
  stages().SetChapterShow(1, false, false);
  // Stage 10016 was won before, so winning it again does not bring back the mark that was just
  // cleared.
  EXPECT_THAT(win(10016), ElementsAre(false, false, false, true));
  win(10020);
  win(10020);
  // Four different stages are won for the first time in this test, but the callback runs once.
  EXPECT_EQ(reports, 1);
}

TEST_F(StageStore, TheFrontierWaitsForThePlayersLevelAndElitesForTheNormalChapter) {
  struct Case {
    int level, passed, elitePassed, frontier, eliteFrontier;
  };
  // After 10016 comes 10017 in chapter 2, which needs level 10: at level 9 the frontier stays at
  // 10016. The elite frontier stays at 20000 until 10016, the end of normal chapter 1, is passed.
  // Past the last stages, 10032 and 20012, both stay where they are.
  for (const Case& c : {Case{1, 10000, 20000, 10001, 20000},
                        {1, 10015, 20000, 10016, 20000},
                        {9, 10016, 20000, 10016, 20001},
                        {10, 10016, 20006, 10017, 20007},
                        {10, 10032, 20012, 10032, 20012}}) {
    std::tie(profile().nLevel, profile().nGuanKaId, profile().nGuanKaIdElite) = std::tuple(c.level, c.passed, c.elitePassed);
    EXPECT_EQ(stages().GetCanUseTollgate(), c.frontier);
    EXPECT_EQ(stages().GetCanUseTollgateElite(), c.eliteFrontier);
    // Being the frontier is not enough here: with 10015 passed, 10016 is next, but isCanChallenge
    // still says no.
    EXPECT_EQ(stages().isCanChallenge(10016), c.passed >= 10016);
    EXPECT_EQ(stages().isCanChallenge(20007), c.elitePassed >= 20007);
  }
}

TEST_F(StageStore, RefusesSpentAttemptsAndTheLastSweeps) {
  for (const auto& [stage, played, allowed] : {std::tuple(10001, 0, true), {10001, 1, false}, {77, 3, false}, {77, 2, true}}) {
    stages().SetTollgateId(stage);
    stages().SetTollgate(stage, played, 3);
    EXPECT_EQ(stages().isCanPK(), allowed);
  }
  profile().nSweep = 3;
  EXPECT_TRUE(stages().isCanSweep(2));
  // With 3 sweeps left, 2 may be used but not all 3. The refusal opens a dialog, as each refused
  // fight above did.
  EXPECT_FALSE(stages().isCanSweep(3));
  EXPECT_THAT(m_dialogs, ElementsAre("Number_of_finished", "Number_of_finished", "sweep_not_enough"));

  stages().SetData(Enum_play_times, 5, kNormalStageBase);
  // The write under this id is not kept, so reading it gives 0.
  EXPECT_EQ(stages().GetData(Enum_play_times, kNormalStageBase), 0);
}

TEST_F(StageStore, SumsAttemptsOverTheStagesOfALimitedDungeon) {
  writeTable("st_limit_gate", R"([{'gate_type': 3, 'max_times': 2, 'tollgate_id1': 1, 'tollgate_id8': 2, 'min_level8': 40},
                                  {'gate_type': 13, 'max_times': 3, 'tollgate_id2': 3}, {'max_times': 4, 'tollgate_id8': 4},
                                  {}, {}, {}, {}, {}, {'max_times': 5, 'tollgate_id4': 5, 'tollgate_id5': 6}])");
  // Powers of two tell which stages a sum holds: 6 is 2 + 4, from stages 1 and 2. The 64 of stage
  // 6 must not turn up in any total.
  for (int stage = 1; stage <= 6; ++stage) stages().SetTollgate(stage, 1 << stage, 0);
  stages().SetTollgateId(6);  // An empty slot is not the current stage.
  CGlodalTollgate& store = stages();
  EXPECT_THAT((std::vector{store.GetVKTimes(), store.GetQMTimes(), store.GetDGTimes(1), store.GetQXRNTimes()}),
              ElementsAre(6, 8, 16, 32));
  EXPECT_THAT((std::vector{store.GetVKMaxTimes(), store.GetQMMaxTimes(), store.GetDGMaxTimes(1), store.GetQXRNMaxTimes()}),
              ElementsAre(2, 3, 4, 5));
  // Slots are counted from 0 here, so 7 reads tollgate_id8, which holds stage 2, and min_level8
  // gives its 40.
  EXPECT_EQ(store.GetMaxLV(store.getTollgateVKD_id(7)), 40);
  EXPECT_EQ(store.getTollgateQMD_id(1), 3);
}

TEST_F(StageStore, ListsTheMonstersOfAStagesLastWaveInSlotOrder) {
  writeTable("st_monster_group", "[{'config_id': 5, 'monster_id1': 2, 'monster_id5': 1}, {'config_id': 5, 'monster_id1': 1}]");
  writeTable("st_monster", R"([{'config_id': 1, 'pet_id': 101, 'advance_level': 2, 'strive': 3, 'level': 4},
                               {'config_id': 2, 'pet_id': 102}, {'config_id': 0, 'pet_id': 103}])");
  // Of two groups with the same id the first counts, or pet 102 would be missing. The empty slots
  // between 1 and 5 hold id 0 and must not pick up the monster row that has this id.
  EXPECT_THAT(stages().getMonsterInfo(77), ElementsAre(FieldsAre(102, 0, 0, 0), FieldsAre(101, 2, 3, 4)));
  EXPECT_THAT(stages().getMonsterInfo(10001), IsEmpty());
}
