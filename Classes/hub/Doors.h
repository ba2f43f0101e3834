#pragma once

#include <span>

#include "shell/FeatureEdges.h"

/// The doors that the folders of the feature table declare, in the order of the enumeration: one for each `Feature`.
std::span<const Door> doors();
