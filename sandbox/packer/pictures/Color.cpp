/*
 * Parses hex colours, and shifts a colour by splitting it into hue, saturation and lightness and
 * composing it again with its alpha unchanged.
 */
#include "sandbox/packer/pictures/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace packer {
namespace {

constexpr size_t kOpaqueLength = 7;
constexpr size_t kTranslucentLength = 9;

/// In twelfths of the colour wheel, from red.
double hueOf(const Color& color, double brightest, double chroma) {
  if (chroma == 0) return 0;
  if (brightest == color.red) return 2 * (color.green - color.blue) / chroma;
  if (brightest == color.green) return 4 + 2 * (color.blue - color.red) / chroma;
  return 8 + 2 * (color.red - color.green) / chroma;
}

}  // namespace

std::optional<Color> Color::fromHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != kOpaqueLength && text.size() != kTranslucentLength)) return std::nullopt;
  uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // Stopping before the end means a character that is no hex digit, as in "#12345g".
  if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
  // An opaque colour gets full alpha as its lowest byte: "#ff8000" becomes ff8000ff.
  if (text.size() == kOpaqueLength) rgba = rgba << 8 | 0xff;
  const auto channel = [rgba](int shift) { return (rgba >> shift & 0xff) / 255.0; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::adjusted(double degrees, double saturationFactor, double extraLightness) const {
  const auto [darkest, brightest] = std::minmax({red, green, blue});
  const double chroma = brightest - darkest;
  const double hue = hueOf(*this, brightest, chroma) + degrees / 30;
  // A grey has no saturation to scale, and leaving it out also keeps black and white from dividing
  // by zero.
  const double saturation = chroma == 0 ? 0 : std::min(1.0, saturationFactor * chroma / (1 - std::abs(brightest + darkest - 1)));
  const double lightness = std::clamp((brightest + darkest) / 2 + extraLightness, 0.0, 1.0);

  const double swing = saturation * std::min(lightness, 1 - lightness);
  const auto channel = [&](double offset) {
    // Wraps into 0 to 12, after a negative turn too. Pure red has hue 0, lightness 0.5 and swing
    // 0.5: offset 0 gives 0.5 + 0.5 = 1, offsets 8 and 4 give 0.5 - 0.5 = 0.
    const double position = offset + hue - 12 * std::floor((offset + hue) / 12);
    return lightness - swing * std::clamp(std::min(position - 3, 9 - position), -1.0, 1.0);
  };
  return {channel(0), channel(8), channel(4), alpha};
}

}  // namespace packer
