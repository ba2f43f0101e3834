#include "net/msg/game_cmd.pb.h"
#include "shell/FeatureEdges.h"
#include "stages/CCFBLayer.h"
#include "stages/tower/CCTowerLayer.h"

void addStageReplies(HubRoutes& routes);
void addSweepReplies(HubRoutes& routes);
void addDungeonReplies(HubRoutes& routes);
void addTowerReplies(HubRoutes& routes);
void addStagesScreens(ScreenRegistry& registry);
void addTowerScreens(ScreenRegistry& registry);

void addStagesFeature(FeatureEdges& edges) {
  edges.door(Feature::Stages, "the stages", [](int stage) { OpenFB(stage, 0); });
  edges.door(Feature::Tower, "the tower", [](int) { enterTower(); });
  edges.door(Feature::DailyDungeons, "the daily dungeons", askFor<game_cmd::CRaiderTollgate>);
  edges.door(Feature::Gyms, "the gyms", askFor<game_cmd::CDoKawnTollgate>);
  edges.replies(addStageReplies);
  edges.replies(addSweepReplies);
  edges.replies(addDungeonReplies);
  edges.replies(addTowerReplies);
  edges.screens("stages", addStagesScreens);
  edges.screens("tower", addTowerScreens);
}
