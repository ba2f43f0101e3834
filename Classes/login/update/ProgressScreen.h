#pragma once

#include "engine/ui/TouchGroup.h"

/// What the two download screens share: a bar and a line of text over the whole scene, which owns them.
class ProgressScreen : public engine::TouchGroup {
public:
  /// Also the z-order.
  static constexpr int kTag = 999999;

  bool init() override;

protected:
  void showProgress(int percent, std::string text);
  void showProgress(int percent) { showProgress(percent, std::to_string(percent) + '%'); }
  void showText(std::string text);
};
