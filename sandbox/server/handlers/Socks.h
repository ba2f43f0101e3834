#pragma once

#include "sandbox/server/game/Turn.h"

namespace sandbox {

/// An opened sock counts towards the festive reward while the socks' activity runs.
void countSock(Turn& turn, int itemId);

}  // namespace sandbox
