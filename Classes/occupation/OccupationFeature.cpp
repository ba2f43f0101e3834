/*
 * Hooks the occupation into the shell: its door only asks the server for the lands, and the
 * handler of the reply puts up the screen.
 */
#include "net/msg/game_cmd.pb.h"
#include "net/msg/rascal.pb.h"
#include "occupation/CCOccupationLayer.h"
#include "shell/FeatureEdges.h"
#include "shell/ScreenRegistry.h"

void addOccupationReplies(HubRoutes& routes);
void addOccupationScreens(ScreenRegistry& registry);

namespace {

void askForLand(int) {
  pro_rascal::CGetRescal request;
  // Zero is none of the overview's areas, which count from 1.
  request.set_area(0);
  GAME_SEND(game_cmd::CGetRescal, &request, true);
}

}  // namespace

void addOccupationFeature(FeatureEdges& edges) {
  edges.door(Feature::Occupation, "the occupation", isShowing<CCOccupationLayer>, askForLand);
  edges.replies(addOccupationReplies);
  edges.screens("occupation", addOccupationScreens);
}
