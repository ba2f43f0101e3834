#pragma once

#include <vector>

#include "ui/Window.h"

/// Celebrates a new level: the energy that it brought, and a band each for a new mission and a newly opened function, whose
/// buttons lead there. The scene owns it, and it closes itself.
class CCUpgradeLayer : public engine::TouchGroup {
public:
  /// Does nothing unless the level has risen and the tutorial is over.
  static void show(int oldLevel, int newLevel);
  static CCUpgradeLayer* create(int oldLevel, int newLevel) { return engine::create<CCUpgradeLayer>(oldLevel, newLevel); }
  CCUpgradeLayer(int oldLevel, int newLevel);

private:
  void showNumbers(int oldLevel, int newLevel);
  void playFireworks(engine::Widget* root);
  engine::Widget* createMissionBand();
  engine::Widget* createFunctionBand(std::string description);
  engine::Widget* createBand(std::string_view caption, engine::Vec2 captionPlace, void (CCUpgradeLayer::*go)());
  /// After the last band the buttons come alive.
  void slideOutNextBand();
  void bindButton(engine::Widget* button, void (CCUpgradeLayer::*handler)());

  void OnCloseMe();
  void OnCloseOther();
  void OnGoToMission();
  void OnGoToOpenFunc();

  LifetimeLog m_log{"CCUpgradeLayer"};
  engine::Widget* m_panel = nullptr;
  std::vector<engine::RefPtr<engine::Widget>> m_bands;
  std::size_t m_bandsShown = 0;
  int m_openFunction = 0;
  bool m_buttonsEnabled = false;
};
