// The activity hall's list: what the sandbox's calendar runs now or soon, by the sandbox's clock.

#include "net/msg/active.pb.h"
#include "sandbox/server/game/ActivityPlan.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

pro_active::SGetCurActive currentActivities(Turn& turn, const pro_active::CGetCurActive&) {
  pro_active::SGetCurActive reply;
  for (const PlannedActivity& planned : activitiesAround(turn.now)) {
    pro_active::ActiveData& active = *reply.add_active_data();
    active.set_active_id(planned.id);
    active.set_active_type(planned.type);
    active.set_begin_time(static_cast<std::int32_t>(planned.begin));
    active.set_end_time(static_cast<std::int32_t>(planned.end));
  }
  return reply;
}

}  // namespace

void addActivityRoutes(Routes& routes) { routes.on(game_cmd::CGetCurActive, currentActivities); }

}  // namespace sandbox
