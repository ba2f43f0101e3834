#include "engine/core/HelperThreads.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace engine;

namespace {

TEST(HelperThreads, DestroyingThemFinishesTheJobUnderWayAndDropsThoseThatWait) {
  std::atomic<int> done = 0;
  {
    HelperThreads helpers(1);
    std::promise<void> started;
    helpers.add([&] {
      started.set_value();
      // Long enough for a helper that is let go unfinished to be seen.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ++done;
    });
    helpers.add([&] { ++done; });
    started.get_future().wait();
  }
  EXPECT_EQ(done, 1);
}

// A helper that the game wakes must not take the game's core in the middle of a frame, and the game keeps its own.
TEST(HelperThreads, AHelperYieldsTheCoreToTheThreadThatWakesIt) {
  std::atomic<int> policy = -1;
  std::atomic<int> niceness = 0;
  {
    HelperThreads helpers(1);
    helpers.add([&] {
      policy = ::sched_getscheduler(0);
      niceness = ::getpriority(PRIO_PROCESS, ::gettid());
    });
    helpers.awaitIdle();
  }
  EXPECT_EQ(policy, SCHED_BATCH);
  EXPECT_GT(niceness, ::getpriority(PRIO_PROCESS, ::gettid()));
  EXPECT_EQ(::sched_getscheduler(0), SCHED_OTHER);
}

}  // namespace
