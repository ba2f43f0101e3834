#pragma once

#include "engine/ui/ImageView.h"

class CCGamePKLayer;

/// The battle's layout: the background, the counters, the switches and the row of fighter cards. The battle screen owns it.
class BattleHud {
public:
  explicit BattleHud(CCGamePKLayer& battle);

  /// The root of "BattleUI_1.json".
  engine::Widget* root() const { return m_root; }
  engine::ImageView* background() const { return m_background; }
  /// The drop counter grows by `count`.
  void OnRewardIncrease(int count);

private:
  CCGamePKLayer& m_battle;
  engine::Widget* m_root;
  engine::ImageView* m_background;
};
