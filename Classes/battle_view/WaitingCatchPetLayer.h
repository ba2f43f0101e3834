#pragma once

#include "engine/ui/TouchGroup.h"

/// The search through the grass before a catch battle, which swallows every touch. The scene owns it, and it removes itself.
class WaitingCatchPetLayer : public engine::TouchGroup {
public:
  /// The rarer the pet, the more `loops`; eight at most are played.
  static void show(int loops);
  explicit WaitingCatchPetLayer(int loops);

  bool ccTouchBegan(const engine::Touch&) override { return true; }

private:
  int m_loopsLeft;
};
