#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "shell/QorLayer.h"

namespace engine {
class ScrollView;
enum class ScrollEvent;
}  // namespace engine
class ISelect;
struct Equip;
struct PetItem;
struct Prop;

/// The multi-select picker: lists pets, pieces of equipment or items three rows deep, lets the player mark up to a maximum of
/// them, and on confirmation hands the marked ones, in list order, to its opener. With a maximum of 1 it is a single choice
/// with the first preselected. The opener owns it as a child; a shared one also lives from `getInstence` to `Purge`.
class PetTempLayer : public QorLayer {
public:
  enum Kind : int { kPets, kEquipment, kItems };
  using PetsCallback = std::function<void(const std::vector<PetItem*>&)>;
  using EquipCallback = std::function<void(const std::vector<Equip*>&)>;
  using PropsCallback = std::function<void(const std::vector<Prop*>&)>;

  static PetTempLayer* create() { return engine::create<PetTempLayer>(); }
  static PetTempLayer* getInstence();
  static void Purge();

  ~PetTempLayer() override;
  bool init() override;
  void update(float seconds) override;

  /// Each starts over with these objects, in this order, and no marks. The callback is made once per confirmation with a mark,
  /// after the window has closed, while the target lives.
  template <class T, class Base>
  void setPetAndCallback(const std::vector<PetItem*>& pets, T* target, void (Base::*callback)(const std::vector<PetItem*>&)) {
    setPets(pets, engine::weakCallback(target, callback));
  }
  template <class T, class Base>
  void setEquipAndCallback(const std::vector<Equip*>& equipment, T* target, void (Base::*callback)(const std::vector<Equip*>&)) {
    setEquipment(equipment, engine::weakCallback(target, callback));
  }
  template <class T, class Base>
  void setPropAndCallback(const std::vector<Prop*>& items, T* target, void (Base::*callback)(const std::vector<Prop*>&)) {
    setItems(items, engine::weakCallback(target, callback));
  }
  void setPets(const std::vector<PetItem*>& pets, PetsCallback callback);
  void setEquipment(const std::vector<Equip*>& equipment, EquipCallback callback);
  void setItems(const std::vector<Prop*>& items, PropsCallback callback);

  /// Marks already made stay. Set it with the objects, before the first cell is placed.
  void setMaxSelectCount(int count) { m_maxSelect = count; }
  int getSelectedCount() const { return m_selectedCount; }
  /// Removes the cells and their marks, and places them again from the first.
  void reset();
  void close();
  void updateCountTxt() {}

private:
  int listSize() const;
  void placeCell(int index);
  void cellOnTouch(engine::Widget* sender, engine::TouchEvent event);
  void sureOnTouch();
  void backOnTouch() { close(); }
  void scrolling(engine::ScrollView* list, engine::ScrollEvent event);
  void startList(Kind kind, int count);

  PetsCallback m_petsCallback;
  EquipCallback m_equipCallback;
  PropsCallback m_propsCallback;
  // Ids, since the objects may leave their stores while the picker is open.
  std::vector<int> m_petIds;
  std::vector<int> m_equipIds;
  std::vector<int> m_itemIds;
  engine::ScrollView* m_list = nullptr;  // "ScrollView_bag"
  engine::Widget* m_leftEnd = nullptr;
  engine::Widget* m_rightEnd = nullptr;
  int m_placed = 0;
  int m_maxSelect = 0;
  int m_selectedCount = 0;
  ISelect* m_currentMark = nullptr;  ///< The marked cell of a single choice; the list owns it.
  Kind m_kind = kPets;

  static inline engine::RefPtr<PetTempLayer> s_instance;
};
