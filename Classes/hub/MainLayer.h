#pragma once

#include "shell/Hub.h"

// The hub's own hold on the town. What the features may do with it is in shell/Hub.h.

class RollBackgroundLayer;

/// The town, hidden or not. Null while it is absent.
RollBackgroundLayer* mainLayer();

/// Builds the town if it is absent, with its touches on or off. A hidden one stays hidden.
void OpenMainLayer(bool enabled);
