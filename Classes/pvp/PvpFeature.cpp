/*
 * Connects the arena to the shell: its door, with the showing test and opening request, its reply
 * routes and its screens.
 */
#include "net/msg/game_cmd.pb.h"
#include "pvp/CCPvPLayer.h"
#include "shell/FeatureEdges.h"
#include "shell/ScreenRegistry.h"

void addArenaReplies(HubRoutes& routes);
void addArenaScreens(ScreenRegistry& registry);

void addPvpFeature(FeatureEdges& edges) {
  edges.door(Feature::Arena, "the arena", isShowing<CCPvPLayer>, askFor<game_cmd::CPVPInfo>);
  edges.replies(addArenaReplies);
  edges.screens("arena", addArenaScreens);
}
