/*
 * Checks JSON game tables for the row order, id ranges and links between rows that lookups by
 * position or by key depend on. The fixture sets the search path, load reads a table, byKey
 * indexes its rows by an integer column, and constant supplies limits that are themselves data, so
 * the expected sizes follow the tables. Tests join tables by taking an id from one row and looking
 * it up in the map built from another. Tables are loaded anew in each test, so no rows carry over.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "data/DataTable.h"
#include "engine/core/Files.h"

namespace {

using testing::IsSupersetOf;

/// What the client takes for granted about its tables, beyond the references that the packer checks.
class SampleWorld : public testing::Test {
protected:
  void SetUp() override { engine::files::setSearchPaths({TESSAN_RESOURCES}); }

  // Uses EXPECT because the ASSERT macros only work in functions that return void; an empty table
  // is reported and the test goes on.
  static DataTable load(const std::string& name) {
    DataTable table("AllData/" + name + ".json");
    EXPECT_GT(table.size(), 0) << name;
    return table;
  }

  // When two rows share a key, the later one replaces the earlier, so duplicates do not show up in
  // the map.
  static std::map<int, JsonRow> byKey(const DataTable& table, const char* key = "config_id") {
    std::map<int, JsonRow> rows;
    for (const JsonRow& row : table) rows[row.integer(key)] = row;
    return rows;
  }

  // A missing key gives 0, which makes numbers(1, 0) empty and so unequal to any table with rows.
  // A value that does not start with a number makes std::stoi throw.
  static int constant(const std::string& key) {
    for (const JsonRow& row : load("st_const_data")) {
      if (row.text("config_key") == key) return std::stoi(row.text("config_value"));
    }
    return 0;
  }

  // Both ends are included: numbers(0, 15) has 16 entries.
  static std::vector<int> numbers(int first, int last) {
    std::vector<int> all;
    for (int number = first; number <= last; ++number) all.push_back(number);
    return all;
  }
};

TEST_F(SampleWorld, TablesThatAreReadByPositionAreCompleteAndInOrder) {
  const int topLevel = constant("player_max_level");
  const struct {
    const char* table;
    const char* column;
    std::vector<int> expected;
  } cases[] = {
      {"st_player_level_config", "level", numbers(1, topLevel)},
      {"st_pet_level_config", "level", numbers(1, topLevel)},
      {"st_guide_lv_up", "level", numbers(1, topLevel)},
      {"st_pet_play", "level", numbers(1, 100)},
      {"st_chapter", "config_id", numbers(1, constant("chapter_max"))},
      {"st_vip", "vip_level", numbers(0, 15)},
      {"st_limit_gate", "gate_type", {3, 13, 5, 6, 7, 8, 9, 10, 14}},
      {"st_shop_2", "shop_id", {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}},
  };
  // Whole columns are compared as vectors, so a gap, a repeat, an extra row or a swapped pair
  // fails, not just a missing value.
  for (const auto& [table, column, expected] : cases) {
    std::vector<int> values;
    for (const JsonRow& row : load(table)) values.push_back(row.integer(column));
    EXPECT_EQ(values, expected) << table;
  }
}

TEST_F(SampleWorld, ChaptersHaveTheShapeOfTheirMaps) {
  const DataTable stageTable = load("st_tollgate"), groupTable = load("st_monster_group");
  // The maps are not const because operator[] is used on them; an unknown id inserts a default row
  // instead of throwing.
  auto stages = byKey(stageTable), groups = byKey(groupTable);
  EXPECT_EQ(load("st_chapter")[0].integer("level"), 1);

  // Each tuple is the first stage id, the stages per chapter and the spacing of critical stages.
  // In the first run 10017 has i = 16, so it belongs to chapter 16 / 16 + 1 = 2 and opens it as
  // critical. Positions 0, 3, 6, 9, 12 and 15 of 16 are critical, which gives six per chapter; in
  // the second run all six are.
  for (const auto& [first, perChapter, keyEvery] : {std::tuple{10001, 16, 3}, std::tuple{20001, 6, 1}}) {
    for (int i = 0; i < perChapter * constant("chapter_max"); ++i) {
      SCOPED_TRACE(first + i);
      const JsonRow stage = stages[first + i];
      EXPECT_EQ(stage.integer("chapter_id"), i / perChapter + 1);
      EXPECT_EQ(stage.integer("is_critical"), i % perChapter % keyEvery == 0);
      EXPECT_NE(groups[stage.integer("monster_group1")].integer("monster_id1"), 0);
      EXPECT_NE(groups[stage.integer("monster_group3")].integer("monster_id3"), 0);
    }
  }
}

TEST_F(SampleWorld, TheClimbFindsAMonsterOnEveryFloor) {
  const DataTable stageTable = load("st_tollgate");
  auto stages = byKey(stageTable);
  int floors = 0;
  for (const JsonRow& group : load("st_monster_group")) {
    // The count doubles as the next floor to look for: at 0 it waits for the group of stage 40001,
    // then for that of 40002. One pass therefore needs the groups in floor order, and a floor
    // whose group is absent or has no fifth monster stops the count there.
    if (group.integer("config_id") == stages[40001 + floors].integer("monster_group1") && group.integer("monster_id5")) ++floors;
  }
  EXPECT_EQ(floors, constant("player_max_level"));
}

TEST_F(SampleWorld, CreaturesUseEveryRuleOfTheBattle) {
  const DataTable skillTable = load("st_skill"), buffTable = load("st_buff"), specialTable = load("st_pet_special");
  auto skills = byKey(skillTable, "skill_id"), buffs = byKey(buffTable, "buff_id"), specials = byKey(specialTable);
  std::map<std::string, std::set<int>> used;
  // Records the rule columns of one skill together with both effect slots of the buff it names.
  const auto use = [&](int skillId) {
    const JsonRow skill = skills[skillId];
    for (const char* column : {"skill_type", "skill_sora", "stunt_id", "redo"}) used[column].insert(skill.integer(column));
    for (int slot : {1, 2}) used["effect"].insert(buffs[skill.integer("buff_id")].integer("effect_", slot));
  };
  for (const JsonRow& pet : load("st_pet")) {
    for (const char* column : {"normal_skill", "skill1", "skill2", "skill3", "final_skill"}) use(pet.integer(column));
    for (int step : numbers(1, 10)) {
      const JsonRow special = specials[pet.integer("sp_attr", step)];
      const int type = special.integer("special_type");
      used["special_type"].insert(type);
      // Specials of types 2 and 5 hold a skill id in param2, so rules reachable only through them
      // count as used too.
      if (type == 2 || type == 5) use(special.integer("param2"));
    }
  }

  EXPECT_THAT(used["skill_type"], IsSupersetOf({101, 102, 103, 104, 105, 106, 107, 108, 201, 202, 203, 204, 301}));
  EXPECT_THAT(used["skill_sora"], IsSupersetOf(numbers(1, 4)));
  EXPECT_THAT(used["stunt_id"], IsSupersetOf(numbers(1, 20)));
  EXPECT_THAT(used["redo"], IsSupersetOf(numbers(1, 7)));
  // Effect 4 is not required. The superset match also lets further values through, here and in the
  // other checks.
  EXPECT_THAT(used["effect"], testing::AllOf(IsSupersetOf(numbers(1, 3)), IsSupersetOf(numbers(5, 25))));
  EXPECT_THAT(used["special_type"], IsSupersetOf(numbers(1, 7)));
}

// The rules where the server's re-run of a battle once parted from the battle as it was played.
TEST_F(SampleWorld, SomeCreaturesComeInFullTossForTheirSuperSkillOrRaiseTheirAnger) {
  const DataTable skillTable = load("st_skill"), buffTable = load("st_buff"), specialTable = load("st_pet_special");
  auto skills = byKey(skillTable, "skill_id"), buffs = byKey(buffTable, "buff_id"), specials = byKey(specialTable);
  constexpr int kAnger = 17, kRaise = 7, kCoinToss = 6, kStartingAnger = 3;
  std::set<std::string> full, tossing, roused;
  for (const JsonRow& pet : load("st_pet")) {
    int anger = 0;
    for (int step : numbers(1, 10)) {
      const JsonRow special = specials[pet.integer("sp_attr", step)];
      if (special.integer("special_type") == kStartingAnger) anger += special.integer("param1");
    }
    // The starting anger is summed over all ten steps, so two steps of 500 qualify just as one of
    // 1000 does.
    if (anger >= 1000) full.insert(pet.text("name"));
    if (skills[pet.integer("final_skill")].integer("redo") == kCoinToss) tossing.insert(pet.text("name"));
    for (const char* column : {"skill1", "skill2", "skill3"}) {
      const JsonRow buff = buffs[skills[pet.integer(column)].integer("buff_id")];
      // Only the first effect slot of the buff counts here.
      if (buff.integer("effect_1") == kRaise && buff.integer("effect_1_param_1") == kAnger) roused.insert(pet.text("name"));
    }
  }
  EXPECT_THAT(full, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(tossing, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(roused, testing::Not(testing::IsEmpty()));
}

TEST_F(SampleWorld, EveryStoryLineCanComeUp) {
  std::vector<int> openingGroups;
  for (const JsonRow& line : load("st_story")) {
    EXPECT_EQ(line.integer("apear_time") % 200, 0) << line.text("dialog");
    if (line.integer("tollgate_id") == 0) openingGroups.push_back(line.integer("guide_order"));
  }
  // Must be an ASSERT: the lines below read up to index 10, and a shorter list would be read past
  // its end.
  ASSERT_GT(openingGroups.size(), 10u);
  // Eight entries have to cover exactly the groups 1 to 6, so some repeat, as in 1, 2, 2, 3, 4, 5,
  // 5, 6. The set drops repeats and sorts, so the order among the eight is not checked.
  EXPECT_THAT(std::set(openingGroups.begin(), openingGroups.begin() + 8), testing::ElementsAreArray(numbers(1, 6)));
  // The pointer pair is a half-open range, hence the + 1 to take in index 10. Parentheses matter,
  // since braces would build a vector of two pointers.
  EXPECT_THAT(std::vector(&openingGroups[8], &openingGroups[10] + 1), testing::ElementsAre(7, 7, 8));
}

}  // namespace

TEST_F(SampleWorld, EveryGrowthOperationHasTheRowsAndItemsThatItReads) {
  const DataTable itemTable = load("st_prop");
  const DataTable petTable = load("st_pet");
  const std::map<int, JsonRow> items = byKey(itemTable);
  std::map<int, std::set<int>> byEffect;
  // Groups item ids by effect; an effect without items later yields an empty set, which fails the
  // checks below.
  for (const auto& [id, row] : items) byEffect[row.integer("effect")].insert(id);
  EXPECT_TRUE(items.contains(30001) && items.contains(30009) && items.contains(30025));
  EXPECT_THAT(byEffect[16], IsSupersetOf({30081, 30087})) << "food";
  EXPECT_GE(byEffect[22].size(), 3u) << "toys";

  const std::map<int, JsonRow> pets = byKey(petTable);
  int chains = 0;
  for (const JsonRow& row : load("st_pet_evolve")) {
    // at() throws if an evolve row names an unknown pet, which fails the test at once.
    const JsonRow& pet = pets.at(row.integer("pet_config_id"));
    // Adds 1 only for rows whose pet is in form 1, so at least six such rows are needed.
    chains += pet.integer("form") == 1;
    EXPECT_TRUE(items.contains(row.integer("prop_id"))) << row.integer("pet_config_id");
  }
  EXPECT_GT(chains, 5);

  std::set<int> itemsPerStep;
  // Each row adds its number of nonzero items. The result must be exactly {1, 2}: both kinds of
  // step occur, and a row with no item would add 0 and fail.
  for (const JsonRow& row : load("st_pet_advance"))
    itemsPerStep.insert((row.integer("prop_id1") != 0) + (row.integer("prop_id2") != 0));
  EXPECT_EQ(itemsPerStep, (std::set<int>{1, 2}));

  for (const JsonRow& row : load("st_pet_break")) {
    EXPECT_EQ(row.integer("prop_id2"), 1) << "the tab shows the second material as gold";
    EXPECT_EQ(row.integer("prop_type1"), row.integer("prop_type2"));
  }
  // Also fails when the key is absent, since constant then returns 0.
  EXPECT_GT(constant("pet_restore"), 0);
}
