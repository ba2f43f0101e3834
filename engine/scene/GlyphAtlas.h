#pragma once

#include <cstdint>
#include <unordered_map>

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
  explicit GlyphAtlas(SDL_Renderer* device) : m_device(device) {}

  /// The style is in pixels.
  const Glyph& glyph(char32_t character, GlyphStyle style);
  /// A patch of plain white.
  const Picture& solid();

  /// Resizing the window leaves glyphs of every size on the way; between frames they are dropped when they pile up.
  void forgetIfCrowded();
  void forget() { *this = GlyphAtlas(m_device); }

private:
  Picture place(SDL_Surface* pixels);

  SDL_Renderer* m_device;
  std::unordered_map<std::uint64_t, Glyph> m_glyphs;
  Picture m_solid;
  std::shared_ptr<Texture> m_page;
  int m_pageCount = 0;
  int m_shelfX = 0;
  int m_shelfY = 0;
  int m_shelfHeight = 0;
};

}  // namespace engine
