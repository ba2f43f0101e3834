/*
 * Shows the player's pets, equipment, props or equipment chips as a scrolling grid with one tab
 * each. Tab changes, events and replies end in `updateUI`, which takes sorted ids from the stores
 * and rebuilds the list one cell a frame. A cell looks its record up by id when it is built. A tap
 * on it leads to a detail screen or, for chips, to a request to compose, whose reply updates the
 * stores.
 */
#include "bag/BagLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "bag/BagGrid.h"
#include "bag/EquipInfo.h"
#include "bag/PropInfoLayer.h"
#include "bag/SellLayer.h"
#include "data/EquipCFGManager.h"
#include "data/GlobalEquipInfo.h"
#include "data/MapLookup.h"
#include "data/PetManager.h"
#include "data/RewardItem.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/equipchip.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "shell/Feature.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/cells/EquipCells.h"
#include "ui/cells/PetCells.h"
#include "ui/cells/PropCells.h"

using namespace engine;

namespace {

constexpr int kSelectedTabZ = 5;
constexpr int kTabZ = 4;
constexpr int kRedPointZ = 10;
constexpr Vec2 kRedPointOffset{50, 20};

bool isWorn(const Equip& equip) { return equip.nGrid != kNoGrid; }

/// Worn pieces first, then the higher config, enhance level and enchant, and the older piece first among equals.
bool eqipSortFun(const Equip* a, const Equip* b) {
  // Tuples compare field by field, and true is greater than false: a worn piece outranks an unworn
  // one of any config, and `nSophi` counts only when all before it are equal.
  const auto rank = [](const Equip& e) { return std::tuple(isWorn(e), e.nConfigId, e.nEnhanceLevel, e.nSophi); };
  if (rank(*a) != rank(*b)) return rank(*a) > rank(*b);
  return a->nEquipId < b->nEquipId;
}

int chipsNeeded(int chipId) {
  const EquipChipConfig* row = EquipCFGManager::getInstence()->getEquipChipConfig(chipId);
  return row ? row->number : 0;
}

/// The kinds that are ready to compose first, and the higher chip id first within each group.
bool equipChipSortFun(const EquipChip* a, const EquipChip* b) {
  const auto key = [](const EquipChip& chip) {
    return std::tuple(chip.nNumber >= chipsNeeded(chip.nEquipChipId), chip.nEquipChipId);
  };
  // The larger key comes first: with ten chips needed for each, id 5 with 12 chips precedes id 9
  // with 3, although 9 is the higher id.
  return key(*a) > key(*b);
}

/// The store's own order.
bool byItemId(const Prop* a, const Prop* b) { return a->nPropId < b->nPropId; }

// Hands out ids instead of pointers because the cells are built over later frames, when a record
// may be gone; `addCell` looks each one up again.
template <class Record, class Map, class Less>
std::vector<int> sortedIds(Map& records, Less less, int Record::*id) {
  std::vector<Record*> sorted;
  for (auto& [key, record] : records) sorted.push_back(&record);
  std::ranges::stable_sort(sorted, less);
  std::vector<int> ids;
  for (const Record* record : sorted) ids.push_back(record->*id);
  return ids;
}

CGlobalEquipInfo& equipment() { return *CGlobalEquipInfo::GetInstance(); }

}  // namespace

BagLayer* BagLayer::create(BagState tab) {
  BagLayer* bag = create();
  if (bag) bag->m_tab = tab;
  return bag;
}

BagLayer* BagLayer::createAndAddToCurrentScene(BagState tab) {
  BagLayer* bag = findOrAddWindow<BagLayer>(kTag);
  bag->m_tab = tab;
  // A bag that is already open gets no new `onEnter`, so its list must be rebuilt for the new tab
  // here.
  bag->updateUI();
  return bag;
}

void BagLayer::close() { removeWindow<BagLayer>(kTag); }

// Takes back what `init` registered, so that these events do not reach a destroyed layer. The two
// lists of events must stay the same.
BagLayer::~BagLayer() {
  for (const QorEvent event : {EVENT_PET_GROWTH_CLOSED, EVENT_EQUIP_STRENGTH_CLOSED, EVENT_PROP_USED})
    QorEventCenter::getInstence()->deleteQorEvent(event, this);
}

bool BagLayer::init() {
  if (!QorLayer::init()) return false;
  bindWidgets(addLayout(this, "PetUI_bag.json")->child("Image_bg"));
  m_replies.on(game_cmd::SEquipComposite, &BagLayer::chipToEquipCallback);
  for (const QorEvent event : {EVENT_PET_GROWTH_CLOSED, EVENT_EQUIP_STRENGTH_CLOSED, EVENT_PROP_USED})
    QorEventCenter::getInstence()->registerQorEvent(event, this, &BagLayer::updateUI);
  return true;
}

