#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"

/// Makes the back key the way out: the channel's own exit dialog if it has one, and otherwise a second press soon after the
/// first. The login scene and the town each own one.
class BackKeyLayer : public engine::Layer {
public:
  static constexpr int kZOrder = 9999999;

  static BackKeyLayer* create() { return engine::create<BackKeyLayer>(); }

  void onEnter() override;
  void keyBackClicked() override;
  void keyMenuClicked() override;

private:
  void showToast();

  std::int64_t m_lastToastTime = 0;
};
