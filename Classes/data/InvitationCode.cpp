/*
 * Converts invitation codes between the server's three numbers and a 20-digit text, and checks
 * typed texts. Going out, the middle number is reduced to the player's part, the three parts are
 * masked and given checks, and the fields are written as fixed-width hexadecimal. Coming in, the
 * text is cut at the same widths and unmasked by the same XOR. Validation recomputes the checks,
 * while parsing tests only the length, so a text must be validated before it is parsed.
 */
#include "data/InvitationCode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace invitation {
namespace {

constexpr std::uint32_t kFirstMask = 0xA5C;
constexpr std::uint32_t kOwnMask = 0x5EC3A971;
constexpr std::uint32_t kLastMask = 0x9;
constexpr std::uint32_t kFirstMultiplier = 151;
constexpr std::uint32_t kOwnMultiplier = 2749;
constexpr std::uint32_t kLastMultiplier = 1231;
// Remainders by 251 fit the two hexadecimal digits of their check, and those by 4093 fit three.
constexpr std::uint32_t kSmallModulus = 251;
constexpr std::uint32_t kLargeModulus = 4093;

/// The six fields in the order in which they stand among the 20 digits.
enum Field { kOwnCheck, kOwn, kFirstCheck, kFirst, kLastCheck, kLast, kFieldCount };
// Indexed by `Field`. The sum must stay equal to `kLength`, since writing and reading both walk
// these widths.
constexpr std::array<int, kFieldCount> kWidths = {3, 8, 2, 3, 3, 1};
constexpr int kLength = 20;

struct Parts {
  std::uint32_t first = 0, own = 0, last = 0;
};

// Unsigned, so that every product wraps as the format wants.
std::array<std::uint32_t, kFieldCount> fieldsOf(Parts parts) {
  std::array<std::uint32_t, kFieldCount> fields{};
  fields[kFirst] = (parts.first ^ kFirstMask) & 0xFFF;
  fields[kOwn] = parts.own ^ kOwnMask;
  fields[kLast] = (parts.last ^ kLastMask) & 0xF;
  // The checks use the unmasked parts, and the player's part enters all three. Products wrap at
  // 2^32 before the remainder is taken, so a wider type would change the codes.
  fields[kFirstCheck] = (parts.first + parts.own) * kFirstMultiplier % kSmallModulus;
  fields[kOwnCheck] = parts.own * kOwnMultiplier % kLargeModulus;
  fields[kLastCheck] = (parts.last + parts.own) * kLastMultiplier % kLargeModulus;
  return fields;
}

std::array<std::uint32_t, kFieldCount> readFields(std::string_view typed) {
  std::array<std::uint32_t, kFieldCount> fields{};
  std::size_t at = 0;
  for (int field = 0; field < kFieldCount; ++field) {
    // The copy ends where the field does, so `strtoul` cannot read on into the next one. It takes
    // digits of either case.
    const std::string digits(typed.substr(at, kWidths[field]));
    fields[field] = static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
    at += kWidths[field];
  }
  return fields;
}

Parts unmasked(const std::array<std::uint32_t, kFieldCount>& fields) {
  return {fields[kFirst] ^ kFirstMask, fields[kOwn] ^ kOwnMask, fields[kLast] ^ kLastMask};
}

std::string serverText(std::int32_t first, std::int32_t middle, std::int32_t last) {
  return std::to_string(first) + "#" + std::to_string(middle) + "#" + std::to_string(last);
}

/// Upper-case hexadecimal, zero-padded to `width` digits.
std::string hexDigits(std::uint32_t value, int width) {
  std::string digits(width, '0');
  for (int at = width - 1; at >= 0; --at, value >>= 4) digits[at] = "0123456789ABCDEF"[value & 0xF];
  return digits;
}

/// The decimal number at the start of the text, as `atoi` reads it.
std::int32_t leadingNumber(std::string_view text) { return std::atoi(std::string(text).c_str()); }

}  // namespace

std::string serverForm(std::int32_t first, std::int32_t own, std::int32_t last) {
  const auto middle = static_cast<std::int32_t>(static_cast<std::uint32_t>(first) * kSplit + static_cast<std::uint32_t>(own));
  return serverText(first, middle, last);
}

std::string displayForm(std::string_view form) {
  const std::size_t firstHash = form.find('#');
  const std::size_t lastHash = form.rfind('#');
  const std::string_view firstText = form.substr(0, firstHash);
  const std::string_view middleText =
      firstHash == std::string_view::npos ? std::string_view{} : form.substr(firstHash + 1, lastHash - firstHash - 1);
  const std::string_view lastText = lastHash == std::string_view::npos ? std::string_view{} : form.substr(lastHash + 1);
  const auto middle = static_cast<std::uint32_t>(leadingNumber(middleText));
  const Parts parts{static_cast<std::uint32_t>(leadingNumber(firstText)), middle % static_cast<std::uint32_t>(kSplit),
                    static_cast<std::uint32_t>(leadingNumber(lastText))};
  // For "2#1000023#7" the remainder by 500009 is 5. The masked parts are A5E, 5EC3A974 and E, the
  // checks 35, 5BA and 9BD, and the text becomes "5BA5EC3A97435A5E9BDE".
  const auto fields = fieldsOf(parts);
  std::string text;
  for (int field = 0; field < kFieldCount; ++field) text += hexDigits(fields[field], kWidths[field]);
  return text;
}

bool isValid(std::string_view typed) {
  if (typed.size() != kLength || !std::ranges::all_of(typed, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return false;
  const auto fields = readFields(typed);
  // Masking again what was just unmasked gives the typed fields back, so only the three checks can
  // differ.
  const auto expected = fieldsOf(unmasked(fields));
  return fields[kFirstCheck] == expected[kFirstCheck] && fields[kOwnCheck] == expected[kOwnCheck] &&
         fields[kLastCheck] == expected[kLastCheck];
}

std::string parse(std::string_view typed) {
  if (typed.size() != kLength) return {};
  const Parts parts = unmasked(readFields(typed));
  const auto first = static_cast<std::int32_t>(parts.first);
  // Undoes the remainder taken in `displayForm`: 2 × 500009 + 5 = 1000023.
  const auto middle = static_cast<std::int32_t>(parts.first * static_cast<std::uint32_t>(kSplit) + parts.own);
  return serverText(first, middle, static_cast<std::int32_t>(parts.last));
}

}  // namespace invitation
