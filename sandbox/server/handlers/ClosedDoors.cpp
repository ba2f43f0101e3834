// The requests that open features which the sandbox lacks. The client waits for each, so each gets its reply, empty.

#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

template <game_cmd::GameCmd kReply>
void emptyReply(Turn& turn) {
  turn.sent.emplace_back().set_command(kReply);
}

}  // namespace

void addClosedDoorRoutes(Routes& routes) {
  using namespace game_cmd;
  routes.on(CGetZorvathGifeData, emptyReply<SGetZorvathGifeData>);
}

}  // namespace sandbox
