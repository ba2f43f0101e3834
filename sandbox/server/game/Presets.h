/*
 * Declares the one call that builds a player from a preset.
 */
#pragma once

#include "sandbox.pb.h"

namespace sandbox {

Player makePlayer(Preset preset, int playerId, const std::string& name, std::int64_t now);

}  // namespace sandbox
