/*
 * Ties the profile and trainer practice to their features: each door pairs a test for whether its
 * window is showing with a function that opens it.
 */
#include "profile/RoleInfoLayer.h"
#include "profile/RoleXxLayer.h"
#include "shell/FeatureEdges.h"
#include "shell/ScreenRegistry.h"

void addProfileScreens(ScreenRegistry& registry);

void addProfileFeature(FeatureEdges& edges) {
  edges.door(Feature::Profile, "the profile", isShowing<RoleInfoLayer>,
             [](int) { RoleInfoLayer::createAndAddToCurrentScene()->show(); });
  edges.door(Feature::TrainerPractice, "trainer practice", isShowing<RoleXxLayer>, [](int) { RoleXxLayer::show(); });
  edges.screens("profile", addProfileScreens);
}
