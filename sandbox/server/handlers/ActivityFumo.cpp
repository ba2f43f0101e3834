// The enchant payback: the player's enchants during the running enchant-payback activity, which the forge counts.

#include "net/msg/active.pb.h"
#include "sandbox/server/game/EnchantPayback.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

pro_active::SGetEnhanceActiveNum enchantCount(Turn& turn) {
  pro_active::SGetEnhanceActiveNum reply;
  const int activityId = runningEnchantPayback(turn.now);
  reply.set_unique_id(activityId);
  reply.set_enhance_num(activityId && turn.player.enchant_activity() == activityId ? turn.player.enchants() : 0);
  return reply;
}

}  // namespace

void addEnchantPaybackRoutes(Routes& routes) { routes.on(game_cmd::CGetEnhanceActiveNum, enchantCount); }

}  // namespace sandbox
