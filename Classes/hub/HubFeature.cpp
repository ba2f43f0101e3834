#include "hub/CCChampionRoadLayer.h"
#include "hub/CCCollectionLayer.h"
#include "hub/CCCollectionPvpLayer.h"
#include "hub/MainLayer.h"
#include "hub/MidasLayer.h"
#include "hub/RollBackgroundLayer.h"
#include "shell/FeatureEdges.h"
#include "shell/ScreenRegistry.h"

void addHubReplies(HubRoutes& routes);
void addHubScreens(ScreenRegistry& registry);
void addKitScreens(ScreenRegistry& registry);

namespace {

bool townShows() { return mainLayer() && mainLayer()->isVisible(); }

}  // namespace

/// The town, its menus of battles and the gold exchange. The kit's pop-ups have their rows here too: the kit knows no
/// feature, and the ways to its pop-ups run through the features.
void addHubFeature(FeatureEdges& edges) {
  edges.door(Feature::Town, "the town", townShows, [](int) { restoreMainLayer(); });
  edges.door(Feature::AdventureMenu, "the adventure menu", isShowing<CCCollectionLayer>, [](int) { CCCollectionLayer::show(); });
  edges.door(Feature::PvpMenu, "the battle menu", isShowing<CCCollectionPvpLayer>, [](int) { CCCollectionPvpLayer::show(); });
  edges.door(Feature::ChampionRoad, "the champion road", isShowing<CCChampionRoadLayer>,
             [](int) { CCChampionRoadLayer::show(); });
  edges.door(Feature::GoldExchange, "the gold exchange", isShowing<MidasLayer>,
             [](int) { MidasLayer::createAndAddToCurrentScene()->show(); });
  edges.replies(addHubReplies);
  edges.screens("kit", addKitScreens);
  edges.screens("hub", addHubScreens);
}
