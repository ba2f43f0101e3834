#include "engine/scene/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/scene/Coverage.h"
#include "engine/scene/GlyphAtlas.h"
#include "engine/scene/Texture.h"

namespace engine {

namespace {

bool overlap(const Rect& one, const Rect& other) {
  return one.minX() < other.maxX() && other.minX() < one.maxX() && one.minY() < other.maxY() && other.minY() < one.maxY();
}

bool contains(const Rect& outer, const Rect& inner) {
  return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && inner.maxX() <= outer.maxX() &&
         inner.maxY() <= outer.maxY();
}

/// The pixels that an upright opaque quad with this box surely paints over: the rasteriser paints those whose middle lies
/// within the box, so a pixel's margin is left. Empty for one too small to be worth looking up.
Rect surelyCovered(const Rect& box) {
  constexpr float kSmallest = 32;
  if (box.size.width < kSmallest || box.size.height < kSmallest) return {};
  return {box.origin + Vec2{1, 1}, {box.size.width - 2, box.size.height - 2}};
}

bool isWithin(const Rect& area, Size whole) {
  return area.minX() >= 0 && area.minY() >= 0 && area.maxX() <= whole.width && area.maxY() <= whole.height;
}

}  // namespace

/// Glyphs that a frame rasters ahead, when it has been told of any: some 0.03 ms each on the machine we measure on.
constexpr int kGlyphsAheadAFrame = 16;

/// One picture as it was asked for: the batching waits for the frame's end, when every texture that it draws is decoded
/// and what its pixels cover is known.
struct Renderer::Quad {
  std::shared_ptr<Texture> texture;
  bool grey = false;
  Rect clip;
  Rect box;   ///< On the screen, clipped.
  Rect area;  ///< In the texture.
  std::array<SDL_Vertex, 6> vertices;
};

struct Renderer::Frame {
  explicit Frame(SDL_Renderer* device) : glyphs(device) {}

  /// Quads with one texture and one clip, drawn in one call. Each texture has one blend mode, so the texture decides it.
  struct Batch {
    Texture* texture = nullptr;
    bool grey = false;
    Rect clip;
    std::vector<SDL_Vertex> vertices;

    bool holds(const Texture* other, bool otherGrey, const Rect& otherClip) const {
      return texture == other && grey == otherGrey && clip == otherClip;
    }
  };

  /// The box of one quad, in pixels, and the batch that draws it.
  struct Placed {
    std::size_t batch;
    Rect box;
  };

  /// The batch that a quad joins: the earliest one of its texture and clip that is not drawn before a quad that lies where
  /// this one shows. Quads that do not overlap can be drawn in either order, so the picture stays exactly as if drawn one by
  /// one. Taking the earliest, not the latest, leaves the most room to what comes after: the frame of a list's next cell
  /// goes with the first cell's frame, under all the icons and labels, even where a cell draws from a sheet twice. For the
  /// same reason a new batch goes straight after the last one under it, not at the end: the tabs of a row, each a picture of
  /// its own under a frame from one sheet, draw their frames together after all their pictures.
  Batch& batchFor(const Quad& quad, const Rect& shown) {
    const std::optional<std::size_t> under = lastBatchUnder(shown);
    for (std::size_t place = under.value_or(0); place < order.size(); ++place) {
      if (!batches[order[place]].holds(quad.texture.get(), quad.grey, quad.clip)) continue;
      mark(order[place], shown);
      return batches[order[place]];
    }
    if (used == batches.size()) batches.emplace_back();
    const std::size_t added = used++;
    Batch& batch = batches[added];
    batch.texture = quad.texture.get();
    batch.grey = quad.grey;
    batch.clip = quad.clip;
    batch.vertices.clear();
    const std::size_t at = under ? *under + 1 : 0;
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), added);
    places.resize(used);
    for (std::size_t place = at; place < order.size(); ++place) places[order[place]] = place;
    mark(added, shown);
    return batch;
  }

  /// Lays the tiles over the frame's area, in pixels, with no batch yet.
  void cover(const Rect& area) {
    origin = area.origin;
    columns = std::max(1, static_cast<int>(std::ceil(area.size.width / kTile)));
    const int rows = std::max(1, static_cast<int>(std::ceil(area.size.height / kTile)));
    tiles.resize(static_cast<std::size_t>(columns * rows));
    for (std::vector<Placed>& tile : tiles) tile.clear();
    used = 0;
    order.clear();
  }

  GlyphAtlas glyphs;
  /// What the frame asked for so far, in order.
  std::vector<Quad> quads;
  /// The first `used` are this frame's, in the order made; the rest keep their memory for the frames to come.
  std::vector<Batch> batches;
  std::size_t used = 0;
  /// This frame's batches in the order drawn, and the place of each in that order.
  std::vector<std::size_t> order;
  std::vector<std::size_t> places;
  std::vector<std::pair<Texture*, bool>> textures;
  /// The quads that hide what was drawn under them, and the box that each hides, in the order drawn.
  std::vector<std::pair<std::size_t, Rect>> covers;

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

  /// The place in the drawing order of the last batch that holds a quad under `box`; none where nothing lies under it.
  std::optional<std::size_t> lastBatchUnder(const Rect& box) const {
    std::optional<std::size_t> last;
    const TileSpan span = spanOf(box);
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
      for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
        for (const Placed& placed : tiles[static_cast<std::size_t>(row * columns + column)]) {
          const std::size_t place = places[placed.batch];
          if ((!last || place > *last) && overlap(placed.box, box)) last = place;
        }
      }
    }
    return last;
  }

  void mark(std::size_t batch, const Rect& box) {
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
  m_frame->glyphs.rasterExpected(kGlyphsAheadAFrame, toPixels.a);
  m_clips = {toPixels.apply(Rect{{}, visible})};
  m_frame->quads.clear();
}

