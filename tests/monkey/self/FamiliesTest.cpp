#include <gtest/gtest.h>

#include "shell/ScreenRegistry.h"
#include "tests/monkey/Families.h"

namespace {

TEST(Families, HoldEveryRowOfTheRegistry) {
  Screen inFamilies;
  for (const ScreenFamily& family : screenFamilies()) inFamilies.insert(family.screens.begin(), family.screens.end());
  Screen inRegistry;
  for (const ScreenRow& row : screenRegistry().rows()) inRegistry.insert(row.name);
  EXPECT_EQ(inFamilies, inRegistry) << "a feature's new file of rows needs its line among the families";
}

}  // namespace
