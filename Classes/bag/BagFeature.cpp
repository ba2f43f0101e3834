/*
 * Registers the bag's screens with the shell: each door pairs a feature with a test of whether it
 * shows and a function that opens it, and the functions that add replies and screens are handed
 * over beside them. An opener takes one number, whose meaning depends on the feature.
 */
#include "bag/BagLayer.h"
#include "bag/EquipStrengthLayer.h"
#include "bag/SellLayer.h"
#include "bag/TeamLayer.h"
#include "shell/FeatureEdges.h"
#include "shell/ScreenRegistry.h"

void addBagReplies(HubRoutes& routes);
void addForgeScreens(ScreenRegistry& registry);
void addRefineScreens(ScreenRegistry& registry);
void addBagScreens(ScreenRegistry& registry);
void addTeamScreens(ScreenRegistry& registry);

namespace {

/// An open forge keeps its tab; a piece's id chooses that piece in it.
void openForge(int equipId) {
  EquipStrengthLayer* forge = EquipStrengthLayer::createAndAddToCurrentScene();
  // An id of 0 stands for no piece and leaves the forge's selection alone.
  if (forge && equipId != 0) forge->reloadAndSelect(equipId);
}

void openEnchanting(int) {
  if (EquipStrengthLayer* forge = EquipStrengthLayer::createAndAddToCurrentScene()) forge->gotoFumo();
}

// A forge on another tab does not count as showing this feature, so both the window and its tab
// are tested.
bool enchantingShows() {
  return isShowing([](const engine::Node& node) {
    const auto* forge = dynamic_cast<const EquipStrengthLayer*>(&node);
    return forge && forge->currentTab() == EquipStrengthLayer::kFumo;
  });
}

}  // namespace

void addBagFeature(FeatureEdges& edges) {
  edges.door(Feature::PetSale, "selling pets", isShowing<SellLayer>,
             [](int) { SellLayer::createAndAddToCurrentScene()->show(BAG_PET); });
  edges.door(Feature::Forge, "the forge", isShowing<EquipStrengthLayer>, openForge);
  edges.door(Feature::Enchanting, "the forge's enchant tab", enchantingShows, openEnchanting);
  edges.door(Feature::Bag, "the bag", isShowing<BagLayer>,
             [](int tab) { BagLayer::createAndAddToCurrentScene(static_cast<BagState>(tab)); });
  edges.door(Feature::Team, "the team", isShowing<TeamLayer>, [](int) { TeamLayer::createAndAddToCurrentScene(); });
  edges.replies(addBagReplies);
  edges.screens("forge", addForgeScreens);
  edges.screens("refine", addRefineScreens);
  edges.screens("bag", addBagScreens);
  edges.screens("team", addTeamScreens);
}
