#include "activity/ScriptBinding.h"

#include "activity/ScriptContainers.h"

// The build writes "ScriptPackages.inc": one PACKAGE(name) for each .pkg file.
#define PACKAGE(name) int tolua_##name##_open(lua_State*);
#include "ScriptPackages.inc"
#undef PACKAGE

int tolua_Activity_open(lua_State* state) {
#define PACKAGE(name) tolua_##name##_open(state);
#include "ScriptPackages.inc"
#undef PACKAGE
  bindContainers(state);
  return 1;
}
