#pragma once

#include <algorithm>
#include <initializer_list>

#include "data/GlobalUserInfo.h"

/// The touch that the overlay lets through goes on to the control beneath, which must not act a second time.
inline bool isGuideAt(std::initializer_list<Enum_NewbieGuide> steps) {
  return std::ranges::count(steps, profile().Enum_NewbieGuideIndex) > 0;
}

/// Opens the stage hub for the tutorial's finger, which then points at the first or the second stage.
void openStagesInGuide();
