#include "hub/HubRoutes.h"

#include "hub/Doors.h"
#include "hub/MainUIScene.h"

using namespace game_cmd;

void HubRoutes::on(GameCmd reply, Handler handler, Afterwards afterwards) {
  m_routes.insert_or_assign(reply, Route{std::move(handler), afterwards});
}

void HubRoutes::closedDoor(GameCmd reply, Feature feature, Afterwards afterwards) {
  on(
      reply, [feature](const char*, int) { showClosedDoor(feature); }, afterwards);
}

void HubRoutes::unbuilt(GameCmd reply, Feature feature, Afterwards afterwards) {
  on(
      reply, [feature](const char*, int) { noteUnbuilt(feature); }, afterwards);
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

void addClosedDoorReplies(HubRoutes& routes) {
  using enum HubRoutes::Afterwards;
  routes.unbuilt(SPetTransform, Feature::MegaEvolution, kRefresh);
  routes.unbuilt(SAcceptMission, Feature::MegaEvolution);
  routes.closedDoor(SGetCurMission, Feature::MegaEvolution);
  routes.unbuilt(SNextMission, Feature::MegaEvolution);
  routes.unbuilt(SGiveMission, Feature::MegaEvolution);
  routes.unbuilt(SFinshMission, Feature::MegaEvolution);

  routes.unbuilt(SGetTeamFight, Feature::TeamBattles);
  routes.unbuilt(SGetReplayerList, Feature::TeamBattles);
  routes.unbuilt(SMove, Feature::TeamBattles);
  routes.unbuilt(SResetCD, Feature::TeamBattles, kRefresh);
  routes.unbuilt(SUpdateArea, Feature::TeamBattles);
  routes.unbuilt(SMoveArea, Feature::TeamBattles);
  routes.unbuilt(STeamFightInfo, Feature::TeamBattles);
  routes.unbuilt(SKillBroadCast, Feature::TeamBattles);
  routes.unbuilt(SKillTop, Feature::TeamBattles);
  routes.closedDoor(SGetZorvathGifeData, Feature::LegendaryEvent);
}

const HubRoutes& hubRoutes() {
  static const HubRoutes routes = [] {
    HubRoutes all;
    addClosedDoorReplies(all);  // First, so that a feature's own rows replace them.
    addHubReplies(all);
    addStageReplies(all);
    addSweepReplies(all);
    addDungeonReplies(all);
    addTowerReplies(all);
    addBattleReplies(all);
    addBagReplies(all);
    addCollectionReplies(all);
    addShopReplies(all);
    addVipReplies(all);
    addArenaReplies(all);
    addChatReplies(all);
    addMailReplies(all);
    addGuildReplies(all);
    addOccupationReplies(all);
    return all;
  }();
  return routes;
}

void MainUIScene::dealMsg(GameCmd cmd, const char* data, int len) {
  const HubRoutes& routes = hubRoutes();
  if (!routes.route(cmd, data, len) || routes.refreshesAfter(cmd)) updateTop();
}
