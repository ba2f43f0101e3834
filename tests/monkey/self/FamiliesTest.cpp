#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/ScreenRegistry.h"

namespace {

// A family is what one file of rows adds. A name that two files both give would merge their screens, and the monkey would
// count a visit to either as reaching both.
TEST(Families, AreEachTheRowsOfOneFile) {
  std::vector<std::string> runs;
  for (const ScreenRow& row : screenRegistry().rows()) {
    EXPECT_FALSE(row.family.empty()) << row.name << " has no family";
    if (runs.empty() || runs.back() != row.family) runs.push_back(row.family);
  }
  const std::set<std::string> names(runs.begin(), runs.end());
  EXPECT_EQ(names.size(), runs.size()) << "two files of rows name the same family";
}

}  // namespace
