#pragma once

#include "net/msg/error_message.pb.h"
#include "sandbox/server/game/Turn.h"

namespace sandbox {

/// Whether the player may fight this stage of the legendary lair now.
err_msg::Result mayEnterLegendLair(const Turn& turn, int stageId);

}  // namespace sandbox
