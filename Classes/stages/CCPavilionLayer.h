#pragma once

#include <string>

#include "ui/Window.h"

/// The day's gym (pavilion): its building, its story and its drops. The scene owns it; closing it leads back to the adventure
/// menu.
class CCPavilionLayer : public engine::TouchGroup {
public:
  static CCPavilionLayer* create() { return engine::create<CCPavilionLayer>(); }
  bool init() override;

  void OnBuyTimesSucc();

private:
  static std::string GetBuildingName();
  /// Follows the server's clock, whichever gym is open.
  static std::string GetWeekName();

  void OnButtonGoIn();
  void OnButtonClose();

  LifetimeLog m_log{"CCPavilionLayer"};
};
