#pragma once

#include "net/GameSend.h"

// What the client has to hold before the town can open: the data tables, and the player's belongings from the server.

void loadDataTables();

/// Sends all the requests at once. The server answers in order, so `SFinal`, the reply to the last, ends the burst.
void requestInitialData();

using InitialReplyHandler = void (*)(const char* data, int len);
/// Null for a command that is no part of the burst. Each handler replaces what its store held.
InitialReplyHandler initialReplyHandler(game_cmd::GameCmd cmd);
