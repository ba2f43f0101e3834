#pragma once

#include "ui/Window.h"

namespace engine {
class ScrollView;
}

/// The player's favourite stages, which the device keeps for each player, and the window that lists them, newest first.
/// The scene owns the window, and it closes itself.
class CCCollectLayer : public engine::TouchGroup {
public:
  static constexpr int kMostFavourites = 20;

  /// Tells the player when the list is full.
  static void AddCollect(int stage);
  /// The stage's slot from 1, or 0 when it is no favourite.
  static int isHaveCollect(int stage);
  static void RemoveCollect(int stage);

  static void Show();
  static CCCollectLayer* create() { return engine::create<CCCollectLayer>(); }
  bool init() override;

  /// Shows the tickets anew, and the attempts of the stage that was last swept.
  void OnUpdateUI();
  void OnRemoveCell(int index);

  /// The sweep last asked for, which a purchase of tickets carries on with.
  struct PendingSweep {
    int count = 0;
    int stage = 0;
    int cell = -1;
  };
  PendingSweep& pendingSweep() { return m_pendingSweep; }

private:
  void OnUpdateScrollView();
  void updateScrollCell(float);
  void resizeList(int cellCount);
  engine::Vec2 placeOf(int index) const;
  void SetButton(bool normal);
  void OnButtonExit() { removeFromParent(); }
  void OnButtonClose() { SetButton(true); }
  void OnButtonRemove() { SetButton(false); }

  LifetimeLog m_log{"CCCollectLayer"};
  PendingSweep m_pendingSweep;
  engine::Widget* m_body = nullptr;
  engine::ScrollView* m_list = nullptr;
  int m_cellCount = 0;
  int m_nextSlot = 0;
  bool m_filling = true;
};
