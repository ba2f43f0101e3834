#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

/// The word filter: forbidden words compared as raw bytes, a test for texts and names, and a mask. The list lives for the whole
/// run and only grows. The game loads none by itself, so until a list is loaded every text passes.
class StringCheck {
public:
  StringCheck() = delete;

  /// Appends the words of a file, separated by '/', from its first 40,960 bytes. False when it cannot be opened.
  static bool ReadBadWords(const std::string& path);
  /// An empty word would match every text, so it is not kept.
  static void AddFilterString(std::string word);
  /// True when the text holds none of the words.
  static bool CheckFilterString(std::string_view text);
  /// Not empty, no ASCII punctuation or space, and no filter word.
  static bool CheckName(std::string_view name);
  /// Overwrites each word with one "O" for every three of its bytes, until none is left.
  static bool ReplaceString(std::string& text);
  static bool IsPunc(unsigned char byte);
  /// Splits at every separator, in place; the piece after the last one is kept even when empty.
  static void SplitChars(char* buffer, char separator, std::vector<const char*>& pieces);

  static std::list<std::string> _filter_strings;
};