void Renderer::endFrame() {
  SDL_RenderSetClipRect(m_device, nullptr);
  SDL_SetRenderDrawColor(m_device, 0, 0, 0, 255);
  SDL_RenderClear(m_device);

  std::vector<Quad>& quads = m_frame->quads;
  // What lies under an opaque quad over the whole frame is neither drawn nor even decoded or uploaded, so that a
  // full-screen window that opens in the same frame as the screen under it does not pay for that screen's pictures.
  std::size_t first = firstShown(quads);
  std::vector<std::pair<Texture*, bool>>& textures = m_frame->textures;
  textures.clear();
  for (std::size_t index = first; index < quads.size(); ++index) {
    const std::pair wanted{quads[index].texture.get(), quads[index].grey};
    if (textures.empty() || textures.back() != wanted) {
      if (std::ranges::find(textures, wanted) == textures.end()) textures.push_back(wanted);
    }
  }
  Texture::decodeTogether(textures);
  // Uploading first tells what each texture's pixels cover, which the batching needs.
  for (auto [texture, grey] : textures) texture->handle(m_device, grey);

  // What an opaque quad hides is not drawn at all. One over the whole frame hides all before it; the others are looked up
  // for each quad before them.
  std::vector<std::pair<std::size_t, Rect>>& covers = m_frame->covers;
  covers.clear();
  for (std::size_t index = first; index < quads.size(); ++index) {
    if (!isOpaque(quads[index])) continue;
    if (coversTheFrame(quads[index].box, {})) {
      first = index;
      covers.clear();
    } else if (const Rect hidden = surelyCovered(quads[index].box); !hidden.isEmpty()) {
      covers.emplace_back(index, hidden);
    }
  }
  const auto isHidden = [&](std::size_t index, const Rect& shown) {
    for (auto cover = covers.rbegin(); cover != covers.rend() && cover->first > index; ++cover) {
      if (contains(cover->second, shown)) return true;
    }
    return false;
  };
  m_frame->cover(m_clips.front());
  for (std::size_t index = first; index < quads.size(); ++index) {
    const Quad& quad = quads[index];
    const Rect shown = shownBox(quad);
    if (shown.isEmpty() || isHidden(index, shown)) continue;
    Frame::Batch& batch = m_frame->batchFor(quad, shown);
    batch.vertices.insert(batch.vertices.end(), quad.vertices.begin(), quad.vertices.end());
  }

  m_drawCount = 0;
  for (const std::size_t index : m_frame->order) {
    const Frame::Batch& batch = m_frame->batches[index];
    SDL_Texture* texture = batch.texture->handle(m_device, batch.grey);
    if (!texture) continue;
    const SDL_Rect clip = wholePixels(batch.clip);
    SDL_RenderSetClipRect(m_device, &clip);
    SDL_RenderGeometry(m_device, texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()), nullptr, 0);
    ++m_drawCount;
  }
  // What the next frames draw holds its own pictures.
  quads.clear();
}

void Renderer::reloadTextures() {
  m_frame->glyphs.forget();
  Texture::unloadAll();
}

