#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "shell/QorLayer.h"

namespace engine {
class Button;
class Label;
class ScrollView;
enum class ScrollEvent;
}  // namespace engine
struct Equip;
class EquipBagCell;
class EquipTempCell;

/// The equipment picker of one slot of one team member: the candidates two rows deep with the recommended piece marked, and
/// the selected piece's icon and first two attributes, with buttons for its details, the forge and taking it off. The team
/// screen owns it as a child and shows it for each slot; it reports a touched cell and a piece to take off. It keeps ids, as
/// the forge above it can refine its pieces away.
class EquipChooseLayer : public QorLayer {
public:
  using ChooseListener = std::function<void(EquipTempCell* cell)>;
  using UnEquipListener = std::function<void(Equip* equip)>;

  static EquipChooseLayer* create() { return engine::create<EquipChooseLayer>(); }
  ~EquipChooseLayer() override;
  bool init() override;

  template <class T, class Base>
  void addChooseListener(T* target, void (Base::*callback)(EquipTempCell*)) {
    m_chooseListener = engine::weakCallback(target, callback);
  }
  template <class T, class Base>
  void addUnEquipListener(T* target, void (Base::*callback)(Equip*)) {
    m_unequipListener = engine::weakCallback(target, callback);
  }

  /// Opens on these pieces, one cell a frame. With `firstIsCurrent` the first is the slot's own piece and is selected as its
  /// cell is placed.
  void show(const std::vector<Equip*>& list, bool firstIsCurrent, Equip* recommended);
  /// Null clears the selection.
  void setSelect(Equip* equip);
  using QorLayer::update;
  /// On event 1: drops the cells of pieces that are gone and redraws the rest and the selection.
  void update();

  Equip* selectedEquip() const;
  int cellCount() const;

private:
  void placeCell(int index);
  void layOutCells();
  void cellOnTouch(engine::Widget* sender, engine::TouchEvent event);
  void showDetail();
  void gotoStrength(engine::Widget* sender, engine::TouchEvent event);
  void unequipTouch();
  void rolling(engine::ScrollView* list, engine::ScrollEvent event);
  /// Has the loader ready the grey face of the take-off button, which each opening shows first.
  void readyGreyTakeOff();
  void close() { hide(); }

  ChooseListener m_chooseListener;
  UnEquipListener m_unequipListener;
  std::vector<int> m_list;  // Equipment ids, in the opener's order.
  std::optional<int> m_recommended;
  std::optional<int> m_selected;
  bool m_firstIsCurrent = false;

  EquipBagCell* m_detailCell = nullptr;
  engine::Label* m_names[2] = {};
  engine::Label* m_values[2] = {};
  engine::Widget* m_detail = nullptr;      // "Button_xiangqing"
  engine::Widget* m_strengthen = nullptr;  // "Button_qianghua"
  engine::Button* m_takeOff = nullptr;     // "Button_xiexia"
  engine::Widget* m_leftEnd = nullptr;
  engine::Widget* m_rightEnd = nullptr;
  engine::ScrollView* m_box = nullptr;
};
