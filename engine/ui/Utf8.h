#pragma once

#include <algorithm>
#include <string_view>

/// Counting and cutting by characters. Malformed bytes are harmless: each lead byte counts as one character.
namespace engine::characters {

constexpr bool startsOne(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

constexpr std::size_t count(std::string_view text) { return static_cast<std::size_t>(std::ranges::count_if(text, startsOne)); }

constexpr std::string_view first(std::string_view text, std::size_t wanted) {
  for (std::size_t end = 0; end < text.size(); ++end) {
    if (startsOne(text[end]) && wanted-- == 0) return text.substr(0, end);
  }
  return text;
}

}  // namespace engine::characters
