#include "engine/scene/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/GlyphAtlas.h"
#include "engine/scene/Texture.h"

namespace engine {

struct Renderer::Frame {
  /// Neighbouring quads with one texture and one clip.
  struct Batch {
    SDL_Texture* texture;
    Rect clip;
    int vertexCount;
  };

  GlyphAtlas glyphs;
  std::vector<Batch> batches = {};
  std::vector<SDL_Vertex> vertices = {};
};

namespace {

/// The four edges of a nine-slice picture along one axis.
std::array<float, 4> sliceEdges(float start, float length, float first, float last) {
  const float fit = std::copysign(first + last > std::abs(length) ? std::abs(length) / (first + last) : 1, length);
  return {start, start + first * fit, start + length - last * fit, start + length};
}

SDL_Rect wholePixels(const Rect& area) {
  const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
  return {pixel(area.minX()), pixel(area.minY()), std::max(1, pixel(area.maxX()) - pixel(area.minX())),
          std::max(1, pixel(area.maxY()) - pixel(area.minY()))};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* device) : m_device(device), m_frame(new Frame{GlyphAtlas(device)}) {}

Renderer::~Renderer() { Texture::unloadAll(); }

void Renderer::beginFrame(Size visible, const Transform& toPixels) {
  m_toPixels = toPixels;
  m_frame->glyphs.forgetIfCrowded();
  m_frame->batches.clear();
  m_frame->vertices.clear();
  m_clips = {toPixels.apply(Rect{{}, visible})};
}

void Renderer::endFrame() {
  SDL_RenderSetClipRect(m_device, nullptr);
  SDL_SetRenderDrawColor(m_device, 0, 0, 0, 255);
  SDL_RenderClear(m_device);
  const SDL_Vertex* next = m_frame->vertices.data();
  for (const Frame::Batch& batch : m_frame->batches) {
    const SDL_Rect clip = wholePixels(batch.clip);
    SDL_RenderSetClipRect(m_device, &clip);
    SDL_RenderGeometry(m_device, batch.texture, next, batch.vertexCount, nullptr, 0);
    next += batch.vertexCount;
  }
}

void Renderer::reloadTextures() {
  m_frame->glyphs.forget();
  Texture::unloadAll();
}

void Renderer::drawPicture(const Picture& picture, Rect place, const DrawState& state) {
  if (picture) addQuad(picture, place, m_toPixels * state.transform, state.color, state.grey);
}

void Renderer::drawNineSlice(const Picture& picture, Insets margins, Rect place, const DrawState& state) {
  if (!picture) return;
  const auto fromX = sliceEdges(0, picture.size().width, margins.left, margins.right);
  const auto fromY = sliceEdges(0, picture.size().height, margins.top, margins.bottom);
  const auto toX = sliceEdges(place.minX(), place.size.width, margins.left, margins.right);
  const auto toY = sliceEdges(place.maxY(), -place.size.height, margins.top, margins.bottom);
  Picture slice = picture;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      slice.area = {picture.area.origin + Vec2{fromX[column], fromY[row]},
                    {fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]}};
      drawPicture(slice, {{toX[column], toY[row + 1]}, {toX[column + 1] - toX[column], toY[row] - toY[row + 1]}}, state);
    }
  }
}

void Renderer::fillRect(Rect place, Color color, const DrawState& state) {
  color = color * state.color;
  addQuad(m_frame->glyphs.solid(), place, m_toPixels * state.transform, state.grey ? greyed(color) : color, false);
}

void Renderer::drawGlyph(char32_t character, GlyphStyle style, Vec2 pen, const DrawState& state) {
  // Glyphs are rastered for the window's scale, not the node's, so that a window that pops in rasters nothing new.
  const float pixelsPerPoint = m_toPixels.a;
  const Glyph& glyph = m_frame->glyphs.glyph(character, {style.size * pixelsPerPoint, style.outline * pixelsPerPoint});
  if (!glyph.picture) return;

  Transform toPixels = m_toPixels * state.transform * Transform::of(pen, {1 / pixelsPerPoint, 1 / pixelsPerPoint});
  if (std::abs(toPixels.a - 1) + std::abs(toPixels.d + 1) < 1e-3f) toPixels.ty = std::round(toPixels.ty);
  addQuad(glyph.picture, {glyph.offset, glyph.picture.size()}, toPixels, state.grey ? greyed(state.color) : state.color, false);
}

void Renderer::addQuad(const Picture& picture, Rect place, const Transform& toPixels, Color color, bool grey) {
  const Rect upright{{std::min(place.minX(), place.maxX()), std::min(place.minY(), place.maxY())},
                     {std::abs(place.size.width), std::abs(place.size.height)}};
  if (color.a == 0 || toPixels.apply(upright).intersection(m_clips.back()).isEmpty()) return;
  SDL_Texture* texture = picture.texture->handle(m_device, grey);
  if (!texture) return;
  auto& batches = m_frame->batches;
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != m_clips.back()) {
    batches.push_back({texture, m_clips.back(), 0});
  }
  batches.back().vertexCount += 6;

  color = color * Color{color.a, color.a, color.a, 255};
  const Size whole = picture.texture->size();
  const auto corner = [&](float x, float y, float u, float v) {
    const Vec2 pixel = toPixels.apply(Vec2{x, y});
    return SDL_Vertex{{pixel.x, pixel.y},
                      {color.r, color.g, color.b, color.a},
                      {std::clamp(u / whole.width, 0.f, 1.f), std::clamp(v / whole.height, 0.f, 1.f)}};
  };
  const Rect& area = picture.area;
  const SDL_Vertex topLeft = corner(place.minX(), place.maxY(), area.minX(), area.minY());
  const SDL_Vertex topRight = corner(place.maxX(), place.maxY(), area.maxX(), area.minY());
  const SDL_Vertex bottomLeft = corner(place.minX(), place.minY(), area.minX(), area.maxY());
  const SDL_Vertex bottomRight = corner(place.maxX(), place.minY(), area.maxX(), area.maxY());
  m_frame->vertices.insert(m_frame->vertices.end(), {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight});
}

void Renderer::pushClip(Rect area) { m_clips.push_back(m_toPixels.apply(area).intersection(m_clips.back())); }

void Renderer::popClip() { m_clips.pop_back(); }

}  // namespace engine
