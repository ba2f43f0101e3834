#pragma once

#include "engine/ui/TouchGroup.h"
#include "ui/Window.h"

/// The pop-up of one goods of the open shop: what it is, its count and price, and the buy button. The shop window owns it;
/// it goes with the next touch that ends.
class CCShopCellLayer : public engine::TouchGroup {
public:
  static CCShopCellLayer* create() { return engine::create<CCShopCellLayer>(); }
  ~CCShopCellLayer() override;
  bool init() override;

  bool ccTouchBegan(const engine::Touch& touch) override;
  void ccTouchMoved(const engine::Touch& touch) override;
  void ccTouchEnded(const engine::Touch& touch) override;

private:
  void OnBuy();

  LifetimeLog m_lifetime{"CCShopCellLayer"};
};
