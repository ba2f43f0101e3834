#pragma once

#include "shell/QorLayer.h"
#include "ui/Window.h"

/// Says that something needs more diamonds or a higher VIP level, and offers the top-up page. The scene owns it, and it closes
/// itself.
class VIPAndDiamondAlert : public QorLayer {
public:
  /// Opens a new alert: about the VIP level, or else about diamonds.
  static void show(bool vipShortage);

  static VIPAndDiamondAlert* create() { return engine::create<VIPAndDiamondAlert>(); }
  bool init() override;

  void showWithEff(bool vipShortage);
  void close();

private:
  using QorLayer::show;
  void gotoAddDiamond();

  LifetimeLog m_log{"VIPAndDiamondAlert"};
  engine::Widget* m_box = nullptr;
  engine::Widget* m_background = nullptr;
};
