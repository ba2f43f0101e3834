#include "net/msg/game_cmd.pb.h"
#include "shell/FeatureEdges.h"

void addArenaReplies(HubRoutes& routes);
void addArenaScreens(ScreenRegistry& registry);

void addPvpFeature(FeatureEdges& edges) {
  edges.door(Feature::Arena, "the arena", askFor<game_cmd::CPVPInfo>);
  edges.replies(addArenaReplies);
  edges.screens("arena", addArenaScreens);
}
