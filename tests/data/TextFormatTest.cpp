/*
 * Checks that formatText fills a pattern as printf does, and returns the pattern unchanged when
 * its places and arguments do not match.
 */
#include <gtest/gtest.h>

#include "data/TextFormat.h"

TEST(TextFormat, FillsPlacesAsPrintfWould) {
  EXPECT_EQ(formatText("%s has %d%% of %ld", std::string("Pip"), -40, 5000000000LL), "Pip has -40% of 5000000000");
  EXPECT_EQ(formatText("%02d:%02d|%4d|%-4d|%+d|%04d|%.3d|%x", 7, 123, 5, 5, 5, -5, 5, 255), "07:123|   5|5   |+5|-005|005|ff");
  EXPECT_EQ(formatText("%.1f|%f|%06.2f", 2.26f, 0.5, -1.5), "2.3|0.500000|-01.50");
  // The é takes two bytes in UTF-8, so a precision of 2 would split it and it is left out.
  EXPECT_EQ(formatText("%4s|%.2s", "ab", "aé"), "  ab|a");
  EXPECT_EQ(formatText("%s", "100%d"), "100%d");
  EXPECT_EQ(formatText("no places", 1, "spare"), "no places");
}

TEST(TextFormat, ShowsATextThatDoesNotFitItsArgumentsAsItStands) {
  for (const char* pattern : {"%s", "%d %d", "%d %s %s", "%f", "%n", "%d %", "%*d", "%999999999d", "10% more: %d", "%1$d"}) {
    EXPECT_EQ(formatText(pattern, 7, "text"), pattern);
  }
}
