/*
 * Fills printf-style patterns without calling printf, so that a pattern at odds with its arguments
 * gives no result instead of undefined behaviour. `tryFormatText` goes from one percent sign to
 * the next, `takePlace` reads the place behind it, and the overload of `fill` chosen by the
 * argument's type renders it or refuses its conversion letter. The readers share one view and
 * shorten it as they go, so they must run in the order of the syntax: flags, width, precision,
 * length, letter.
 */
#include "data/TextFormat.h"

#include <fmt/core.h>

namespace {

constexpr int kMaxDigits = 2;
constexpr int kDefaultDecimals = 6;

/// What stands between a percent sign and the end of its conversion letter.
struct Place {
  bool leftAligned = false;
  bool zeroPadded = false;
  bool showsPlus = false;
  size_t width = 0;
  // Empty when the place has no point; a point without digits means 0.
  std::optional<size_t> precision;
  char conversion = '\0';
};

/// Takes the first character off `rest` if it is one of `wanted`; otherwise gives 0.
char take(std::string_view& rest, std::string_view wanted) {
  if (rest.empty() || wanted.find(rest.front()) == std::string_view::npos) return '\0';
  const char taken = rest.front();
  rest.remove_prefix(1);
  return taken;
}

size_t takeNumber(std::string_view& rest) {
  size_t number = 0;
  // A third digit stays in `rest`, where it is no conversion letter, so `%100d` fails as a whole.
  // No place can therefore ask for more than 99 characters of padding. Without any digit the
  // number is 0.
  for (int digits = 0; digits < kMaxDigits; ++digits) {
    if (const char digit = take(rest, "0123456789")) number = number * 10 + (digit - '0');
  }
  return number;
}

Place takePlace(std::string_view& rest) {
  Place place;
  while (const char flag = take(rest, "-0+")) {
    place.leftAligned |= flag == '-';
    place.zeroPadded |= flag == '0';
    place.showsPlus |= flag == '+';
  }
  place.width = takeNumber(rest);
  if (take(rest, ".")) place.precision = takeNumber(rest);
  while (take(rest, "lh")) continue;
  // Stays 0 for an unknown letter or at the end of the pattern, and every `fill` refuses that.
  place.conversion = take(rest, "diuxfs");
  return place;
}

std::string padded(std::string text, const Place& place) {
  if (text.size() < place.width) text.insert(place.leftAligned ? text.size() : 0, place.width - text.size(), ' ');
  return text;
}

std::string paddedNumber(std::string digits, size_t minDigits, const Place& place) {
  const std::string sign = digits.starts_with('-') ? "-" : place.showsPlus ? "+" : "";
  if (sign == "-") digits.erase(0, 1);
  // Zeros go between the sign and the digits, so the sign's place is taken off the width: -42 in
  // `%05d` needs 4 digits and becomes "-0042".
  if (place.zeroPadded && !place.leftAligned && place.width > minDigits + sign.size()) minDigits = place.width - sign.size();
  if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  return padded(sign + digits, place);
}

std::optional<std::string> fill(const Place& place, long long number) {
  if (std::string_view("diux").find(place.conversion) == std::string_view::npos) return std::nullopt;
  const std::string digits = place.conversion == 'x' ? fmt::format("{:x}", number) : std::to_string(number);
  return paddedNumber(digits, place.precision.value_or(0), place);
}

std::optional<std::string> fill(const Place& place, double number) {
  if (place.conversion != 'f') return std::nullopt;
  return paddedNumber(fmt::format("{:.{}f}", number, place.precision.value_or(kDefaultDecimals)), 0, place);
}

std::optional<std::string> fill(const Place& place, std::string_view text) {
  if (place.conversion != 's') return std::nullopt;
  // Width and precision both count bytes here, not characters.
  return padded(std::string(cutUtf8(text, place.precision.value_or(text.size()))), place);
}

// In UTF-8, every byte of a character after its first has 10 as its top two bits.
bool continuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::optional<std::string> tryFormatText(std::string_view pattern, FormatArgs args) {
  std::string text;
  const FormatArg* next = args.begin();
  for (size_t percent; (percent = pattern.find('%')) != std::string_view::npos;) {
    text += pattern.substr(0, percent);
    pattern.remove_prefix(percent + 1);
    if (take(pattern, "%")) {
      text += '%';
      continue;
    }
    if (next == args.end()) return std::nullopt;
    const Place place = takePlace(pattern);
    const auto filled = std::visit([&](auto value) { return fill(place, value); }, (next++)->value);
    if (!filled) return std::nullopt;
    text += *filled;
  }
  return text += pattern;
}

std::string_view cutUtf8(std::string_view text, size_t maxBytes) {
  // Past this check `text[maxBytes]` exists: it is the first byte left out. While it continues a
  // character, the cut would split that character and has to move back. "aé" has 3 bytes; a limit
  // of 2 lands on the second byte of "é", so only "a" is kept.
  if (text.size() <= maxBytes) return text;
  while (maxBytes > 0 && continuesCharacter(text[maxBytes])) --maxBytes;
  return text.substr(0, maxBytes);
}
