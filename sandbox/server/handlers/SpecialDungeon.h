#pragma once

#include "sandbox/server/game/Turn.h"

namespace sandbox {

/// While a special-dungeon activity runs, its stage may be fought only as often as the activity allows: each entry is one
/// attempt, and each round of a sweep is one, wherever the player starts it (the panel, the stage map or the sweep), since a
/// limit that a sweep or the stage map could go around would limit nothing. `attempts` must all fit, or none is allowed.
/// Any other stage, and its stage at any other time, is not limited here.
err_msg::Result mayAttemptSpecialDungeon(const Turn& turn, int stageId, int attempts = 1);
/// Counts the attempts when the stage is the running special dungeon's.
void countSpecialDungeonAttempts(Turn& turn, int stageId, int attempts = 1);

}  // namespace sandbox
