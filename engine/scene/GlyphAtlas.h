#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/Fonts.h"
#include "engine/scene/Picture.h"

struct SDL_Renderer;

namespace engine {

struct Glyph {
  Picture picture;
  Vec2 offset;  ///< In pixels, from the pen to the bottom left corner.
};

/// Rasters each glyph once, onto shelves of a few large textures. The renderer owns it.
class GlyphAtlas {
public:
  /// The side of a page, in pixels.
  static constexpr int kPageSide = 1024;
  /// Clear pixels between neighbours, so that filtering takes nothing from the next glyph.
  static constexpr int kGap = 2;

  explicit GlyphAtlas(SDL_Renderer* device) : m_device(device) {}

  /// The style is in pixels.
  const Glyph& glyph(char32_t character, GlyphStyle style);
  /// A patch of plain white.
  const Picture& solid();

  /// Notes a glyph that a frame to come is going to draw; the style is in design points, since the window's scale may not
  /// be known yet.
  void expect(char32_t character, GlyphStyle style);
  /// Rasters up to `count` of the glyphs expected, the first noted first, at `pixelsPerPoint`.
  void rasterExpected(int count, float pixelsPerPoint);

  /// Resizing the window leaves glyphs of every size on the way; between frames they are dropped when they pile up.
  void forgetIfCrowded();
  void forget() { *this = GlyphAtlas(m_device); }

private:
  Picture place(SDL_Surface* pixels);

  struct Expected {
    char32_t character;
    GlyphStyle style;
  };

  SDL_Renderer* m_device;
  std::unordered_map<std::uint64_t, Glyph> m_glyphs;
  std::deque<Expected> m_expected;
  /// The keys of `m_expected`, in points.
  std::unordered_set<std::uint64_t> m_expectedKeys;
  Picture m_solid;
  std::shared_ptr<Texture> m_page;
  int m_pageCount = 0;
  int m_shelfX = 0;
  int m_shelfY = 0;
  int m_shelfHeight = 0;
};

}  // namespace engine
