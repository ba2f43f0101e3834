#pragma once

#include "engine/ui/TouchGroup.h"

/// The channel's and the maker's pictures before the intro video. It swallows every touch. The running scene owns it, and it
/// removes itself.
class CCSplashScreenLayer : public engine::TouchGroup {
public:
  static void show();

  bool init() override;
  bool ccTouchBegan(const engine::Touch&) override { return true; }

private:
  void SetSplashScreen(std::string_view path);
  void TimeOver();

  int m_pictureCount = 1;
  int m_pictureNumber = 1;
};
