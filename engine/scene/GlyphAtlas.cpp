#include "engine/scene/GlyphAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Texture.h"

namespace engine {
namespace {

constexpr int kMostPages = 8;

/// Sizes are told apart to an eighth.
std::uint64_t keyOf(char32_t character, GlyphStyle style) {
  const auto eighths = [](float size) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(std::lround(size * 8))); };
  return character | eighths(style.size) << 32 | eighths(style.outline) << 48;
}

}  // namespace

const Glyph& GlyphAtlas::glyph(char32_t character, GlyphStyle style) {
  const auto [entry, isNew] = m_glyphs.try_emplace(keyOf(character, style));
  if (isNew) {
    const fonts::Bitmap bitmap = fonts::raster(character, style);
    if (bitmap.pixels) entry->second = {place(bitmap.pixels.get()), bitmap.offset};
  }
  return entry->second;
}

const Picture& GlyphAtlas::solid() {
  if (m_solid) return m_solid;
  SDL_Surface* patch = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(patch, nullptr, 0xffffffff);
  m_solid = place(patch).part({{1, 1}, {2, 2}});
  SDL_FreeSurface(patch);
  return m_solid;
}

void GlyphAtlas::expect(char32_t character, GlyphStyle style) {
  if (m_expectedKeys.insert(keyOf(character, style)).second) m_expected.push_back({character, style});
}

void GlyphAtlas::rasterExpected(int count, float pixelsPerPoint) {
  // What a frame has drawn in the meantime costs nothing.
  while (count > 0 && !m_expected.empty()) {
    const auto [character, points] = m_expected.front();
    m_expected.pop_front();
    m_expectedKeys.erase(keyOf(character, points));
    const GlyphStyle style{points.size * pixelsPerPoint, points.outline * pixelsPerPoint};
    if (m_glyphs.contains(keyOf(character, style))) continue;
    glyph(character, style);
    --count;
  }
}

void GlyphAtlas::forgetIfCrowded() {
  if (m_pageCount > kMostPages) forget();
}

Picture GlyphAtlas::place(SDL_Surface* pixels) {
  // The page's right and bottom edges keep a gap too: filtering past them repeats the glyph's last pixels, where elsewhere it
  // finds clear ones, and a glyph would look different by where it happens to land.
  constexpr int kRoom = kPageSide - kGap;
  if (std::max(pixels->w, pixels->h) > kRoom - kGap) return {};
  if (m_shelfX + kGap + pixels->w > kRoom) {
    m_shelfY += m_shelfHeight;
    m_shelfX = m_shelfHeight = 0;
  }
  if (!m_page || m_shelfY + kGap + pixels->h > kRoom) {
    m_page = std::make_shared<Texture>(Size{kPageSide, kPageSide});
    ++m_pageCount;
    m_shelfX = m_shelfY = m_shelfHeight = 0;
  }
  const Picture picture{m_page, {{m_shelfX + kGap, m_shelfY + kGap}, {pixels->w, pixels->h}}};
  m_page->write(m_device, pixels, m_shelfX + kGap, m_shelfY + kGap);
  m_shelfX += kGap + pixels->w;
  m_shelfHeight = std::max(m_shelfHeight, kGap + pixels->h);
  return picture;
}

}  // namespace engine