void Renderer::expectGlyphsOf(Node& tree) {
  m_noting = true;
  tree.visit(*this, {});
  m_noting = false;
}

void Renderer::drawPicture(const Picture& picture, Rect place, const DrawState& state) {
  if (picture && !m_noting) addQuad(picture, place, m_toPixels * state.transform, state.color, state.grey);
}

void Renderer::drawNineSlice(const Picture& picture, Insets margins, Rect place, const DrawState& state) {
  if (!picture || m_noting) return;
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
  if (m_noting) return;
  color = color * state.color;
  addQuad(m_frame->glyphs.solid(), place, m_toPixels * state.transform, state.grey ? greyed(color) : color, false);
}

void Renderer::drawGlyph(char32_t character, GlyphStyle style, Vec2 pen, const DrawState& state) {
  if (m_noting) return m_frame->glyphs.expect(character, style);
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
  // The plain fill is known to be opaque before anything is decoded, so what it hides is not even decoded.
  if (color.a == UINT8_MAX && picture.texture == m_frame->glyphs.solid().texture && coversTheFrame(box, toPixels)) {
    m_frame->quads.clear();
  }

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
  m_frame->quads.push_back(
      {picture.texture, grey, m_clips.back(), box, area, {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight}});
}

std::size_t Renderer::firstShown(const std::vector<Quad>& quads) {
  for (std::size_t index = quads.size(); index-- > 0;) {
    const Quad& quad = quads[index];
    if (!coversTheFrame(quad.box, {})) continue;
    // Drawn in any case, since nothing after it hides it.
    quad.texture->handle(m_device, quad.grey);
    if (isOpaque(quad)) return index;
  }
  return 0;
}

bool Renderer::coversTheFrame(const Rect& box, const Transform& toPixels) const {
  // An upright quad is its own box, and the box has been clipped already.
  const Rect& frame = m_clips.front();
  return toPixels.b == 0 && toPixels.c == 0 && box.minX() <= frame.minX() && box.minY() <= frame.minY() &&
         box.maxX() >= frame.maxX() && box.maxY() >= frame.maxY();
}

bool Renderer::isOpaque(const Quad& quad) {
  const Coverage* coverage = quad.texture->coverage();
  const SDL_Vertex& topLeft = quad.vertices[0];
  const SDL_Vertex& bottomLeft = quad.vertices[1];
  const SDL_Vertex& topRight = quad.vertices[2];
  const bool upright = topLeft.position.x == bottomLeft.position.x && topLeft.position.y == topRight.position.y;
  return coverage && upright && topLeft.color.a == UINT8_MAX && isWithin(quad.area, quad.texture->size()) &&
         coverage->isOpaque(quad.area);
}

Rect Renderer::shownBox(const Quad& quad) {
  const Coverage* coverage = quad.texture->coverage();
  const Rect& area = quad.area;
  if (!coverage || !isWithin(area, quad.texture->size()) || area.isEmpty()) return quad.box;
  const Rect visible = coverage->visiblePart(area);
  if (visible.isEmpty()) return {};
  // The quad takes its area's corners to its vertices, and the same map takes the visible part to the screen.
  const auto position = [](const SDL_Vertex& vertex) { return Vec2{vertex.position.x, vertex.position.y}; };
  const Vec2 topLeft = position(quad.vertices[0]);
  const Vec2 across = position(quad.vertices[2]) - topLeft;
  const Vec2 down = position(quad.vertices[1]) - topLeft;
  const auto onScreen = [&](float x, float y) {
    return topLeft + across * ((x - area.minX()) / area.size.width) + down * ((y - area.minY()) / area.size.height);
  };
  const Vec2 corners[] = {onScreen(visible.minX(), visible.minY()), onScreen(visible.maxX(), visible.minY()),
                          onScreen(visible.minX(), visible.maxY()), onScreen(visible.maxX(), visible.maxY())};
  Vec2 low = corners[0];
  Vec2 high = corners[0];
  for (const Vec2& corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  // A pixel more each way, for the rounding of the rasteriser.
  return Rect{low - Vec2{1, 1}, {high.x - low.x + 2, high.y - low.y + 2}}.intersection(quad.box);
}

void Renderer::pushClip(Rect area) {
  if (!m_noting) m_clips.push_back(m_toPixels.apply(area).intersection(m_clips.back()));
}

void Renderer::popClip() {
  if (!m_noting) m_clips.pop_back();
}

}  // namespace engine
