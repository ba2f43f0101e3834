#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace engine {

/// Where a decoded texture's pixels are clear and where they are opaque, block by block. The renderer reads it to know what
/// a picture really covers: a frame's transparent margin lies over nothing, so what lies there may be drawn in either order,
/// and an opaque picture hides what was drawn under it. Its texture owns it.
class Coverage {
public:
  /// Reads the alpha of premultiplied RGBA pixels.
  explicit Coverage(const SDL_Surface& rgba);
  /// Opaque all over.
  explicit Coverage(Size size);

  /// The part of `area`, in the texture's pixels, outside which every pixel is clear; empty when all of it is clear. It is
  /// rounded out to whole blocks, so it may be a little larger than the pixels need.
  Rect visiblePart(const Rect& area) const;
  /// Whether every pixel that drawing `area` may sample is opaque.
  bool isOpaque(const Rect& area) const;

private:
  /// Each block is this many pixels square: fine enough for a frame's margin, small beside the texture.
  static constexpr int kBlock = 4;
  enum Kind : std::uint8_t { kClear, kMixed, kOpaque };

  struct Blocks {
    int firstColumn, lastColumn, firstRow, lastRow;
    bool isEmpty() const { return firstColumn > lastColumn || firstRow > lastRow; }
  };
  /// The blocks that `area` reaches into, with the pixel around it that filtering may sample.
  Blocks blocksOf(const Rect& area) const;
  Kind kindAt(int column, int row) const { return m_kinds[static_cast<std::size_t>(row * m_columns + column)]; }

  struct AreaHash {
    std::size_t operator()(const Rect& area) const;
  };

  int m_columns = 0;
  int m_rows = 0;
  std::vector<Kind> m_kinds;
  /// A screen asks about the same few pictures every frame.
  mutable std::unordered_map<Rect, Rect, AreaHash> m_visible;
};

}  // namespace engine
