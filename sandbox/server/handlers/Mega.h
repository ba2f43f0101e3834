#pragma once

#include "sandbox.pb.h"

namespace sandbox {

/// Counts won battles of a stage towards the player's mega mission, if it asks for that stage or for a gym.
void countMegaWins(Player& player, int stageId, int wins);

}  // namespace sandbox
