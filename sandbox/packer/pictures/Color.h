#pragma once

#include <optional>
#include <string_view>

namespace packer {

/// A colour with straight alpha; each channel runs from 0 to 1.
struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  /// "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> fromHex(std::string_view text);

  /// With the hue turned by `degrees`, the saturation multiplied and the lightness (0 to 1) added to.
  Color adjusted(double degrees, double saturationFactor, double extraLightness) const;
};

}  // namespace packer
