#include "shell/FeatureEdges.h"

void addEveryFeature(FeatureEdges& edges) {
#define FEATURE(folder) add##folder##Feature(edges);
#include "shell/FeatureList.inc"
#undef FEATURE
}
