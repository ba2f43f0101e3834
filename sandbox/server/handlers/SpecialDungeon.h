#pragma once

#include "sandbox/server/game/Turn.h"

namespace sandbox {

/// While a special-dungeon activity runs, its stage may be entered only as often as the activity allows; any other stage,
/// and its stage at any other time, is not limited here.
err_msg::Result mayAttemptSpecialDungeon(const Turn& turn, int stageId);
/// Counts one attempt when the stage is the running special dungeon's.
void countSpecialDungeonAttempt(Turn& turn, int stageId);

}  // namespace sandbox
