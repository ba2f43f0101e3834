#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// One argument of a formatted text. It only refers to a text, so it lives no longer than the call.
struct FormatArg {
  template <class Number>
  requires std::integral<Number> || std::is_enum_v<Number> FormatArg(Number number) : value(static_cast<long long>(number)) {}
  FormatArg(std::floating_point auto number) : value(static_cast<double>(number)) {}
  FormatArg(std::string_view text) : value(text) {}
  FormatArg(const std::string& text) : value(std::string_view(text)) {}
  FormatArg(const char* text) : value(std::string_view(text ? text : "")) {}

  std::variant<long long, double, std::string_view> value;
};
using FormatArgs = std::initializer_list<FormatArg>;

/// Fills the printf-style places of a text: %d %i %u %x %f %s and %%, with the flags `-+0`, a width and a precision of up to
/// two digits. None when a place is malformed, has no argument or has one of another type; spare arguments are fine.
std::optional<std::string> tryFormatText(std::string_view pattern, FormatArgs args);

/// The one formatter for texts that come from files, which may have been downloaded and so never reach printf.
/// A text that does not fit its arguments comes back as it stands.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
  return tryFormatText(pattern, {FormatArg(args)...}).value_or(std::string(pattern));
}

/// The longest start of a UTF-8 text that fits in `maxBytes` and does not end inside a character.
std::string_view cutUtf8(std::string_view text, size_t maxBytes);
