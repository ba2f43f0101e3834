#pragma once

#include "engine/scene/Layer.h"
#include "ui/Window.h"

/// The way back to the title. It stands in for a moment, so that the old scene's windows have gone before the stores that they
/// read are emptied. The director owns it.
class TempScene : public engine::Scene {
public:
  static TempScene* create() { return engine::create<TempScene>(); }

  bool init() override;
  void onEnter() override;

private:
  void animationCallback(const std::string& movement);

  LifetimeLog m_lifetime{"TempScene"};
  bool m_isLeaving = false;
};
