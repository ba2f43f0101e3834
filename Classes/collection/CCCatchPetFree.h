#pragma once

#include "engine/ui/TouchGroup.h"

/// Asks whether to release the pet of the contest's selected slot. The contest screen owns it; it closes itself.
class CCCatchPetFree : public engine::TouchGroup {
public:
  static CCCatchPetFree* create() { return engine::create<CCCatchPetFree>(); }
  bool init() override;

private:
  void OnButtonFree();
  void OnButtonExit() { removeFromParent(); }

  int m_slot = -1;
};
