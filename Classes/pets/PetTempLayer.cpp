/*
 * Shows one kind of object at a time as a grid of markable cells and hands the marked ones to a
 * callback. A set method stores ids and the callback, then `startList` sizes the scroll area and
 * `reset` schedules `update`, which adds one cell per call until `listSize` is reached. Taps
 * change the marks on the cells themselves, and confirming reads them back from the list's
 * children. `m_kind` picks the id list, cell class and callback in use.
 */
#include "pets/PetTempLayer.h"

#include "Public/ListLayout.h"
#include "common/PickerEnds.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/PetManager.h"
#include "engine/ui/Widgets.h"
#include "ui/Window.h"
#include "ui/cells/EquipCells.h"
#include "ui/cells/PetCells.h"
#include "ui/cells/PropCells.h"

using namespace engine;

namespace {

constexpr int kRows = 3;
constexpr float kStep = 100;
constexpr float kMargin = 60;
constexpr float kListWidth = 734;
constexpr float kListHeight = 318;

/// Each kind's cell, and how it finds its object by id.
template <class Object>
struct KindOf;
template <>
struct KindOf<PetItem> {
  using Cell = PetTempCell;
  static PetItem* find(int id) { return PetManager::getInstence()->findPet(id); }
  static int idOf(const PetItem& pet) { return pet.pet_id; }
};
template <>
struct KindOf<Equip> {
  using Cell = EquipTempCell;
  static Equip* find(int id) { return CGlobalEquipInfo::GetInstance()->findEquip(id); }
  static int idOf(const Equip& equip) { return equip.nEquipId; }
};
template <>
struct KindOf<Prop> {
  using Cell = PropTempCell;
  static Prop* find(int id) { return CGlobalPropInfo::GetInstance()->findProp(id); }
  static int idOf(const Prop& item) { return item.nPropId; }
};

// Null entries are dropped, so the picker can show fewer cells than the opener passed objects;
// order and duplicates are kept.
template <class Object>
std::vector<int> idsOf(const std::vector<Object*>& objects) {
  std::vector<int> ids;
  for (const Object* object : objects) {
    if (object) ids.push_back(KindOf<Object>::idOf(*object));
  }
  return ids;
}

/// The objects of the marked cells, in list order. One that has left its store meanwhile is left out.
template <class Object>
std::vector<Object*> markedIn(const ScrollView& list) {
  std::vector<Object*> marked;
  for (const auto& node : list.getChildren()) {
    auto* cell = dynamic_cast<typename KindOf<Object>::Cell*>(node.get());
    if (!cell || !cell->getSelect()) continue;
    if (Object* object = cell->getData()) marked.push_back(object);
  }
  return marked;
}

// The object is looked up when its cell is placed, not when the list was set.
template <class Object>
Widget* makeCell(int id) {
  auto* cell = KindOf<Object>::Cell::create();
  cell->setData(KindOf<Object>::find(id));
  return cell;
}

}  // namespace

PetTempLayer* PetTempLayer::getInstence() {
  if (!s_instance) s_instance = create();
  return s_instance.get();
}

void PetTempLayer::Purge() { s_instance = nullptr; }

PetTempLayer::~PetTempLayer() = default;

bool PetTempLayer::init() {
  if (!QorLayer::init()) return false;
  // With the maximum left at 0 no cell can be marked, so it has to be set after creation.
  m_placed = m_maxSelect = m_selectedCount = 0;
  m_currentMark = nullptr;
  Widget* root = addLayout(this, "PetUI_choose.json");
  root->setTouchEnabled(true);
  Widget* background = root->find("Image_bg");
  background->child("Button_close")->onTap(this, &PetTempLayer::backOnTouch);
  background->child("Button_Sell")->onTap(this, &PetTempLayer::sureOnTouch);
  m_leftEnd = background->child("Image_left2");
  m_rightEnd = background->child("Image_right2");
  m_list = background->child<ScrollView>("ScrollView_bag");
  m_list->setBackGroundColorEnabled(false);
  m_list->addEventListener(this, &PetTempLayer::scrolling);
  return true;
}

void PetTempLayer::setPets(const std::vector<PetItem*>& pets, PetsCallback callback) {
  m_petIds = idsOf(pets);
  m_petsCallback = std::move(callback);
  startList(kPets, int(m_petIds.size()));
}

void PetTempLayer::setEquipment(const std::vector<Equip*>& equipment, EquipCallback callback) {
  m_equipIds = idsOf(equipment);
  m_equipCallback = std::move(callback);
  startList(kEquipment, int(m_equipIds.size()));
}

void PetTempLayer::setItems(const std::vector<Prop*>& items, PropsCallback callback) {
  m_itemIds = idsOf(items);
  m_propsCallback = std::move(callback);
  startList(kItems, int(m_itemIds.size()));
}

