#pragma once

struct lua_State;

/// Opens the module "pb": the pieces of the protobuf wire format that Lua's doubles make awkward, and a byte buffer to assemble
/// them in. Positions count from 0, and one outside its string is a script error.
int luaopen_pb(lua_State* state);
