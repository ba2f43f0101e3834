#pragma once

#include <functional>
#include <map>
#include <vector>

#include "data/BagRules.h"
#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

namespace engine {
class AtlasLabel;
class ImageView;
class ScrollView;
}  // namespace engine

/// Turns possessions into currency: free pets into pet coins, item stacks into gold, free equipment into gold and materials.
/// The player picks cells, or lets the auto-select rule pick them, sees the running total and confirms; the server's totals
/// go into the stores and the screen lists what is left. The running scene owns it; it closes itself.
class SellLayer : public QorLayer {
public:
  static constexpr int kTag = 350;

  static SellLayer* create() { return engine::create<SellLayer>(); }
  /// Follow it with `show`.
  static SellLayer* createAndAddToCurrentScene() { return findOrAddWindow<SellLayer>(kTag); }
  bool init() override;

  /// Shows the window and lists the tab from a clean state: nothing selected, totals 0.
  void show(BagState tab);
  /// Called when the back button closes the screen, while `target` lives.
  template <class T>
  void addCloseListener(T* target, void (T::*listener)()) {
    m_closeListener = engine::weakCallback(target, listener);
  }

  virtual void comformCallback(engine::Widget* sender, engine::TouchEvent event);
  virtual void autoSelectCallback(engine::Widget* sender, engine::TouchEvent event);

private:
  void closeCallback();
  void addCell(int index);
  void scrolling(engine::ScrollView* sender, int event);
  void petCellOnTouch(engine::Widget* cell) { toggle(cell); }
  void equipCellOnTouch(engine::Widget* cell) { toggle(cell); }
  void propCellOnTouch(engine::Widget* cell) { toggle(cell); }
  void toggle(engine::Widget* cell);
  void sellAlertCallback() { sendSellMsg(); }
  /// What one record of the tab adds to its total; 0 once it has gone.
  long long priceOf(int id) const;
  bool isAutoSelected(int id) const;
  bool hasSellItem() const;
  /// The ids to sell, in ascending order: those selected that are still there.
  std::vector<int> selectedIds() const;
  bool asksBeforeSelling() const;
  void sendSellMsg();
  void updatePrice();
  void updateBtnState();
  void petSellCallback(const char* data, int len);
  void equipSellCallback(const char* data, int len);
  void propSellCallback(const char* data, int len);

  BagState m_tab = BAG_PET;
  int m_builtCells = 0;
  std::vector<int> m_ids;
  std::map<int, bool> m_selection;
  long long m_goldTotal = 0;
  long long m_petCoinTotal = 0;
  bool m_autoSelect = false;
  std::function<void()> m_closeListener;
  engine::Widget* m_sure = nullptr;
  engine::Widget* m_decompose = nullptr;
  engine::Widget* m_autoButton = nullptr;
  engine::AtlasLabel* m_total = nullptr;
  engine::ImageView* m_currencyIcon = nullptr;
  engine::ScrollView* m_list = nullptr;
  engine::Widget* m_leftEdge = nullptr;
  engine::Widget* m_rightEdge = nullptr;
  LifetimeLog m_lifetime{"SellLayer"};
  Replies m_replies{this};
};
