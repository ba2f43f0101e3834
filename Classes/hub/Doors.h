#pragma once

#include <span>

#include "shell/Feature.h"

/// One row of the openers' table. Every row has its opener.
struct Door {
  constexpr Door(Feature feature, const char* name, void (*open)(int target)) : feature(feature), name(name), open(open) {}

  Feature feature;
  /// For the log.
  const char* name;
  /// What the entrance does.
  void (*open)(int target);
};

/// Every feature, in the order of the enumeration.
std::span<const Door> doors();
const Door& doorOf(Feature feature);
