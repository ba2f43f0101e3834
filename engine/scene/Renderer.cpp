#include "engine/scene/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/scene/GlyphAtlas.h"
#include "engine/scene/Texture.h"

namespace engine {

namespace {

bool overlap(const Rect& one, const Rect& other) {
  return one.minX() < other.maxX() && other.minX() < one.maxX() && one.minY() < other.maxY() && other.minY() < one.maxY();
}

}  // namespace

struct Renderer::Frame {
  explicit Frame(SDL_Renderer* device) : glyphs(device) {}

  /// Quads with one texture and one clip, drawn in one call. Each texture has one blend mode, so the texture decides it.
  struct Batch {
    std::shared_ptr<Texture> texture;
    bool grey = false;
    Rect clip;
    std::vector<SDL_Vertex> vertices;

    bool holds(const std::shared_ptr<Texture>& other, bool otherGrey, const Rect& otherClip) const {
      return texture == other && grey == otherGrey && clip == otherClip;
    }
  };

  /// The box of one quad, in pixels, and the batch that draws it.
  struct Placed {
    std::size_t batch;
    Rect box;
  };

  /// The batch that a quad joins: the earliest one of its texture and clip that is not drawn before a quad that lies where
  /// this one goes. Quads that do not overlap can be drawn in either order, so the picture stays exactly as if drawn one by
  /// one. Taking the earliest, not the latest, leaves the most room to what comes after: the frame of a list's next cell
  /// goes with the first cell's frame, under all the icons and labels, even where a cell draws from a sheet twice.
  Batch& batchFor(const std::shared_ptr<Texture>& texture, bool grey, const Rect& clip, const Rect& box) {
    std::size_t index = firstFreeBatch(box);
    while (index < used && !batches[index].holds(texture, grey, clip)) ++index;
    if (index == used) {
      if (used == batches.size()) batches.emplace_back();
      Batch& batch = batches[used++];
      batch.texture = texture;
      batch.grey = grey;
      batch.clip = clip;
      batch.vertices.clear();
    }
    place(index, box);
    return batches[index];
  }

  /// Forgets all that was collected, when something opaque covers the whole frame.
  void restart() {
    used = 0;
    for (std::vector<Placed>& tile : tiles) tile.clear();
  }

  /// Lays the tiles over the frame's area, in pixels.
  void cover(const Rect& area) {
    origin = area.origin;
    columns = std::max(1, static_cast<int>(std::ceil(area.size.width / kTile)));
    const int rows = std::max(1, static_cast<int>(std::ceil(area.size.height / kTile)));
    tiles.resize(static_cast<std::size_t>(columns * rows));
    restart();
  }

  GlyphAtlas glyphs;
  /// The first `used` are this frame's; the rest keep their memory for the frames to come.
  std::vector<Batch> batches;
  std::size_t used = 0;
  std::vector<std::pair<Texture*, bool>> textures;

private:
  /// The frame is cut into tiles of this many pixels, each listing the quads that reach into it, so that the look for an
  /// overlap passes over the quads nearby rather than all of them.
  static constexpr float kTile = 64;

  /// The tiles that `box` reaches into, as a range of columns and one of rows.
  struct TileSpan {
    int firstColumn, lastColumn, firstRow, lastRow;
  };

  TileSpan spanOf(const Rect& box) const {
    const int rows = static_cast<int>(tiles.size()) / columns;
    const auto tileOf = [](float offset, int count) {
      return std::clamp(static_cast<int>(std::floor(offset / kTile)), 0, count - 1);
    };
    return {tileOf(box.minX() - origin.x, columns), tileOf(box.maxX() - origin.x, columns), tileOf(box.minY() - origin.y, rows),
            tileOf(box.maxY() - origin.y, rows)};
  }

  /// The first batch that a quad in `box` may join: the last one that holds a quad under it, or the first of all.
  std::size_t firstFreeBatch(const Rect& box) const {
    std::size_t first = 0;
    const TileSpan span = spanOf(box);
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
      for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
        for (const Placed& placed : tiles[static_cast<std::size_t>(row * columns + column)]) {
          if (placed.batch >= first && overlap(placed.box, box)) first = placed.batch;
        }
      }
    }
    return first;
  }

  void place(std::size_t batch, const Rect& box) {
    const TileSpan span = spanOf(box);
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
      for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
        tiles[static_cast<std::size_t>(row * columns + column)].push_back({batch, box});
      }
    }
  }

  Vec2 origin;
  int columns = 1;
  std::vector<std::vector<Placed>> tiles;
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

Renderer::Renderer(SDL_Renderer* device) : m_device(device), m_frame(std::make_unique<Frame>(device)) {}

Renderer::~Renderer() { Texture::unloadAll(); }

void Renderer::beginFrame(Size visible, const Transform& toPixels) {
  m_toPixels = toPixels;
  m_frame->glyphs.forgetIfCrowded();
  m_clips = {toPixels.apply(Rect{{}, visible})};
  m_frame->cover(m_clips.front());
}

void Renderer::endFrame() {
  SDL_RenderSetClipRect(m_device, nullptr);
  SDL_SetRenderDrawColor(m_device, 0, 0, 0, 255);
  SDL_RenderClear(m_device);
  const std::span<const Frame::Batch> batches(m_frame->batches.data(), m_frame->used);
  std::vector<std::pair<Texture*, bool>>& textures = m_frame->textures;
  textures.clear();
  for (const Frame::Batch& batch : batches) textures.emplace_back(batch.texture.get(), batch.grey);
  Texture::decodeTogether(textures);

  m_drawCount = 0;
  for (const Frame::Batch& batch : batches) {
    SDL_Texture* texture = batch.texture->handle(m_device, batch.grey);
    if (!texture) continue;
    const SDL_Rect clip = wholePixels(batch.clip);
    SDL_RenderSetClipRect(m_device, &clip);
    SDL_RenderGeometry(m_device, texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()), nullptr, 0);
    ++m_drawCount;
  }
  // What the next frames draw holds its own pictures.
  for (Frame::Batch& batch : m_frame->batches) batch.texture.reset();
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
  const Rect box = toPixels.apply(upright).intersection(m_clips.back());
  if (color.a == 0 || box.isEmpty()) return;
  if (hidesTheFrame(picture, box, toPixels, color)) m_frame->restart();
  Frame::Batch& batch = m_frame->batchFor(picture.texture, grey, m_clips.back(), box);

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
  batch.vertices.insert(batch.vertices.end(), {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight});
}

bool Renderer::hidesTheFrame(const Picture& picture, const Rect& box, const Transform& toPixels, Color color) const {
  // Only the plain fill is known to be opaque before its texture is decoded. An upright quad is its own box, and the box has
  // been clipped already.
  const Rect& frame = m_clips.front();
  return color.a == UINT8_MAX && picture.texture == m_frame->glyphs.solid().texture && toPixels.b == 0 && toPixels.c == 0 &&
         box.minX() <= frame.minX() && box.minY() <= frame.minY() && box.maxX() >= frame.maxX() && box.maxY() >= frame.maxY();
}

void Renderer::pushClip(Rect area) { m_clips.push_back(m_toPixels.apply(area).intersection(m_clips.back())); }

void Renderer::popClip() { m_clips.pop_back(); }

}  // namespace engine
