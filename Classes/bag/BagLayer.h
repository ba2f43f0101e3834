#pragma once

#include <vector>

#include "data/BagRules.h"
#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

namespace engine {
class CheckBox;
class ScrollView;
class Sprite;
}  // namespace engine

/// The inventory: the player's pets, equipment, items and equipment chips, each tab a sideways grid of three rows. A cell opens
/// its detail pop-up, a chip cell composes its piece, and a button opens the sell screen on the current tab. The running scene
/// owns it; it closes itself, or the item pop-up closes it when an item leads elsewhere.
class BagLayer : public QorLayer {
public:
  static constexpr int kTag = 49;

  static BagLayer* create() { return engine::create<BagLayer>(); }
  static BagLayer* create(BagState tab);
  /// The open one, or a new one, shown on `tab`.
  static BagLayer* createAndAddToCurrentScene(BagState tab);
  static void close();
  ~BagLayer() override;
  bool init() override;
  void onEnter() override;

  /// Lists the current tab again from the stores.
  void updateUI();
  BagState currentTab() const { return m_tab; }

private:
  void bindWidgets(engine::Widget* background);
  void changeTab(engine::CheckBox* box, int event);
  void sell();
  void closeButton() { removeFromParent(); }
  void setCheckBox(engine::CheckBox* box, bool selected);
  void updateButtons();
  void updateRedPoint();
  std::vector<int> listOfTab() const;
  void addCell(int index);
  void scrolling(engine::ScrollView* sender, int event);
  void showPetDetail(engine::Widget* cell);
  void showEquipDetail(engine::Widget* cell);
  void showPropDetail(engine::Widget* cell);
  void chipToEquip(engine::Widget* cell);
  void chipToEquipCallback(const char* data, int len);

  BagState m_tab = BAG_PET;
  int m_builtCells = 0;
  /// The ids of the current tab's records, in the order of its cells: pets, pieces, items or chip kinds. A cell looks its
  /// record up by id, so a record that another window deletes meanwhile only leaves a cell that does nothing.
  std::vector<int> m_ids;
  engine::ScrollView* m_list = nullptr;
  engine::Widget* m_leftEdge = nullptr;
  engine::Widget* m_rightEdge = nullptr;
  engine::Widget* m_sellButton = nullptr;
  engine::Widget* m_decomposeButton = nullptr;
  std::vector<engine::CheckBox*> m_tabs;
  engine::Sprite* m_redPoint = nullptr;
  LifetimeLog m_lifetime{"BagLayer"};
  Replies m_replies{this};
};
