#include "engine/core/HelperThreads.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <thread>

using namespace engine;

namespace {

/// The turn on its core that the scheduler gives the calling thread, in nanoseconds; 0 where the kernel tells none.
std::uint64_t turnOfThisThread() {
  struct {
    std::uint32_t size, policy;
    std::uint64_t flags;
    std::int32_t nice;
    std::uint32_t priority;
    std::uint64_t runtime, deadline, period;
  } attributes{};
  if (::syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0) return 0;
  return attributes.runtime;
}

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

// Woken, the thread that makes the frames takes its core back from a helper in the middle of its turn: it asks for shorter
// turns than the helpers take, and keeps its policy and its niceness.
TEST(HelperThreads, TheFramesThreadTakesShorterTurnsThanAHelper) {
  std::atomic<std::uint64_t> helpersTurn = 0;
  {
    HelperThreads helpers(1);
    helpers.add([&] { helpersTurn = turnOfThisThread(); });
    helpers.awaitIdle();
  }
  if (helpersTurn == 0) GTEST_SKIP() << "this kernel tells no thread's turn";
  std::uint64_t framesTurn = 0;
  int niceness = 0;
  std::thread([&] {
    takeShortTurns();
    framesTurn = turnOfThisThread();
    niceness = ::getpriority(PRIO_PROCESS, ::gettid());
    EXPECT_EQ(::sched_getscheduler(0), SCHED_OTHER);
  }).join();
  EXPECT_GT(framesTurn, 0U);
  EXPECT_LT(framesTurn, helpersTurn);
  EXPECT_EQ(niceness, ::getpriority(PRIO_PROCESS, ::gettid()));
}

}  // namespace
