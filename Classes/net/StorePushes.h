#pragma once

#include "net/GameSend.h"

/// Writes one of the server's unrequested totals, gains or chat lines into the stores, whatever screen is open.
/// False when the command is not such a push.
bool applyStorePush(game_cmd::GameCmd cmd, const char* data, int len);
