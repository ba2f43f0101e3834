#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using namespace testing;

namespace {

TEST(Log, ALineMadeLaterKeepsItsPlaceAndIsMadeOffTheLoggingThread) {
  std::vector<std::string> lines;
  setLogSink([&](std::string_view line) { lines.emplace_back(line); });
  std::promise<void> nextLogged;
  std::thread::id maker;

  log("before");
  logLater([&, logged = nextLogged.get_future().share()] {
    // Made only once the next line has been logged, which then has to wait for it.
    (void)logged.wait_for(std::chrono::seconds(5));
    maker = std::this_thread::get_id();
    return std::string("made later");
  });
  log("after");
  nextLogged.set_value();
  logLater([] { return std::string("made last"); });
  flushLog();
  setLogSink({});

  EXPECT_THAT(lines, ElementsAre("before", "made later", "after", "made last"));
  EXPECT_NE(maker, std::this_thread::get_id());
}

TEST(Log, TheLinesMadeLaterAreWrittenBeforeTheProcessEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto logAndExit = [] {
    logLater([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return std::string("made as the process ends");
    });
    log("the last line");
    std::exit(0);
  };
  EXPECT_EXIT(logAndExit(), ExitedWithCode(0), "made as the process ends\nthe last line");
}

// A process forked from this one, as a test of its end is, has only the thread that forked: it makes its lines itself, and
// ends without a thread that it would have to wait for.
TEST(Log, AForkedProcessMakesItsLinesItselfAndStartsNoThread) {
  GTEST_FLAG_SET(death_test_style, "fast");
  const auto logAndCountThreads = [] {
    logLater([] { return std::string("made in the forked process"); });
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    std::exit(static_cast<int>(threads));
  };
  EXPECT_EXIT(logAndCountThreads(), ExitedWithCode(1), "made in the forked process");
}

}  // namespace
