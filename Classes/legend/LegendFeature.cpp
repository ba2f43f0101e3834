#include "data/Language.h"
#include "legend/CCKelvadraLayer.h"
#include "legend/CCKelvadraPKLayer.h"
#include "net/msg/game_cmd.pb.h"
#include "shell/FeatureEdges.h"
#include "shell/ScreenRegistry.h"
#include "ui/UIDialogLayer.h"

void addLegendReplies(HubRoutes& routes);
void addLegendScreens(ScreenRegistry& registry);

namespace {

/// The server's calendar decides which week of the event it is: the gift, the fight, or a dialog that it is closed.
bool legendShows() {
  if (isShowing<CCKelvadraLayer>() || isShowing<CCKelvadraPKLayer>()) return true;
  return isShowing([](const engine::Node& node) {
    const auto* dialog = dynamic_cast<const UIDialogLayer*>(&node);
    return dialog && dialog->getMessage() == lang("not_open_8");
  });
}

}  // namespace

void addLegendFeature(FeatureEdges& edges) {
  edges.door(Feature::LegendaryEvent, "the legendary event", legendShows, askFor<game_cmd::CGetZorvathGifeData>);
  edges.replies(addLegendReplies);
  edges.screens("legend", addLegendScreens);
}
