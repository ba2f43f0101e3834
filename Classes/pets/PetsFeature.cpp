/*
 * Registers the pet feature's doors and screen groups with the feature edges. Each door pairs a
 * test for whether its target is showing with a function that opens it; the two tab doors share
 * `openPetGrowthTab`, which opens the hub before it switches tabs.
 */
#include "common/PetDetailLayer.h"
#include "pets/PetStrenthPulic.h"
#include "shell/FeatureEdges.h"
#include "shell/ScreenRegistry.h"

void addPetHubScreens(ScreenRegistry& registry);
void addPetCareScreens(ScreenRegistry& registry);
void addPetDetailScreens(ScreenRegistry& registry);
void addPetRaiseScreens(ScreenRegistry& registry);

namespace {

/// An open hub keeps its tab; a pet id chooses that pet in it.
void openPetGrowth(int petId) {
  if (petId == 0)
    PetStrenthPulic::createAndAddToCurrentScene();
  else
    PetStrenthPulic::createAndAddToCurrentScene(petId);
}

void openPetGrowthTab(int tab) {
  PetStrenthPulic* hub = PetStrenthPulic::createAndAddToCurrentScene();
  // The range check comes before the cast; a tab outside 0 to `kSubViewCount` - 1 still opens the
  // hub but leaves its tab alone.
  if (hub && tab >= 0 && tab < kSubViewCount) hub->gotoSubView(static_cast<SubViewType>(tab));
}

// An open hub isn't enough here: it must also be on the devour tab.
bool devouringShows() {
  return isShowing([](const engine::Node& node) {
    const auto* hub = dynamic_cast<const PetStrenthPulic*>(&node);
    return hub && hub->getCurrentSubView() == SUBVIEW_TUNSHI;
  });
}

}  // namespace

void addPetsFeature(FeatureEdges& edges) {
  edges.door(Feature::PetGrowth, "pet growth", isShowing<PetStrenthPulic>, openPetGrowth);
  edges.readyAhead(Feature::PetGrowth, {PetStrenthPulic::readyAhead});
  edges.door(Feature::PetGrowthTab, "a tab of pet growth", isShowing<PetStrenthPulic>, openPetGrowthTab);
  edges.door(Feature::Devouring, "the devour tab", devouringShows, [](int) { openPetGrowthTab(SUBVIEW_TUNSHI); });
  edges.door(Feature::PetDetails, "the pet details", isShowing<PetDetailLayer>, openPetDetails);
  edges.screens("pet hub", addPetHubScreens);
  edges.screens("pet care", addPetCareScreens);
  edges.screens("pet detail", addPetDetailScreens);
  edges.screens("pet raising", addPetRaiseScreens);
}
