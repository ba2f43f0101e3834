#pragma once

#include <span>

#include "shell/Feature.h"

/// One row of the openers' table.
struct Door {
  Feature feature;
  /// For the log.
  const char* name;
  /// What the entrance does. Null for a feature that the game does not have: its door is closed at once.
  void (*open)(int target) = nullptr;
  /// False while the answer to the entrance's request meets a closed door (HubRoutes.cpp).
  bool isBuilt = false;
};

/// Every feature, in the order of the enumeration.
std::span<const Door> doors();
const Door& doorOf(Feature feature);

/// What a door does while the feature behind it is not built: logs that, ends the tutorial if its finger led there, and
/// tells the player.
void showClosedDoor(Feature feature);
/// Only logs, for a message of a feature that is not built which the player is not waiting for.
void noteUnbuilt(Feature feature);
