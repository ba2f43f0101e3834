/*
 * Checks which name the window title takes from the command line: the account, or on platform 0
 * the last folder of a home that is not the default.
 */
#include "desktop/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Files.h"

namespace {

std::string titleFor(std::vector<std::string> words) {
  words.insert(words.begin(), "tessan");
  std::vector<char*> argv;
  // argv points into the strings, so the program name has to be inserted before the pointers are
  // taken.
  for (std::string& word : words) argv.push_back(word.data());
  const auto parsed = CommandLine::parse(static_cast<int>(argv.size()), argv.data());
  return std::get<CommandLine>(parsed).windowTitle();
}

TEST(CommandLine, TwoClientsOnOneScreenHaveTitlesOfTheirOwn) {
  EXPECT_EQ(titleFor({"--account", "ann"}), "Tessan: ann");
  EXPECT_EQ(titleFor({"--account", "bob", "--home", "/tmp/bob"}), "Tessan: bob");
  // The device logs itself in there, so the account names nobody.
  EXPECT_EQ(titleFor({"--platform", "0", "--account", "ann"}), "Tessan");
  EXPECT_EQ(titleFor({"--platform", "0", "--home", "/tmp/second/"}), "Tessan: second");
  EXPECT_EQ(titleFor({"--platform", "0", "--home", engine::files::defaultHome()}), "Tessan");
}

}  // namespace
