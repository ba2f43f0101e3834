#pragma once

// LuaJIT and the binding library, with C linkage.

#include <tolua++.h>
#include <lua.hpp>
