#pragma once

#include "sandbox/packer/core/Json.h"

namespace packer {

/// Writes out how one part moves: every key becomes [share of the movement, value, easing], and "scale" both its axes.
/// `easing` is for the keys that name none.
Json expandTrack(const Json& track, const Json* easing, Problems& problems);

}  // namespace packer
