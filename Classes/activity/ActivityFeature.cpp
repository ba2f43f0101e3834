/*
 * Hands the activity screens' registering function to the feature edges.
 */
#include "shell/FeatureEdges.h"

void addActivityScreens(ScreenRegistry& registry);

void addActivityFeature(FeatureEdges& edges) { edges.screens("activity", addActivityScreens); }
