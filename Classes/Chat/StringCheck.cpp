/*
 * Keeps one shared list of forbidden words and tests or masks texts against it. ReadBadWords cuts
 * a file into pieces with SplitChars and adds them through AddFilterString, while CheckName puts
 * the byte test of IsPunc before the word search of CheckFilterString.
 */
#include "Chat/StringCheck.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr std::size_t kMostBytesRead = 40960;
constexpr std::size_t kBytesPerMask = 3;

}  // namespace

std::list<std::string> StringCheck::_filter_strings;

bool StringCheck::ReadBadWords(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  // The extra zero byte ends the text for SplitChars even when the file fills the rest. The pieces
  // point into this buffer, so it must live until AddFilterString has copied them.
  std::vector<char> buffer(kMostBytesRead + 1, '\0');
  file.read(buffer.data(), kMostBytesRead);
  std::vector<const char*> words;
  SplitChars(buffer.data(), '/', words);
  for (const char* word : words) AddFilterString(word);
  return true;
}

void StringCheck::AddFilterString(std::string word) {
  if (!word.empty()) _filter_strings.push_back(std::move(word));
}

bool StringCheck::CheckFilterString(std::string_view text) {
  return std::ranges::none_of(_filter_strings,
                              [text](const std::string& word) { return text.find(word) != std::string_view::npos; });
}

bool StringCheck::CheckName(std::string_view name) {
  if (name.empty()) return false;
  if (std::ranges::any_of(name, [](char byte) { return IsPunc(static_cast<unsigned char>(byte)); })) return false;
  return CheckFilterString(name);
}

// Each pass shortens the text, since a mask is shorter than its word, so this ends.
bool StringCheck::ReplaceString(std::string& text) {
  // The search restarts after each change, since a removal can join a new match: with the word
  // "ab", whose mask is empty, "aabb" becomes "ab" and then "".
  for (;;) {
    const auto word =
        std::ranges::find_if(_filter_strings, [&text](const std::string& each) { return text.find(each) != std::string::npos; });
    if (word == _filter_strings.end()) return true;
    text.replace(text.find(*word), word->size(), std::string(word->size() / kBytesPerMask, 'O'));
  }
}

// Digits, letters and bytes from 128 up are not matched, so names in UTF-8 beyond ASCII get
// through.
bool StringCheck::IsPunc(unsigned char byte) {
  return (byte >= 1 && byte <= 47) || (byte >= 58 && byte <= 64) || (byte >= 91 && byte <= 96) || (byte >= 123 && byte <= 127);
}

// "a/b/" gives "a", "b" and an empty piece.
void StringCheck::SplitChars(char* buffer, char separator, std::vector<const char*>& pieces) {
  pieces.push_back(buffer);
  for (char* at = buffer; *at != '\0'; ++at) {
    if (*at != separator) continue;
    *at = '\0';
    pieces.push_back(at + 1);
  }
}
