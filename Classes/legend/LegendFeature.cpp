#include "net/msg/game_cmd.pb.h"
#include "shell/FeatureEdges.h"

void addLegendReplies(HubRoutes& routes);
void addLegendScreens(ScreenRegistry& registry);

void addLegendFeature(FeatureEdges& edges) {
  edges.door(Feature::LegendaryEvent, "the legendary event", askFor<game_cmd::CGetZorvathGifeData>);
  edges.replies(addLegendReplies);
  edges.screens("legend", addLegendScreens);
}
