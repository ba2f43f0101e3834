/*
 * Handles text byte by byte for numbers, replacement and URL escapes, and character by character
 * for the filter on typed text. The encoder and decoder share the hexadecimal helpers. The filter
 * first has the whole text checked as UTF-8 and then looks up each character in tables of ranges.
 */
#include "Public/TextCodec.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <span>

namespace {

constexpr int kHexBase = 16;
constexpr int kFirstLetterValue = 10;

struct CharacterRange {
  char32_t first;
  char32_t last;
};

// Both ends of a range belong to it, so a single character is written with the same value twice.
constexpr CharacterRange kLetters[] = {
    {'0', '9'},        //
    {'A', 'Z'},        //
    {'a', 'z'},        //
    {0x00B7, 0x00B7},  // The middle dot, which joins the halves of a name.
    {0x00C0, 0x1EF9},  // From accented Latin to Vietnamese, with Greek, Cyrillic and Thai between.
    {0x3400, 0x9FFF},  // Ideographs.
};

// These count only when the check is not strict. ASCII is here as a whole, so control characters
// and line breaks pass as well.
constexpr CharacterRange kPunctuation[] = {
    {0x0000, 0x007F},  // All of ASCII.
    {0x2013, 0x2014},  // Dashes.
    {0x201C, 0x201D},  // Quotation marks.
    {0x2026, 0x2026},  // The ellipsis.
    {0x2E80, 0x2EFF},  // Radicals.
    {0x3000, 0x303F},  // Ideographic punctuation.
    {0x31C0, 0x31EF},  // Strokes.
    {0xFF00, 0xFFEF},  // Full-width forms.
};

bool isAmong(std::span<const CharacterRange> ranges, char32_t character) {
  return std::ranges::any_of(ranges, [&](CharacterRange range) { return character >= range.first && character <= range.last; });
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isUnreserved(char c) { return isDigit(c) || isUpper(c) || isLower(c) || c == '-' || c == '_' || c == '.' || c == '~'; }

}  // namespace

int isAllDigit(std::string_view text) {
  // This comes first because `from_chars` would accept a minus sign and would read "12a" as 12.
  if (!std::ranges::all_of(text, isDigit)) return -1;
  int value = 0;
  // For an empty text `from_chars` reports another error and leaves the value at 0, so only a
  // number out of range, such as 2147483648, gives -1 here.
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range ? -1 : value;
}

int replace_all(std::string& text, std::string_view from, std::string_view to) {
  // An empty text is found at every position, so the loop would never end.
  if (from.empty()) return 0;
  int count = 0;
  // The search goes on behind the inserted text: replacing "a" by "aa" in "aa" gives "aaaa" and a
  // count of 2.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
    ++count;
  }
  return count;
}

char ToHex(int value) { return static_cast<char>(value < kFirstLetterValue ? '0' + value : 'A' + value - kFirstLetterValue); }

int FromHex(char digit) {
  if (isUpper(digit)) return digit - 'A' + kFirstLetterValue;
  if (isLower(digit)) return digit - 'a' + kFirstLetterValue;
  return isDigit(digit) ? digit - '0' : 0;
}

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // Where char is signed, bytes above 127 are negative and would give wrong digits. As unsigned,
    // 0xE4 is 228, which splits into 14 and 4 and becomes "%E4".
    const auto byte = static_cast<unsigned char>(c);
    if (isUnreserved(c)) {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += {'%', ToHex(byte / kHexBase), ToHex(byte % kHexBase)};
    }
  }
  return encoded;
}

std::string UrlDecode(std::string_view text) {
  std::string decoded;
  for (size_t at = 0; at < text.size(); ++at) {
    // Both digits must lie inside the text: "%41" becomes 4 * 16 + 1 = 65, an 'A', while "%4" is
    // copied as it stands.
    if (text[at] == '%' && at + 2 < text.size()) {
      decoded += static_cast<char>(FromHex(text[at + 1]) * kHexBase + FromHex(text[at + 2]));
      // Skips the two digits; the loop's own step skips the '%'.
      at += 2;
    } else {
      decoded += text[at] == '+' ? ' ' : text[at];
    }
  }
  return decoded;
}

bool IsUTF8Valid(std::string_view text, bool strict) {
  // Must come before the loop, since the unchecked decoder does not look for the end of the text
  // or for broken sequences.
  if (!utf8::is_valid(text.begin(), text.end())) return false;
  for (auto at = text.begin(); at != text.end();) {
    const char32_t character = utf8::unchecked::next(at);
    // A space is in the punctuation table only, so "a b" passes as chat but not as a name. An
    // empty text passes both ways.
    if (!isAmong(kLetters, character) && (strict || !isAmong(kPunctuation, character))) return false;
  }
  return true;
}
