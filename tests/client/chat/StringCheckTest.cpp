/*
 * Checks the filter for forbidden words: how its list is read from a file split at slashes, how a
 * text or a name is searched for them, and how they are masked. The list is a static member shared
 * by the whole program, so the fixture empties it both before and after each test.
 */
#include "Chat/StringCheck.h"

#include <gmock/gmock.h>

#include <fstream>

#include "tests/harness/TemporaryFolder.h"

using namespace testing;

namespace {

/// Each test starts from the empty list that the game has, and loads its own words.
class WordFilter : public Test {
protected:
  WordFilter() { StringCheck::_filter_strings.clear(); }
  ~WordFilter() override { StringCheck::_filter_strings.clear(); }

  std::string wordFile(const std::string& bytes) {
    const std::string path = folder.path() + "/words.txt";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  TemporaryFolder folder;
};

TEST_F(WordFilter, WithoutAListEveryTextPasses) {
  EXPECT_TRUE(StringCheck::CheckFilterString(""));
  EXPECT_TRUE(StringCheck::CheckFilterString("anything at all"));
}

TEST_F(WordFilter, AWordIsFoundAnywhereInTheTextAsBytes) {
  ASSERT_TRUE(StringCheck::ReadBadWords(wordFile("ab/cd")));
  EXPECT_FALSE(StringCheck::CheckFilterString("abcdef"));
  EXPECT_FALSE(StringCheck::CheckFilterString("xxcdxx"));
  // Spaces are not skipped and case is not folded, so neither text holds "ab" or "cd".
  EXPECT_TRUE(StringCheck::CheckFilterString("a b c d"));
  EXPECT_TRUE(StringCheck::CheckFilterString("AB CD"));
}

TEST_F(WordFilter, EmptyPiecesOfTheListAreNoWords) {
  ASSERT_TRUE(StringCheck::ReadBadWords(wordFile("ab//cd/")));
  EXPECT_THAT(StringCheck::_filter_strings, ElementsAre("ab", "cd"));
  EXPECT_TRUE(StringCheck::CheckFilterString("hello"));
  EXPECT_TRUE(StringCheck::CheckFilterString(""));
}

TEST_F(WordFilter, OnlyTheFirst40960BytesOfAFileAreRead) {
  // The slash is byte 40959 and the "a" byte 40960, so the second word is cut to "a" and "late" is
  // not reached.
  std::string bytes(40958, 'x');
  bytes += "/abcdef/late";
  ASSERT_TRUE(StringCheck::ReadBadWords(wordFile(bytes)));
  EXPECT_EQ(StringCheck::_filter_strings.back(), "a");
  EXPECT_FALSE(StringCheck::ReadBadWords(folder.path() + "/missing.txt"));
  EXPECT_EQ(StringCheck::_filter_strings.size(), 2u);
}

TEST_F(WordFilter, ANameNeedsLettersOrDigitsOrWideCharactersOnly) {
  StringCheck::AddFilterString("bad");
  // The bytes of wide characters pass, while a space or a punctuation mark fails. "notbad" has
  // letters only, but holds a listed word.
  const std::pair<const char*, bool> cases[] = {
      {"Ash99", true}, {"小智", true}, {"", false}, {"Ash Ketch", false}, {"Ash.", false}, {"~", false}, {"notbad", false},
  };
  for (const auto& [name, passes] : cases) EXPECT_EQ(StringCheck::CheckName(name), passes) << name;
}

TEST_F(WordFilter, MaskingLeavesAnOForEveryThreeBytesOfEachOccurrence) {
  StringCheck::AddFilterString("坏家伙");
  // Two bytes make no full three, so this word is masked by nothing and "abc" becomes "c", while
  // the nine bytes of the other word become "OOO".
  StringCheck::AddFilterString("ab");
  std::string text = "坏家伙 and 坏家伙, abc";
  EXPECT_TRUE(StringCheck::ReplaceString(text));
  EXPECT_EQ(text, "OOO and OOO, c");
}

TEST_F(WordFilter, AWordThatItsMaskRebuildsIsMaskedToTheEnd) {
  StringCheck::AddFilterString("OOO");
  // Each replacement turns three letters into one, so the length falls 9, 7, 5, 3, 1 and stops
  // where the word no longer fits.
  std::string text = "OOOOOOOOO";
  EXPECT_TRUE(StringCheck::ReplaceString(text));
  EXPECT_EQ(text, "O");
}

}  // namespace
