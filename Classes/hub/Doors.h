#pragma once

#include <span>

#include "shell/Feature.h"

/// One row of the openers' table. Every row has its opener.
struct Door {
  Feature feature;
  /// For the log.
  const char* name;
  /// What the entrance does.
  void (*open)(int target);
};

/// The doors that the folders of the feature table declare, in the order of the enumeration: one for each `Feature`.
std::span<const Door> doors();
