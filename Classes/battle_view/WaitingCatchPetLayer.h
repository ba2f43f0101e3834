#pragma once

#include <functional>

#include "engine/ui/TouchGroup.h"

/// The search through the grass before a catch battle, which swallows every touch. The scene owns it, and it removes itself.
class WaitingCatchPetLayer : public engine::TouchGroup {
public:
  /// The rarer the pet, the more `loops`; eight at most are played. `searched` runs after the last, unless it was made of a
  /// callback whose target has gone meanwhile.
  static void show(int loops, std::function<void()> searched = {});
  WaitingCatchPetLayer(int loops, std::function<void()> searched);

  bool ccTouchBegan(const engine::Touch&) override { return true; }

private:
  int m_loopsLeft;
  std::function<void()> m_searched;
};
