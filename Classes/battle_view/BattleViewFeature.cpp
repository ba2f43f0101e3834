#include "shell/FeatureEdges.h"

void addBattleReplies(HubRoutes& routes);
void addBattleScreens(ScreenRegistry& registry);

/// A battle is entered through its kinds (battle_view/BattleKinds.h), not through a door.
void addBattleViewFeature(FeatureEdges& edges) {
  edges.replies(addBattleReplies);
  edges.screens("battle", addBattleScreens);
}
