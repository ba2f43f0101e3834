#pragma once

#include "ui/Window.h"

/// The background of a full-screen window, with the player's gold, diamonds and energy along its top, always up to date.
/// The window owns it: `addChild(MainBgLayer::create(), -1)`.
class MainBgLayer : public engine::TouchGroup {
public:
  static MainBgLayer* create() { return engine::create<MainBgLayer>(); }
  /// For the full-screen windows to come, which show it: notes its glyphs and has its pictures uploaded ahead.
  static void readyAhead();
  bool init() override;
  void onEnter() override;

  void updateUI();

private:
  void showAmounts(int gold, int diamonds, int energy);

  LifetimeLog m_log{"MainBgLayer"};
  engine::Widget* m_plate = nullptr;
};
