#pragma once

#include "battle_view/StoryOverlay.h"

/// The story of a stage that the player has never cleared: groups of lines, each at its moment of its wave. The battle screen
/// owns it until the last line.
class CCStoryLayer : public StoryOverlay {
public:
  /// For the current stage.
  static CCStoryLayer* create() { return engine::create<CCStoryLayer>(); }
  CCStoryLayer();

  bool isShow() const override { return isVisible(); }
  bool isDue(int wave, int frame, int milliseconds) const override;
  void ShowTime(bool show) override;

private:
  void Next() override;
};
