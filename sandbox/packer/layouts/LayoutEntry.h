#pragma once

#include <array>

#include "sandbox/packer/core/Json.h"

namespace packer {

/// Something along x and along y, so that one rule serves both axes.
using Pair = std::array<double, 2>;

/// One widget or group of a layout, with its styles applied and its variables filled in. Its parent entry owns it.
struct LayoutEntry {
  Json properties;
  std::vector<LayoutEntry> children;
  Pair pictureSize{};

  const std::string& type() const { return properties["type"].text(); }
  /// A group only arranges its children; in the game they belong to the widget around it.
  bool isGroup() const { return properties["type"].isNull(); }
  bool has(std::string_view key) const { return !properties[key].isNull(); }
};

}  // namespace packer
