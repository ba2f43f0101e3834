#pragma once

#include "sandbox/server/game/Turn.h"

namespace sandbox {

/// Whether a stage of a daily dungeon or a gym is open today, within the player's level, and has an attempt left.
err_msg::Result mayEnterDungeon(const Turn& turn, int stageId);

}  // namespace sandbox