void BagLayer::bindWidgets(Widget* background) {
  m_list = background->child<ScrollView>("ScrollView_bag");
  m_list->addEventListener(this, [this](ScrollView* sender, ScrollEvent event) { scrolling(sender, static_cast<int>(event)); });
  m_leftEdge = background->child("Image_left2");
  m_rightEdge = background->child("Image_right2");
  background->child("Button_close")->onTap(this, &BagLayer::closeButton);
  m_sellButton = background->child("Button_Sell");
  m_decomposeButton = background->child("Button_fenjie");
  m_sellButton->onTap(this, &BagLayer::sell);
  m_decomposeButton->onTap(this, &BagLayer::sell);
  // The order must match `BagState`, since `changeTab` turns a box's place in `m_tabs` into a tab
  // and `updateUI` indexes `m_tabs` by tab. The chips come last, which the red point below relies
  // on through `m_tabs.back()`.
  for (const char* name : {"CheckBox_Pet", "CheckBox_equip", "CheckBox_prop", "CheckBox_piece"}) {
    auto* box = background->child<CheckBox>(name);
    box->addEventListener(this, [this](CheckBox* sender, CheckBoxEvent event) { changeTab(sender, static_cast<int>(event)); });
    m_tabs.push_back(box);
  }
  m_redPoint = Sprite::create("gonggong/redPoint.png");
  background->addChild(m_redPoint, kRedPointZ);
  m_redPoint->setPosition(m_tabs.back()->getPosition() + kRedPointOffset);
}

void BagLayer::onEnter() {
  QorLayer::onEnter();
  updateUI();
}

void BagLayer::changeTab(CheckBox* box, int event) {
  // Tapping the selected tab clears its box; setting it again keeps the tab marked, and the list
  // is not rebuilt.
  if (static_cast<CheckBoxEvent>(event) == CheckBoxEvent::Unselected) return box->setSelectedState(true);
  const auto found = std::ranges::find(m_tabs, box);
  m_tab = found == m_tabs.end() ? BAG_CHIP : static_cast<BagState>(std::min<long>(found - m_tabs.begin(), BAG_CHIP));
  updateUI();
}

void BagLayer::setCheckBox(CheckBox* box, bool selected) {
  box->setSelectedState(selected);
  box->setZOrder(selected ? kSelectedTabZ : kTabZ);
}

void BagLayer::updateButtons() {
  // Equipment is decomposed instead of sold, so its tab swaps the buttons. With chips the sell
  // button stays visible but dimmed and deaf.
  const bool sells = m_tab == BAG_PET || m_tab == BAG_PROP;
  m_sellButton->setVisible(m_tab != BAG_EQUIP);
  m_sellButton->setBright(sells);
  m_sellButton->setTouchEnabled(sells);
  m_decomposeButton->setEnabled(m_tab == BAG_EQUIP);
}

void BagLayer::updateRedPoint() {
  // Opening the chip tab counts as having seen the new chips. The flag is cleared in the store, so
  // the point stays away on the other tabs until it is set again.
  if (m_tab == BAG_CHIP) equipment().hasNewChip = false;
  m_redPoint->setVisible(m_tab != BAG_CHIP && equipment().hasNewChip);
}

std::vector<int> BagLayer::listOfTab() const {
  switch (m_tab) {
    case BAG_PET: return sortedIds(PetManager::getInstence()->my_pets, petSortFun, &PetItem::pet_id);
    case BAG_EQUIP: return sortedIds(equipment().tagEquip, eqipSortFun, &Equip::nEquipId);
    case BAG_PROP: return sortedIds(CGlobalPropInfo::GetInstance()->tagProp, byItemId, &Prop::nPropId);
    case BAG_CHIP: return sortedIds(equipment().tagEquipChip, equipChipSortFun, &EquipChip::nEquipChipId);
  }
  return {};
}

void BagLayer::updateUI() {
  updateButtons();
  for (int tab = BAG_PET; tab <= BAG_CHIP; ++tab) setCheckBox(m_tabs[tab], tab == m_tab);
  updateRedPoint();

  m_builtCells = 0;
  m_list->removeAllChildren();
  m_list->jumpToLeft();
  // The ids must be known before the content is sized, and the content sized before cells are
  // placed, as a cell's position is measured from the content's height.
  m_ids = listOfTab();
  m_list->setInnerContainerSize(bagGridSize(static_cast<int>(m_ids.size())));
  fillOneCellPerFrame(this, static_cast<int>(m_ids.size()), [this](int index) { addCell(index); });
  // Sets the edge pictures for the new content at once, without waiting for the player to scroll.
  scrolling(m_list, static_cast<int>(ScrollEvent::Scrolling));
}

