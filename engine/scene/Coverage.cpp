#include "engine/scene/Coverage.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {

Coverage::Coverage(const SDL_Surface& rgba) : m_columns((rgba.w + kBlock - 1) / kBlock), m_rows((rgba.h + kBlock - 1) / kBlock) {
  m_kinds.resize(static_cast<std::size_t>(m_columns * m_rows));
  // Each block's pixels, or-ed and and-ed together a byte at a time: its alpha is clear where the or is 0, and opaque where
  // the and is 255. Whole pixels at a time keep the loop quick on the largest sheets.
  std::vector<std::uint32_t> any(static_cast<std::size_t>(m_columns));
  std::vector<std::uint32_t> all(static_cast<std::size_t>(m_columns));
  const int wholeColumns = rgba.w / kBlock;
  for (int row = 0; row < m_rows; ++row) {
    std::ranges::fill(any, 0);
    std::ranges::fill(all, UINT32_MAX);
    for (int y = row * kBlock; y < std::min(rgba.h, (row + 1) * kBlock); ++y) {
      const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba.pixels) +
                                                                static_cast<std::ptrdiff_t>(y) * rgba.pitch);
      for (int column = 0; column < wholeColumns; ++column) {
        const std::uint32_t* pixel = line + column * kBlock;
        any[static_cast<std::size_t>(column)] |= pixel[0] | pixel[1] | pixel[2] | pixel[3];
        all[static_cast<std::size_t>(column)] &= pixel[0] & pixel[1] & pixel[2] & pixel[3];
      }
      for (int x = wholeColumns * kBlock; x < rgba.w; ++x) {
        any[static_cast<std::size_t>(wholeColumns)] |= line[x];
        all[static_cast<std::size_t>(wholeColumns)] &= line[x];
      }
    }
    for (int column = 0; column < m_columns; ++column) {
      // RGBA32 keeps its bytes in that order whatever the machine's byte order, so alpha is the fourth byte.
      std::array<std::uint8_t, 4> anyBytes{};
      std::array<std::uint8_t, 4> allBytes{};
      std::memcpy(anyBytes.data(), &any[static_cast<std::size_t>(column)], 4);
      std::memcpy(allBytes.data(), &all[static_cast<std::size_t>(column)], 4);
      m_kinds[static_cast<std::size_t>(row * m_columns + column)] = anyBytes[3] == 0           ? kClear
                                                                    : allBytes[3] == UINT8_MAX ? kOpaque
                                                                                               : kMixed;
    }
  }
}

Coverage::Coverage(Size size)
    : m_columns((static_cast<int>(size.width) + kBlock - 1) / kBlock),
      m_rows((static_cast<int>(size.height) + kBlock - 1) / kBlock),
      m_kinds(static_cast<std::size_t>(m_columns * m_rows), kOpaque) {}

Coverage::Blocks Coverage::blocksOf(const Rect& area) const {
  // A filtered pixel mixes the texels within one of where it samples.
  const auto first = [](float edge, int count) { return std::clamp(static_cast<int>(std::floor(edge - 1)), 0, count); };
  const auto last = [](float edge, int count) { return std::clamp(static_cast<int>(std::ceil(edge + 1)), 0, count); };
  const int width = m_columns * kBlock;
  const int height = m_rows * kBlock;
  return {first(area.minX(), width) / kBlock, (last(area.maxX(), width) - 1) / kBlock, first(area.minY(), height) / kBlock,
          (last(area.maxY(), height) - 1) / kBlock};
}

Rect Coverage::visiblePart(const Rect& area) const {
  const auto known = m_visible.find(area);
  if (known != m_visible.end()) return known->second;

  const Blocks blocks = blocksOf(area);
  Blocks seen{blocks.lastColumn + 1, blocks.firstColumn - 1, blocks.lastRow + 1, blocks.firstRow - 1};
  for (int row = blocks.firstRow; row <= blocks.lastRow; ++row) {
    for (int column = blocks.firstColumn; column <= blocks.lastColumn; ++column) {
      if (kindAt(column, row) == kClear) continue;
      seen = {std::min(seen.firstColumn, column), std::max(seen.lastColumn, column), std::min(seen.firstRow, row),
              std::max(seen.lastRow, row)};
    }
  }
  Rect visible;
  if (!seen.isEmpty()) {
    // A pixel that samples within one texel of a visible one takes some of it.
    const auto block = static_cast<float>(kBlock);
    visible = {{seen.firstColumn * block - 1, seen.firstRow * block - 1},
               {(seen.lastColumn - seen.firstColumn + 1) * block + 2, (seen.lastRow - seen.firstRow + 1) * block + 2}};
  }
  // A picture whose part changes from frame to frame, as a loading bar's does, would fill the memory otherwise.
  constexpr std::size_t kMostAreas = 4096;
  if (m_visible.size() == kMostAreas) m_visible.clear();
  return m_visible.emplace(area, visible).first->second;
}

bool Coverage::isOpaque(const Rect& area) const {
  const Blocks blocks = blocksOf(area);
  for (int row = blocks.firstRow; row <= blocks.lastRow; ++row) {
    for (int column = blocks.firstColumn; column <= blocks.lastColumn; ++column) {
      if (kindAt(column, row) != kOpaque) return false;
    }
  }
  return !blocks.isEmpty();
}

std::size_t Coverage::AreaHash::operator()(const Rect& area) const {
  std::size_t hash = 0;
  for (const float value : {area.minX(), area.minY(), area.size.width, area.size.height}) {
    hash = hash * 1000003 ^ std::bit_cast<std::uint32_t>(value);
  }
  return hash;
}

}  // namespace engine
