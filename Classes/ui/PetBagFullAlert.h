#pragma once

#include "shell/QorLayer.h"
#include "ui/Window.h"

/// Says that the pet bag is full, and offers two ways to make room. The scene owns it, and it closes itself.
class PetBagFullAlert : public QorLayer {
public:
  /// Opens a new alert.
  static void show();

  static PetBagFullAlert* create() { return engine::create<PetBagFullAlert>(); }
  bool init() override;

  void close();

private:
  void gotoSell();
  /// Ronghe, fusion, is the devour tab.
  void gotoRonghe();

  LifetimeLog m_log{"PetBagFullAlert"};
  engine::Widget* m_background = nullptr;
};