void PetTempLayer::startList(Kind kind, int count) {
  m_kind = kind;
  m_list->setInnerContainerSize(getScrollViewSizeH(count, kRows, kStep, kMargin, kListWidth, kListHeight));
  reset();
}

int PetTempLayer::listSize() const {
  switch (m_kind) {
    case kPets: return int(m_petIds.size());
    case kEquipment: return int(m_equipIds.size());
    case kItems: return int(m_itemIds.size());
  }
  return 0;
}

// `m_currentMark` is cleared because it points at a cell that the list is letting go. Ids,
// callback, kind and maximum stay. `update` is scheduled again since it stops itself after a full
// run.
void PetTempLayer::reset() {
  m_placed = 0;
  m_list->removeAllChildren();
  m_selectedCount = 0;
  m_currentMark = nullptr;
  m_list->jumpToLeft();
  scheduleUpdate();
}

// One cell per call spreads the building over several frames. Seven ids take seven calls, and the
// eighth finds `m_placed` at 7 and stops; an empty list stops at the first.
void PetTempLayer::update(float) {
  if (m_placed >= listSize()) return unscheduleUpdate();
  placeCell(m_placed);
  ++m_placed;
}

void PetTempLayer::placeCell(int index) {
  Widget* cell = nullptr;
  switch (m_kind) {
    case kPets: cell = makeCell<PetItem>(m_petIds[index]); break;
    case kEquipment: cell = makeCell<Equip>(m_equipIds[index]); break;
    case kItems: cell = makeCell<Prop>(m_itemIds[index]); break;
  }
  cell->setTag(index);
  const float height = m_list->getInnerContainerSize().height;
  // Cells fill a column from top to bottom before the next begins. Index 4 lands in column 1, row
  // 1: x is 1 * 100 + 60 = 160 and y is the height less 160. The integer division has to happen
  // before the cast to float.
  cell->setPosition({float(index / kRows) * kStep + kMargin, height - float(index % kRows) * kStep - kMargin});
  m_list->addChild(cell);
  cell->setTouchEnabled(true);
  cell->addTouchEventListener(this, &PetTempLayer::cellOnTouch);
  // Tested as the first cell is placed, so a maximum set later preselects nothing.
  if (index == 0 && m_maxSelect == 1) {
    m_currentMark = dynamic_cast<ISelect*>(cell);
    if (m_currentMark) m_currentMark->setSelect(true);
    m_selectedCount = 1;
  }
}

void PetTempLayer::cellOnTouch(Widget* sender, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  auto* mark = dynamic_cast<ISelect*>(sender);
  if (!mark) return;
  if (m_maxSelect == 1) {
    // Unmarking comes first, so tapping the chosen cell again leaves it marked and a single choice
    // can't be emptied.
    if (m_currentMark) m_currentMark->setSelect(false);
    mark->setSelect(true);
    m_currentMark = mark;
    m_selectedCount = 1;
  } else if (mark->getSelect() || m_selectedCount < m_maxSelect) {
    // A marked cell can be unmarked even at the maximum, while an unmarked one is ignored there:
    // with 3 of 3 marked, only taps on those 3 change anything. The result of `changeSelect` is
    // taken as the new state.
    m_selectedCount += mark->changeSelect() ? 1 : -1;
  }
  updateCountTxt();
}

void PetTempLayer::sureOnTouch() {
  // Closing may drop the last other reference to the picker; this one holds it until the method
  // returns.
  const RefPtr<PetTempLayer> keep(this);
  // Gathered before the window closes, handed over after.
  switch (m_kind) {
    case kPets: {
      const std::vector<PetItem*> marked = markedIn<PetItem>(*m_list);
      // A local copy, since the callback may fill this same picker again, which replaces the
      // member while the call is still running. With nothing marked the window just closes.
      const PetsCallback callback = m_petsCallback;
      close();
      if (callback && !marked.empty()) callback(marked);
      break;
    }
    case kEquipment: {
      const std::vector<Equip*> marked = markedIn<Equip>(*m_list);
      const EquipCallback callback = m_equipCallback;
      close();
      if (callback && !marked.empty()) callback(marked);
      break;
    }
    case kItems: {
      const std::vector<Prop*> marked = markedIn<Prop>(*m_list);
      const PropsCallback callback = m_propsCallback;
      close();
      if (callback && !marked.empty()) callback(marked);
      break;
    }
  }
}

void PetTempLayer::close() { hide(); }

void PetTempLayer::scrolling(ScrollView* list, ScrollEvent event) {
  if (event == ScrollEvent::Scrolling) showPickerEnds(*list, kListWidth, *m_leftEnd, *m_rightEnd);
}
