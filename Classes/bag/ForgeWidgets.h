#pragma once

#include "engine/ui/Widget.h"

// What the forge's four panels share beyond the equipment block.

/// Amounts the player cannot afford, and levels at their cap, are red.
inline constexpr engine::Color kShortColor{255, 0, 0};
