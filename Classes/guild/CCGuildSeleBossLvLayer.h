#pragma once

#include "engine/ui/TouchGroup.h"
#include "ui/Window.h"

namespace engine {
class ScrollView;
}

/// The chairman's choice of the level of the guild's next boss, from 1 to the guild's level. The guild boss window owns it; it
/// closes itself on confirming.
class CCGuildSeleBossLvLayer : public engine::TouchGroup {
public:
  static constexpr int kZOrder = 100;
  static CCGuildSeleBossLvLayer* create() { return engine::create<CCGuildSeleBossLvLayer>(); }
  ~CCGuildSeleBossLvLayer() override = default;
  bool init() override;

  void OnSeleLv(engine::Widget* row);
  void OnButtonOK();
  int selectedLevel() const { return m_selectedLevel; }

private:
  int m_selectedLevel = 0;
  engine::ScrollView* m_levels = nullptr;
  LifetimeLog m_lifetime{"CCGuildSeleBossLvLayer"};
};
