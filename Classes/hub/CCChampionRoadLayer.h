#pragma once

#include "hub/HubMenu.h"

/// The champion road's menu: trainer practice, trials and medals. It also starts the practice tutorial. The scene owns it.
class CCChampionRoadLayer : public HubMenu {
public:
  static CCChampionRoadLayer* create() { return engine::create<CCChampionRoadLayer>(); }
  /// Adds a new menu to the running scene.
  static void show();
  bool init() override;

private:
  void OnButtonXiuXing(engine::Widget*, engine::TouchEvent event);  ///< Practice.
  void OnButtonLiLian();                                            ///< The trials.
  void OnButtonTaoZhuang();                                         ///< The medals.
  void leaveForPractice();
};
