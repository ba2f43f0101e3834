#pragma once

#include "sandbox/server/game/Routes.h"

/// The sandbox's features: each adds its own routes in its own file of handlers, and `Features.inc` lists them.
namespace sandbox {

#define SANDBOX_FEATURE(name) void add##name##Routes(Routes& routes);
#include "sandbox/server/handlers/Features.inc"
#undef SANDBOX_FEATURE

/// Every feature's routes. Without `cheatsAllowed`, every cheat is refused.
Routes allRoutes(bool cheatsAllowed = false);

}  // namespace sandbox
