#pragma once

#include "ui/Window.h"

class CCFBLayer;

/// The pop-up for the current stage: its enemies and drops, and the buttons that enter or sweep it.
/// The stage hub owns it and closes it.
class CCFBMessageLayer : public engine::TouchGroup {
public:
  /// `mode` is the `MapMode` of the map that gets its touches back afterwards.
  static CCFBMessageLayer* create(CCFBLayer& hub, int mode) { return engine::create<CCFBMessageLayer>(hub, mode); }
  CCFBMessageLayer(CCFBLayer& hub, int mode);
  bool init() override;
  void onEnter() override;
  /// Readies what the detail shows first, while the map that opens it stands: its layout read, its texts' glyphs noted and
  /// its pictures uploaded.
  static void readyAhead();

  /// Shows anew what a sweep or a purchase changes.
  void OnUpDateFBMessage();
  int pendingSweeps() const { return m_pendingSweeps; }

private:
  void bindButtons();
  void showEnemies();
  void showDrops();
  void showMedal();
  void showAttempts();
  void showFavourite();

  void OnButtonGoIn();
  void OnButtonSweep() { sweep(1); }
  void OnButtonSweepEx();
  void sweep(int count);
  void OnButtonBuy();
  void OnAddCollect();
  void OnButtonTeam();
  void OnButtonExit();

  CCFBLayer& m_hub;
  int m_stage;
  bool m_elite;
  int m_openerMode;
  int m_pendingSweeps = 0;
  engine::Widget* m_body = nullptr;
};
