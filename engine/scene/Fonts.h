#pragma once

#include <memory>

#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace engine {

struct GlyphStyle {
  float size = 0;     ///< The font size.
  float outline = 0;  ///< How far the glyph is fattened on every side.
};

/// The package's font, "fonts/main.ttf", with "fonts/fallback.ttc" for the glyphs that it lacks.
/// Measures are fractions of the font size, so a text is laid out the same in a window of any size.
namespace fonts {

inline constexpr float kLineHeight = 1.25f;
/// From the top of a line to its baseline: it centres capitals in the line.
inline constexpr float kBaseline = 0.975f;

float advance(char32_t character);

struct Bitmap {
  std::shared_ptr<SDL_Surface> pixels;  ///< White on clear; null for a glyph without ink.
  Vec2 offset;                          ///< From the pen to the bottom left corner.
};
/// The style is in pixels.
Bitmap raster(char32_t character, GlyphStyle style);

}  // namespace fonts
}  // namespace engine
