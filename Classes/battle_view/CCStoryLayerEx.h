#pragma once

#include "battle_view/StoryOverlay.h"

/// The story of the opening battle, which teaches the super skills, and of the tower's introduction. The battle screen owns it.
/// The opening story goes on over the town in a second one, which the scene owns and which ends by asking for the first pet.
class CCStoryLayerEx : public StoryOverlay {
public:
  static CCStoryLayerEx* create(bool tower) { return engine::create<CCStoryLayerEx>(tower); }
  explicit CCStoryLayerEx(bool tower);

  bool isShow() const override { return m_holding; }
  bool isDue(int wave, int frame, int milliseconds) const override;
  void ShowTime(bool show) override;

private:
  void Next() override;
  int groupOf(const StoryInfo& story) const { return m_isTower ? story.apear_time : story.guide_order; }
  void endGroup();
  void endOpeningStory();
  void letBattleRun();
  /// The player has touched the card that the finger points at.
  void OnClick();
  void fadeToBlack();
  void OnFadeInOver();
  /// Makes this the second overlay, which starts on black.
  void SetInfo();
  void OnFadeOutOver();

  bool m_isTower;
  bool m_isOverTown = false;
  std::size_t m_stepCount = 0;  ///< Groups finished.
  bool m_holding = false;
  bool m_touchAdvance = true;
};
