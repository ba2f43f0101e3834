#include "profile/RoleInfoLayer.h"
#include "profile/RoleXxLayer.h"
#include "shell/FeatureEdges.h"

void addProfileScreens(ScreenRegistry& registry);

void addProfileFeature(FeatureEdges& edges) {
  edges.door(Feature::Profile, "the profile", [](int) { RoleInfoLayer::createAndAddToCurrentScene()->show(); });
  edges.door(Feature::TrainerPractice, "trainer practice", [](int) { RoleXxLayer::show(); });
  edges.screens("profile", addProfileScreens);
}
