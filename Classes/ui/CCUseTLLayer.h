#pragma once

#include "ui/Window.h"

/// Lets the player drink stamina (tili) potions, up to ten at a time. The scene owns it, and it closes itself.
class CCUseTLLayer : public engine::TouchGroup {
public:
  static void show();
  static CCUseTLLayer* create() { return engine::create<CCUseTLLayer>(); }
  bool init() override;

private:
  void choose(int count);
  void OnButtonL();
  void OnButtonR();
  void OnButtonMax() { choose(m_maximum); }
  void OnButtonUse();
  void OnButtonExit() { removeFromParent(); }

  LifetimeLog m_log{"CCUseTLLayer"};
  engine::Widget* m_body = nullptr;
  int m_count = 0;
  int m_maximum = 0;
};
