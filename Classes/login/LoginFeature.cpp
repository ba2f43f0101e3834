/*
 * Hands the login screens to the feature edges under the name "login".
 */
#include "shell/FeatureEdges.h"

void addLoginScreens(ScreenRegistry& registry);

void addLoginFeature(FeatureEdges& edges) { edges.screens("login", addLoginScreens); }
