#pragma once

#include "data/GlobalUserInfo.h"
#include "engine/ui/Widget.h"

/// The buttons that the tutorial points at answer the touch's beginning while it runs, and its end afterwards.
inline bool isTheirMoment(engine::TouchEvent event) {
  const bool inTutorial = profile().Enum_NewbieGuideIndex != kGuideFinished;
  return event == (inTutorial ? engine::TouchEvent::Began : engine::TouchEvent::Ended);
}
