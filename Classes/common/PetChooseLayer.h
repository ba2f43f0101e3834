#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "shell/QorLayer.h"
#include "ui/CCNewbieGuideLayer.h"

namespace engine {
class Label;
class ScrollView;
enum class ScrollEvent;
}  // namespace engine
class PetBagCell;
class PetTempCell;
struct PetAttribute;
struct PetItem;

/// The pet picker: lists the pets that its opener gives, in the opener's order, two rows deep, and reports the cell that the
/// player touches. Beside the list it shows one chosen pet with its numbers, a detail button and a strengthen button.
/// The opener owns it as a child. Mode 0 serves team formation and is shown many times; mode 1 serves transform, hides the
/// two buttons and is usually removed when hidden.
class PetChooseLayer : public QorLayer {
public:
  enum Mode : int { kTeamMode = 0, kTransformMode = 1 };
  using CellListener = std::function<void(PetTempCell* cell)>;
  using CloseListener = std::function<void()>;

  static PetChooseLayer* create(int mode) { return engine::create<PetChooseLayer>(mode); }
  explicit PetChooseLayer(int mode) : m_mode(mode) {}
  ~PetChooseLayer() override;
  bool init() override;
  void update(float seconds) override;

  /// Opens the picker on these pets, placing one cell a frame. With `selectFirst` the first pet becomes the chosen one as its
  /// cell is placed; otherwise the side panel is cleared.
  void show(const std::vector<PetItem*>& pets, bool selectFirst);
  /// The listener gets the touched cell, whose `getData()` is its pet (null once the pet is gone). The picker stays open.
  template <class T, class Base>
  void addCellTouchListener(T* target, void (Base::*callback)(PetTempCell*)) {
    m_cellListenerTarget = target;
    m_cellListener = engine::weakCallback(target, callback);
  }
  void addCellTouchListener(engine::Ref* target, CellListener listener) {
    m_cellListenerTarget = target;
    m_cellListener = engine::weakCallback(target, std::move(listener));
  }
  /// What the tutorial's finger does, on the cell listener's target, once the first pet of the formation is confirmed.
  void setNewCellGuide(CCNewbieGuideLayer::Callback guide) { m_newCellGuide = std::move(guide); }
  /// Called after the close button has hidden the picker.
  template <class T, class Base>
  void addCloseListener(T* target, void (Base::*callback)()) {
    m_closeListener = engine::weakCallback(target, callback);
  }

  /// Marks the pet's cell and shows its numbers. Null changes nothing.
  void setSelect(PetItem* pet);
  void setPetInfo(const PetAttribute& attributes);
  void clearPetInfo();
  /// On a change of pets: redraws the chosen pet and the cells, and drops the cells of pets that are gone.
  void update();

  /// The chosen pet, or null.
  PetItem* chosenPet() const;

private:
  void placeCell(int index);
  void cellOnTouch(engine::Widget* sender, engine::TouchEvent event);
  void showDetail();
  void gotoStength();
  void close(engine::Widget* sender, engine::TouchEvent event);
  void hideAndNotify();
  void scrolling(engine::ScrollView* list, engine::ScrollEvent event);
  /// Removes the cells of pets that have left the store, and closes up the rest.
  void dropGoneCells();

  PetBagCell* m_chosenCell = nullptr;
  engine::Label* m_hp = nullptr;
  engine::Label* m_attack = nullptr;
  engine::Label* m_defence = nullptr;
  engine::Label* m_speed = nullptr;
  engine::Widget* m_detail = nullptr;      // "Button_xiangqing"
  engine::Widget* m_strengthen = nullptr;  // "Button_qianghua"
  engine::Widget* m_leftEnd = nullptr;
  engine::Widget* m_rightEnd = nullptr;
  engine::ScrollView* m_list = nullptr;  // "ScrollView_box"
  int m_mode;
  CellListener m_cellListener;
  engine::WeakPtr<engine::Ref> m_cellListenerTarget;
  CCNewbieGuideLayer::Callback m_newCellGuide;
  CloseListener m_closeListener;
  int m_placed = 0;
  std::vector<int> m_petIds;  ///< Ids, since the pets may leave the store while the picker lives.
  bool m_selectFirst = false;
  std::optional<int> m_chosenPetId;
};
