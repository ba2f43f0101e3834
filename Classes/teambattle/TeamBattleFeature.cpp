#include "activity/LuaLayer.h"
#include "shell/FeatureEdges.h"
#include "shell/ScreenRegistry.h"
#include "teambattle/CCTeamBattleLayer.h"

void addTeamBattleReplies(HubRoutes& routes);
void addTeamBattleScreens(ScreenRegistry& registry);

/// The team battles open through a script's function, which the script host calls.
void addTeamBattleFeature(FeatureEdges& edges) {
  edges.door(Feature::TeamBattles, "team battles", isShowing<CCTeamBattleLayer>, [](int) {
    CCTeamBattleLayer::readAhead();
    LuaLayer::getInstence()->OpenTB();
  });
  edges.replies(addTeamBattleReplies);
  edges.screens("team battle", addTeamBattleScreens);
}
