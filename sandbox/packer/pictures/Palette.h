#pragma once

#include "sandbox/packer/core/Definitions.h"
#include "sandbox/packer/pictures/Color.h"

namespace packer {

/// The named colours of all features, and the notation for shades of them. The picture step owns it.
class Palette {
public:
  explicit Palette(Problems& problems) : m_problems(problems), m_colors("colour", problems) {}

  void addAll(const Json& colors) { m_colors.addAll(colors); }

  /// A name or "#rrggbb", then any of "+N" (lighter), "-N" (darker) and "/N" (opacity), in per cent: "blue-20/50".
  /// Anything else is reported, and is black.
  Color resolve(const std::string& text, const Place& place) const;

private:
  std::optional<Color> parse(std::string_view text) const;

  Problems& m_problems;
  Definitions m_colors;
};

}  // namespace packer
