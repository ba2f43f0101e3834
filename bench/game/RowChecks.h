#pragma once

#include <gtest/gtest.h>

/// The benchmarks that open the rows of the screen registry lean on the tests' own checks (a missing resource, a displaced
/// callback), which report through GoogleTest outside any test. These set it up once and count what it has reported.

inline void initialiseRowChecks() {
  static const bool initialised = [] {
    testing::InitGoogleTest();
    return true;
  }();
  (void)initialised;
}

/// The failures reported so far outside any test, which is where the bench's own checks land.
inline int failuresSoFar() {
  const testing::TestResult& result = testing::UnitTest::GetInstance()->ad_hoc_test_result();
  int failures = 0;
  for (int i = 0; i < result.total_part_count(); ++i) failures += result.GetTestPartResult(i).failed() ? 1 : 0;
  return failures;
}
