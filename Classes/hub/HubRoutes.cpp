/*
 * Maps each command to one handler and passes the hub scene's incoming replies through that table.
 */
#include "hub/HubRoutes.h"

#include "hub/MainUIScene.h"
#include "shell/FeatureEdges.h"

using namespace game_cmd;

void HubRoutes::on(GameCmd reply, Handler handler, Afterwards afterwards) {
  m_routes.insert_or_assign(reply, Route{std::move(handler), afterwards});
}

bool HubRoutes::route(GameCmd reply, const char* data, int len) const {
  const auto found = m_routes.find(reply);
  if (found == m_routes.end()) return false;
  found->second.handler(data, len);
  return true;
}

bool HubRoutes::refreshesAfter(GameCmd reply) const {
  const auto found = m_routes.find(reply);
  return found != m_routes.end() && found->second.afterwards == kRefresh;
}

const HubRoutes& hubRoutes() {
  static const HubRoutes routes = collectEdges<HubRoutes>();
  return routes;
}

void MainUIScene::dealMsg(GameCmd cmd, const char* data, int len) {
  const HubRoutes& routes = hubRoutes();
  // The handler runs first, inside the condition, so the refresh sees its changes. A command
  // without a row refreshes too; one with a row does so only if it was entered with `kRefresh`.
  if (!routes.route(cmd, data, len) || routes.refreshesAfter(cmd)) updateTop();
}
