/*
 * Runs the trace program as a separate process and checks its output, its error text and its exit
 * status. The trace function feeds it a scenario through temporary files; scenarios are short JSON
 * texts or come from randomScenario, where a fixed seed makes a failure repeatable. Some tests
 * compare exact lines, others two results of the same battle: the played end with the refight, or
 * the native output with that on ARM.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <set>

#include "RandomScenario.h"
#include "ScratchFile.h"
#include "battle/FightPack.h"

namespace {

constexpr unsigned kScenarios = 20;
constexpr int kBattlesInScenario = 12;
// The single quotes keep a path with spaces whole in the shell. The build must define NATIVE_TRACE
// as a string literal.
const std::string kNative = "'" NATIVE_TRACE "'";

struct Trace {
  int status = 0;
  std::vector<std::string> lines;
  std::string errors;
};

// The three files are removed on return, so the lines and the errors are copied into the result
// before that.
Trace trace(const std::string& command, const std::string& scenario) {
  const ScratchFile input(scenario), output, errors;
  const int status =
      std::system((command + " <'" + input.path() + "' >'" + output.path() + "' 2>'" + errors.path() + "'").c_str());
  Trace result{WEXITSTATUS(status), {}, errors.contents()};
  std::ifstream printed(output.path());
  for (std::string line; std::getline(printed, line);) result.lines.push_back(line);
  return result;
}

// Nine hex words end each event line, unused ones as zeros. Floats are printed by their bits:
// 43480000 is 200 and 43960000 is 300, the place of camp 1. The events may stand anywhere among
// other lines, but the summary must match in full.
TEST(BattleTrace, PrintsEventsWavesAndRefusals) {
  const std::string scenario = R"({
    "st_formation": [{"camp": 0, "pos_x": 100, "pos_y": 300}, {"camp": 1, "pos_x": 200, "pos_y": 300}],
    "st_skill": [{"skill_id": 1, "skill_type": 101, "skill_sora": 1, "skill_range": 100, "max_target": 1, "release_num": 1}],
    "battles": [{"seed": -1, "ours": [{"sole_id": 7, "hp": 9, "normal_skill": {"skill_id": 1}}],
                 "waves": [[{"hp": 1, "normal_skill": {"skill_id": 1}}], []]},
                {"ours": [{}], "waves": [[]]}]})";
  const std::string noMore = " 00000000 00000000 00000000 00000000 00000000 00000000";

  EXPECT_THAT(trace(kNative, scenario).lines, testing::IsSupersetOf({
                                                  "0 0 16 7 0 00000000 00000000 00000000" + noMore,
                                                  "0 3 11 0 1 00000001 43480000 43960000" + noMore,
                                                  "1 -1 7 7 0 00000001 00000000 00000000" + noMore,
                                              }));
  EXPECT_THAT(trace(kNative + " --summary", scenario).lines,
              testing::ElementsAre("battle 0", "end 1 1 0 3", "battle 1", "end 0 0 0 0"));
}

// The regular expression admits exactly one line of error text. A press of one number is refused;
// randomScenario writes three.
TEST(BattleTrace, RejectsWhatIsNoScenario) {
  for (const char* input : {"", "[]", "{}", R"({"battles": [{}]})", R"({"battles": [{"seed": "x", "waves": [[]]}]})",
                            R"({"battles": [{"waves": [[]], "presses": [[1]]}]})"}) {
    const Trace result = trace(kNative, input);
    EXPECT_EQ(result.status, 2) << input;
    EXPECT_THAT(result.lines, testing::IsEmpty()) << input;
    EXPECT_THAT(result.errors, testing::MatchesRegex("[^\n]+\n")) << input;
  }
}

/// Every second set of tables is a wild one.
std::string generated(unsigned seed) { return randomScenario(seed, kBattlesInScenario, seed % 2 == 1); }

TEST(GeneratedBattles, RunCleanlyAndWriteEveryKindOfEvent) {
  std::set<int> types;
  for (unsigned seed = 0; seed < kScenarios; ++seed) {
    const Trace native = trace(kNative, generated(seed));
    ASSERT_EQ(native.status, 0) << seed << ": " << native.errors;
    for (const std::string& line : native.lines) {
      if (int type = 0; std::sscanf(line.c_str(), "%*d %*d %d", &type) == 1) types.insert(type);
    }
  }
  // The expected number covers the codes from 0 to FP_MEGA, so it has to change when a code is
  // added after FP_MEGA or an unused one is put to use.
  constexpr int kUnusedCodes = 2;
  EXPECT_EQ(types.size(), FP_MEGA + 1 - kUnusedCodes) << testing::PrintToString(types);
}

/// The played line against the refight line of each battle; both without their first word.
struct Ending {
  std::string played, refight;
};

// A played line opens a new entry and the refight line after it fills that entry, so an index in
// the result is that of the battle. Without a refight line the field stays empty, which differs
// from any win.
std::vector<Ending> endings(const Trace& refights) {
  std::vector<Ending> all;
  for (const std::string& line : refights.lines) {
    const std::size_t space = line.find(' ');
    const std::string rest = line.substr(space + 1);
    if (line.starts_with("played ")) all.push_back({rest, {}});
    if (line.starts_with("refight ") && !all.empty()) all.back().refight = rest;
  }
  return all;
}

// The pet has 90 HP but its tower row gives 30, the number both lines end with. The two options
// exclude each other, and a switch of three numbers is refused, both with status 2.
TEST(BattleTrace, RefightsWhatWasPlayed) {
  const std::string scenario = R"({
    "st_formation": [{"camp": 0, "pos_x": 100, "pos_y": 300}, {"camp": 1, "pos_x": 200, "pos_y": 300}],
    "st_skill": [{"skill_id": 1, "skill_type": 101, "skill_sora": 1, "skill_range": 100, "max_target": 1, "release_num": 1,
                  "hurt_factor": 100}],
    "battles": [{"ours": [{"uu_id": 4, "sole_id": 0, "hp": 90, "atk": 50, "normal_skill": {"skill_id": 1}}],
                 "waves": [[{"hp": 40, "normal_skill": {"skill_id": 1}}]], "tower": [[4, 30, 0]]},
                {"ours": [{"hp": 9}], "waves": [[]]}]})";
  EXPECT_THAT(trace(kNative + " --refight", scenario).lines,
              testing::ElementsAre("battle 0", "played 1 0 4 3 30", "refight 1 0 4 3 30", "battle 1", "played 0 0 0 0",
                                   "refight 0 0 0 0"));
  EXPECT_EQ(trace(kNative + " --refight --summary", scenario).status, 2);
  EXPECT_EQ(trace(kNative, R"({"battles": [{"waves": [[]], "auto_switches": [[1, 2, 3]]}]})").status, 2);
}

/// The player taps lit buttons and the Auto button at random, on tower floors too: the server accepts every battle won so.
TEST(GeneratedBattles, EveryWinIsAcceptedWithTheSameEnd) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr unsigned kRefightScenarios = 8;
#else
  constexpr unsigned kRefightScenarios = 100;
#endif
  // Only wins are compared, so the final check on this count keeps the test from passing when no
  // battle was won.
  int won = 0;
  for (unsigned seed = 0; seed < kRefightScenarios; ++seed) {
    const Trace refights = trace(kNative + " --refight", randomScenario(1000 + seed, 30, seed % 4 == 3));
    ASSERT_EQ(refights.status, 0) << seed << ": " << refights.errors;
    for (int battle = 0; const Ending& ending : endings(refights)) {
      if (ending.played.starts_with("1 ")) {
        ++won;
        EXPECT_EQ(ending.refight, ending.played) << "scenario " << 1000 + seed << ", battle " << battle;
      }
      ++battle;
    }
  }
  EXPECT_GT(won, 0);
  std::printf("%d won battles refought\n", won);
}

#ifdef ARM_TRACE
TEST(GeneratedBattles, AreTheSameOnArm) {
  for (unsigned seed = 0; seed < kScenarios; ++seed) {
    SCOPED_TRACE(seed);
    const Trace native = trace(kNative, generated(seed));
    const Trace arm = trace("qemu-arm '" ARM_TRACE "'", generated(seed));
    ASSERT_EQ(arm.status, 0) << arm.errors;
    // Without this check two empty outputs would count as equal.
    ASSERT_FALSE(native.lines.empty());

    // mismatch stops at the end of the shorter output, so a missing tail shows up only in the
    // comparison of the sizes below.
    const auto [ours, theirs] = std::ranges::mismatch(native.lines, arm.lines);
    if (ours != native.lines.end() && theirs != arm.lines.end()) FAIL() << "here: " << *ours << "\nARM:  " << *theirs;
    ASSERT_EQ(native.lines.size(), arm.lines.size());
  }
}
#endif

}  // namespace
