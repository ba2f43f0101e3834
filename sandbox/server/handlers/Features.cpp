/*
 * Expands the feature list into one registration call apiece and returns the filled route table.
 */
#include "sandbox/server/handlers/Features.h"

namespace sandbox {

Routes allRoutes(bool cheatsAllowed) {
  Routes routes(cheatsAllowed);
#define SANDBOX_FEATURE(name) add##name##Routes(routes);
#include "sandbox/server/handlers/Features.inc"
#undef SANDBOX_FEATURE
  return routes;
}

}  // namespace sandbox
