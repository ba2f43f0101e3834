#include "engine/scene/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine::fonts {
namespace {

/// Large enough for whole-pixel advances to be exact to a thousandth of the font size.
constexpr int kMeasuringSize = 1000;
/// Sizes are set in eighths of a pixel, as points at an eighth of the usual 72 dots per inch.
constexpr int kSizeSteps = 8;
constexpr unsigned kDotsPerInch = 72 / kSizeSteps;

/// One font file, opened when it is first needed.
class Face {
public:
  explicit Face(const char* path) : m_path(path) {}
  ~Face() {
    if (m_font) TTF_CloseFont(m_font);
  }

  bool provides(char32_t character) { return open() && TTF_GlyphIsProvided32(m_font, character); }

  TTF_Font* at(GlyphStyle style) {
    const int size = std::max(1, static_cast<int>(std::lround(style.size * kSizeSteps)));
    const int outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline))) : 0;
    if (size != m_size) TTF_SetFontSizeDPI(m_font, m_size = size, kDotsPerInch, kDotsPerInch);
    if (outline != TTF_GetFontOutline(m_font)) TTF_SetFontOutline(m_font, outline);
    return m_font;
  }

private:
  bool open() {
    if (m_font || m_failed) return m_font;
    if (TTF_WasInit() || TTF_Init() == 0) m_font = TTF_OpenFont(files::fullPath(m_path).c_str(), kMeasuringSize);
    m_failed = !m_font;
    if (m_failed) reportMissing("font", m_path);
    if (m_font) TTF_SetFontHinting(m_font, TTF_HINTING_NONE);
    return m_font;
  }

  const char* m_path;
  TTF_Font* m_font = nullptr;
  int m_size = 0;
  bool m_failed = false;
};

/// The font that draws `character`, set to the style. A character that neither font has becomes a question mark.
TTF_Font* fontFor(char32_t& character, GlyphStyle style) {
  static Face main("fonts/main.ttf");
  static Face fallback("fonts/fallback.ttc");
  if (main.provides(character)) return main.at(style);
  if (fallback.provides(character)) return fallback.at(style);
  character = '?';
  return main.provides(character) ? main.at(style) : nullptr;
}

}  // namespace

float advance(char32_t character) {
  static std::unordered_map<char32_t, float> advances;
  const auto [entry, isNew] = advances.try_emplace(character);
  if (!isNew) return entry->second;

  int pixels = kMeasuringSize / 2;
  if (TTF_Font* font = fontFor(character, {kMeasuringSize}))
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &pixels);
  return entry->second = static_cast<float>(pixels) / kMeasuringSize;
}

Bitmap raster(char32_t character, GlyphStyle style) {
  TTF_Font* font = fontFor(character, style);
  SDL_Surface* pixels = font ? TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}) : nullptr;
  if (!pixels) return {};

  // The bitmap starts at the pen and at the line's top, unless the ink reaches beyond either.
  const int outline = TTF_GetFontOutline(font);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  const int aboveBaseline = std::max(TTF_FontAscent(font) - 2 * outline, top - 2 * outline) + outline;
  return {{pixels, SDL_FreeSurface}, {std::min(left, 0) - outline, aboveBaseline - pixels->h}};
}

}  // namespace engine::fonts