void BagLayer::addCell(int index) {
  // Relies on `m_ids` and `m_tab` belonging together, so whoever changes `m_tab` must call
  // `updateUI` before the next cell is built.
  const int id = m_ids[index];
  Widget* cell = nullptr;
  // Each kind of cell goes with its own tap handler, which casts the widget back to exactly that
  // class; change the two together.
  switch (m_tab) {
    case BAG_PET: {
      auto* pet = PetBagCell::create();
      pet->setData(PetManager::getInstence()->findPet(id));
      pet->onTap(this, &BagLayer::showPetDetail);
      cell = pet;
      break;
    }
    case BAG_EQUIP: {
      auto* piece = EquipBagCell::create();
      piece->setData(equipment().findEquip(id));
      piece->onTap(this, &BagLayer::showEquipDetail);
      cell = piece;
      break;
    }
    case BAG_PROP: {
      auto* item = PropBagCell::create();
      item->setData(CGlobalPropInfo::GetInstance()->findProp(id));
      item->onTap(this, &BagLayer::showPropDetail);
      cell = item;
      break;
    }
    case BAG_CHIP: {
      auto* chip = EquipChipCell::create();
      chip->setData(findRecord(equipment().tagEquipChip, id));
      chip->onTap(this, &BagLayer::chipToEquip);
      cell = chip;
      break;
    }
  }
  placeBagCell(m_list, cell, index);
  m_builtCells = index + 1;
}

void BagLayer::scrolling(ScrollView* sender, int event) { followBagScroll(sender, event, m_leftEdge, m_rightEdge); }

// A cell is deaf while its pop-up opens, so that a second finger cannot open another.
void BagLayer::showPetDetail(Widget* cell) {
  cell->setTouchEnabled(false);
  // A cell without a record opens nothing.
  if (const PetItem* pet = static_cast<PetBagCell*>(cell)->getData()) openFeature(Feature::PetDetails, pet->pet_id);
  cell->setTouchEnabled(true);
}

void BagLayer::showEquipDetail(Widget* cell) {
  cell->setTouchEnabled(false);
  if (Equip* piece = static_cast<EquipBagCell*>(cell)->getData()) EquipInfo::createAndAddToCurrentScene()->updateinfo(piece);
  cell->setTouchEnabled(true);
}

void BagLayer::showPropDetail(Widget* cell) {
  cell->setTouchEnabled(false);
  if (Prop* item = static_cast<PropBagCell*>(cell)->getData()) PropInfoLayer::createAndAddToCurrentScene()->show(item);
  cell->setTouchEnabled(true);
}

void BagLayer::chipToEquip(Widget* cell) {
  const EquipChip* chip = static_cast<EquipChipCell*>(cell)->getData();
  if (!chip) return;
  const EquipChipConfig* row = EquipCFGManager::getInstence()->getEquipChipConfig(chip->nEquipChipId);
  // With 10 chips needed, 9 show the message and 10 send the request. Nothing is deducted here;
  // the stored count changes when the reply arrives.
  if (!row || chip->nNumber < row->number) {
    log("not enough equip chip !");
    showMessage("equip_chip_not_enough");
    return;
  }
  pro_equipchip::CEquipComposite request;
  request.set_equip_config_id(row->target_id);
  GAME_SEND(game_cmd::CEquipComposite, &request, true);
}

void BagLayer::chipToEquipCallback(const char* data, int len) {
  const auto reply = parseReply<pro_equipchip::SEquipComposite>(data, len);
  if (!succeeded(reply) || !reply->has_equip_info()) return;
  const pro_equip::EquipInfo& made = reply->equip_info();
  // A piece whose config is unknown is dropped before any store is touched.
  if (!EquipCFGManager::getInstence()->getEquipConfig(made.config_id())) return;
  // The reply's chip count replaces the stored one instead of being subtracted from it, and a
  // negative number counts as 0. A reply that lacks the id or the number leaves the chips as they
  // were and still adds the piece.
  if (reply->has_chip_id() && reply->has_chip_number() && EquipCFGManager::getInstence()->getEquipChipConfig(reply->chip_id()))
    equipment().setEquipChipNum(reply->chip_id(), std::max(0, reply->chip_number()));
  equipment().addEquip(made);
  updateUI();
  RewardAlert::initWithData({{reward_type_equip, made.config_id(), 1}});
}

void BagLayer::sell() {
  fillOneCellPerFrame(this, 0, [](int) {});
  SellLayer* screen = SellLayer::createAndAddToCurrentScene();
  // The sell screen opens on the bag's current tab, and closing it rebuilds the bag's list from
  // the stores.
  screen->show(m_tab);
  screen->addCloseListener(this, &BagLayer::updateUI);
}
