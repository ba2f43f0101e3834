#pragma once

#include <array>
#include <memory>
#include <vector>

#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

namespace engine {
class ScrollView;
class Widget;
enum class ScrollEvent;
}  // namespace engine

struct Equip;
class EquipStrengthCell;
class ForgeTab;

/// The forge: one full-screen window with four tabs that work on the player's equipment (enhance, enchant, level-up and
/// refine). The frame owns the four lists of pieces, the selection in each, the scroll arrows and the tab switching; each tab's
/// panel, buttons, request and reply are a `ForgeTab` of its own. The running scene owns the window; it closes itself.
///
/// The lists and selections hold equipment ids, never pointers: refining and levelling up erase and replace records of the
/// store while the window is open, and a piece that is gone is simply no longer found.
class EquipStrengthLayer : public QorLayer {
public:
  static constexpr int kTag = 52;

  /// The tabs, by their index. The order of the layers and of the per-frame filling is this one.
  enum Tab : int { kEnhance = 0, kFumo = 1, kLevelUp = 2, kPurify = 3, kTabCount = 4 };

  static EquipStrengthLayer* create() { return engine::create<EquipStrengthLayer>(); }
  /// The open forge, unchanged, or a new one on the enhance tab.
  static EquipStrengthLayer* createAndAddToCurrentScene() { return findOrAddWindow<EquipStrengthLayer>(kTag); }
  EquipStrengthLayer();
  ~EquipStrengthLayer() override;
  bool init() override;
  void onEnter() override;
  void update(float dt) override;

  /// Rebuilds the four lists: `equipId` first (when it is in the bag), then the worn pieces, then the free ones, each group
  /// strongest first and, at equal strength, by ascending id. -1 puts nothing first. The first cell placed in each list
  /// becomes that tab's selection, and the refine tab's pending selection is applied once its list is complete.
  void reloadAndSelect(int equipId);

  void gotoEnhance() { gotoTab(kEnhance); }
  void gotoFumo() { gotoTab(kFumo); }
  void gotoLevelUp() { gotoTab(kLevelUp); }
  void gotoPurify() { gotoTab(kPurify); }
  int currentTab() const { return m_currentTab; }
  /// Hides the four tab layers and shows the current one.
  void updateLayer();

  /// Marks `cell` selected and the other cells of the list not.
  static void setselect(EquipStrengthCell* cell, engine::ScrollView* scrollView);
  /// Redraws every cell of the list from its piece, so that changed levels show; a cell whose piece is gone is removed.
  static void updateCells(engine::ScrollView* scrollView);
  void QHupdateCells() { updateCells(scrollView(kEnhance)); }
  void FMupdateCells() { updateCells(scrollView(kFumo)); }
  /// The list order: stronger first, then the lower id.
  static bool equipSortFun(const Equip* a, const Equip* b);

  /// What the tabs read of the frame.
  /// The tab's selected piece; null when none is selected or it has left the bag.
  Equip* selected(Tab tab) const;
  int selectedId(Tab tab) const { return m_tabs[tab].selectedId; }
  /// Makes the piece the tab's selection and shows it in the tab's panel; -1 clears it.
  void select(Tab tab, int equipId);
  /// The ids of the tab's list, in order, as of the last reload.
  const std::vector<int>& listOf(Tab tab) const { return m_tabs[tab].list; }
  engine::ScrollView* scrollView(Tab tab) const { return m_tabs[tab].scrollView; }
  /// The root child of the tab's layout ("Image_bg" or "Image_bg_0"), where its panel's widgets are found.
  engine::Widget* panelRoot(Tab tab) const { return m_tabs[tab].root; }
  /// After the next reload, the refine list ends on this piece rather than on its first.
  void setPendingPurifySelection(int equipId) { m_pendingPurify = equipId; }
  /// The tab's panel, for the tab that needs another's (enhance clears the enchant panel too).
  ForgeTab& tab(Tab tab) const { return *m_tabs[tab].panel; }

  /// The panel setters of the four tabs: they show the piece, or clear the panel for null.
  void QHsetData(Equip* equip);
  void FMsetData(Equip* equip);
  void LUsetData(Equip* equip);
  void setPurifyData(Equip* equip);
  /// Clears the enhance and the enchant panels.
  void QHreset();
  /// The refine tab's re-selection: selects the piece in the refine list and centres it.
  void setPurifyEquipPost(int equipId);

private:
  struct TabState {
    std::unique_ptr<ForgeTab> panel;
    QorLayer* layer = nullptr;
    engine::Widget* root = nullptr;
    engine::ScrollView* scrollView = nullptr;
    std::vector<int> list;  ///< Equipment ids, in the tab's order.
    int placed = 0;         ///< Cells of the list already in the scroll view.
    int selectedId = -1;
  };

  void dealMsg();
  void buildTab(Tab tab);
  void gotoTab(Tab tab);
  void showSelection(Tab tab);
  void placeNextCell(Tab tab);
  void onCellTouched(Tab tab, engine::Widget* cell);
  void onTabChecked(Tab target, engine::Widget* box);
  void rolling(Tab tab);
  void closeTouch();

  std::array<TabState, kTabCount> m_tabs;
  int m_currentTab = kEnhance;
  int m_pendingPurify = -1;  ///< -1 when no re-selection is pending.
  Replies m_replies{this};
  LifetimeLog m_lifetime{"EquipStrengthLayer"};
};
