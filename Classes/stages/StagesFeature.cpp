/*
 * Connects the stages, the tower, the daily dungeons and the gyms to the rest of the game through
 * doors, reply handlers and screens. The doors of the stages and the tower open them directly.
 * Those of the daily dungeons and the gyms ask the server, and the screen comes with its reply.
 */
#include "net/msg/game_cmd.pb.h"
#include "shell/FeatureEdges.h"
#include "shell/ScreenRegistry.h"
#include "stages/CCDayFBLayer.h"
#include "stages/CCFBLayer.h"
#include "stages/CCPavilionLayer.h"
#include "stages/tower/CCTowerLayer.h"

// Declared here by hand and defined in other source files, so a parameter list changed on one side
// only shows up at link time.
void addStageReplies(HubRoutes& routes);
void addSweepReplies(HubRoutes& routes);
void addDungeonReplies(HubRoutes& routes);
void addTowerReplies(HubRoutes& routes);
void addStagesScreens(ScreenRegistry& registry);
void addTowerScreens(ScreenRegistry& registry);

void addStagesFeature(FeatureEdges& edges) {
  edges.door(Feature::Stages, "the stages", isShowing<CCFBLayer>, [](int stage) { OpenFB(stage, 0); });
  edges.door(Feature::Tower, "the tower", isShowing<CCTowerLayer>, [](int) { enterTower(); });
  edges.readyAhead(Feature::Tower, {readyTowerLayoutsAhead, readyTowerClimbAhead, readyTowerIntroductionAhead});
  edges.door(Feature::DailyDungeons, "the daily dungeons", isShowing<CCDayFBLayer>, askFor<game_cmd::CRaiderTollgate>);
  edges.door(Feature::Gyms, "the gyms", isShowing<CCPavilionLayer>, askFor<game_cmd::CDoKawnTollgate>);
  edges.replies(addStageReplies);
  edges.replies(addSweepReplies);
  edges.replies(addDungeonReplies);
  edges.replies(addTowerReplies);
  edges.screens("stages", addStagesScreens);
  edges.screens("tower", addTowerScreens);
}
