#pragma once

struct lua_State;

/// Binds the game's classes: those of every .pkg file under Classes/, then the containers. The engine's must be bound already.
int tolua_Activity_open(lua_State* state);
