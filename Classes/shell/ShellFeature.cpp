#include "shell/FeatureEdges.h"

void addShellScreens(ScreenRegistry& registry);

/// The shell opens no feature and answers no reply of the hub; its scenes and layers are screens all the same.
void addShellFeature(FeatureEdges& edges) { edges.screens("shell", addShellScreens); }
