#include "engine/core/HelperThreads.h"

#include <gtest/gtest.h>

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

}  // namespace
