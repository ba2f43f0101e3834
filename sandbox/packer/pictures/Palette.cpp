/*
 * Resolves a colour by taking shade suffixes off its end until a bare name or hex value remains;
 * if any piece is unreadable, the whole text is.
 */
#include "sandbox/packer/pictures/Palette.h"

#include <algorithm>
#include <charconv>

namespace packer {

Color Palette::resolve(const std::string& text, const Place& place) const {
  const std::optional<Color> color = parse(text);
  if (!color) m_problems.report(place, "unknown colour " + inQuotes(text));
  return color.value_or(Color{});
}

std::optional<Color> Palette::parse(std::string_view text) const {
  const size_t sign = text.find_last_of("+-/");
  if (sign == std::string_view::npos) {
    const Json* named = m_colors.find(text);
    return Color::fromHex(named ? named->text() : text);
  }
  // The recursion applies suffixes from left to right: "blue-20/50" darkens blue first, then
  // multiplies the alpha by 0.5.
  std::optional<Color> color = parse(text.substr(0, sign));
  int percent = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + sign + 1, end, percent);
  if (!color || error != std::errc() || stop != end) return std::nullopt;

  const double amount = percent / 100.0;
  if (text[sign] != '/') return color->adjusted(0, 1, text[sign] == '+' ? amount : -amount);
  // An opacity above 100 per cent can strengthen a translucent colour, but not past 1.
  color->alpha = std::min(1.0, color->alpha * amount);
  return color;
}

}  // namespace packer
