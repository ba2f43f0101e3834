/*
 * Lets the player pick pets, equipment or items from a scrolling list and sells the picks through
 * the server. show resets all state, collects the ids that can be sold and has the cells built
 * over several frames. Taps and auto-select update the pick map, the running total and the
 * buttons; confirming sends the picked ids, and the reply updates the stores and normally calls
 * show again. A cell's tag is its index in the id list, so list and cells must be rebuilt
 * together.
 */
#include "bag/SellLayer.h"

#include <algorithm>

#include "bag/BagGrid.h"
#include "data/EquipCFGManager.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/MapLookup.h"
#include "data/PetManager.h"
#include "data/RewardItem.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/equip.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "net/msg/prop.pb.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/cells/EquipCells.h"
#include "ui/cells/PetCells.h"
#include "ui/cells/PropCells.h"

using namespace engine;

namespace {

constexpr int kLeftEdgeZ = 50;
constexpr int kRightEdgeZ = 51;

PetManager& pets() { return *PetManager::getInstence(); }
CGlobalEquipInfo& equipment() { return *CGlobalEquipInfo::GetInstance(); }
CGlobalPropInfo& items() { return *CGlobalPropInfo::GetInstance(); }

// Pets that are in use or locked never enter the list, so they cannot be picked by hand or by
// auto-select.
bool isForSale(const PetItem& pet) { return pet.status == pet_free && !pet.is_lock; }

std::string iconOf(int itemId) {
  // An id without a config row is used as the icon id itself.
  const PropConfig* row = PropManger::getInstence()->getPropConfig(itemId);
  return CGlobalPropInfo::getPropIconPath(row ? row->icon_id : itemId);
}

// The cells implement ISelect beside their widget base, so the cast needs the run-time type; it
// gives null for a widget that is not selectable.
ISelect* selectable(Widget* cell) { return dynamic_cast<ISelect*>(cell); }

/// The item entries of a sale's reward, each the difference from the stored count, and the counts stored.
template <class PropChanges>
void takeItemChanges(const PropChanges& changes, std::vector<RewardItem>& rewards) {
  for (const pro_prop::PropChange& change : changes) {
    // Changes for unknown items, or with a negative count, are skipped and leave the store as it
    // is.
    if (!PropManger::getInstence()->getPropConfig(change.prop_id()) || change.prop_number() < 0) continue;
    // The gain is worked out before propChange overwrites the stored count: with 5 stored and 8
    // reported it is 3, whereas after the update there would be no difference left.
    rewards.push_back({reward_type_prop, change.prop_id(), gainOf(change.prop_number(), items().propNum(change.prop_id()))});
    items().propChange(change.prop_id(), change.prop_number());
  }
}

}  // namespace

bool SellLayer::init() {
  if (!QorLayer::init()) return false;
  Widget* background = addLayout(this, "PetUI_sell.json")->child("Image_bg_0");
  background->child("Button_back")->onTap(this, &SellLayer::closeCallback);
  m_sure = background->child("Button_sure");
  m_decompose = background->child("Button_fenjie");
  m_autoButton = background->child("Button_zidong");
  // Selling and decomposing share one handler, since the tab alone decides which request is sent.
  // Both buttons start dim because nothing is picked yet.
  for (Widget* confirm : {m_sure, m_decompose}) {
    confirm->addTouchEventListener(this, &SellLayer::comformCallback);
    confirm->setBright(false);
  }
  m_autoButton->addTouchEventListener(this, &SellLayer::autoSelectCallback);
  m_total = background->find<AtlasLabel>("AtlasLabel_gold");
  m_currencyIcon = background->find<ImageView>("ImageView_gold");
  background->child("Panel_petcoin")->setVisible(false);
  m_list = background->child<ScrollView>("ScrollView_sell");
  m_list->addEventListener(this, [this](ScrollView* sender, ScrollEvent event) { scrolling(sender, static_cast<int>(event)); });
  m_leftEdge = background->child("Image_left2");
  m_rightEdge = background->child("Image_right2");
  m_leftEdge->setZOrder(kLeftEdgeZ);
  m_rightEdge->setZOrder(kRightEdgeZ);
  m_replies.on(game_cmd::SSalePet, &SellLayer::petSellCallback);
  m_replies.on(game_cmd::SSaleEquip, &SellLayer::equipSellCallback);
  m_replies.on(game_cmd::SSaleProp, &SellLayer::propSellCallback);
  return true;
}

void SellLayer::show(BagState tab) {
  QorLayer::show();
  // Chips have no list of their own here; their tab opens the item list.
  m_tab = tab == BAG_CHIP ? BAG_PROP : tab;

  const bool autoSelects = m_tab != BAG_PROP;
  m_autoButton->setTouchEnabled(autoSelects);
  m_autoButton->setBright(autoSelects);
  m_currencyIcon->loadTexture(iconOf(m_tab == BAG_PET ? MONEY_PET_COIN : MONEY_GOLD));
  // Exactly one of the two confirm buttons is enabled: decompose for equipment, sell for the other
  // tabs.
  m_sure->setEnabled(m_tab != BAG_EQUIP);
  m_decompose->setEnabled(m_tab == BAG_EQUIP);

  m_builtCells = 0;
  m_list->removeAllChildren();
  m_goldTotal = m_petCoinTotal = 0;
  // The picks and the auto-select flag must be reset before cells are built, because addCell reads
  // both to mark a new cell.
  m_selection.clear();
  m_autoSelect = false;
  updatePrice();
  updateBtnState();

  m_ids.clear();
  switch (m_tab) {
    case BAG_PET:
      for (const auto& [id, pet] : pets().my_pets)
        if (isForSale(pet)) m_ids.push_back(id);
      break;
    case BAG_EQUIP:
      // Only pieces outside any grid slot are offered.
      for (const auto& [id, piece] : equipment().tagEquip)
        if (piece.nGrid == kNoGrid) m_ids.push_back(id);
      break;
    default:
      for (const auto& [id, item] : items().tagProp) m_ids.push_back(id);
  }
  // The size comes from the full id count, so the list scrolls over its whole length while cells
  // are still being added.
  m_list->setInnerContainerSize(bagGridSize(static_cast<int>(m_ids.size())));
  m_list->jumpToLeft();
  // The player can tap or auto-select before the last cell exists, so picks are kept by id and not
  // only in the cells.
  fillOneCellPerFrame(this, static_cast<int>(m_ids.size()), [this](int index) { addCell(index); });
  // Runs the scroll handler once by hand, so that the edge arrows fit the new list before the
  // player scrolls.
  scrolling(m_list, static_cast<int>(ScrollEvent::Scrolling));
}

void SellLayer::addCell(int index) {
  const int id = m_ids[index];
  Widget* cell = nullptr;
  switch (m_tab) {
    case BAG_PET: {
      auto* pet = PetTempCell::create();
      pet->setData(pets().findPet(id));
      pet->onTap(this, &SellLayer::petCellOnTouch);
      cell = pet;
      break;
    }
    case BAG_EQUIP: {
      auto* piece = EquipTempCell::create();
      piece->setData(equipment().findEquip(id));
      piece->onTap(this, &SellLayer::equipCellOnTouch);
      cell = piece;
      break;
    }
    default: {
      auto* item = PropTempCell::create();
      item->setData(items().findProp(id));
      item->onTap(this, &SellLayer::propCellOnTouch);
      cell = item;
    }
  }
  const auto selection = m_selection.find(id);
  // A cell built after auto-select takes its mark from the rule, which matches what
  // autoSelectCallback stored for its id. Otherwise the map decides, and an id that is not in it
  // starts unselected.
  selectable(cell)->setSelect(m_autoSelect ? isAutoSelected(id) : selection != m_selection.end() && selection->second);
  placeBagCell(m_list, cell, index);
  m_builtCells = index + 1;
}

void SellLayer::scrolling(ScrollView* sender, int event) { followBagScroll(sender, event, m_leftEdge, m_rightEdge); }

// Gives 0 when the record or its config row is gone, so such an entry adds nothing to the total.
// Items are priced for the whole stack, as a sale request carries ids and no amounts.
long long SellLayer::priceOf(int id) const {
  switch (m_tab) {
    case BAG_PET: {
      const PetItem* pet = pets().findPet(id);
      return pet && pet->getConfig() ? pet->getPrice() : 0;
    }
    case BAG_EQUIP: {
      const Equip* piece = equipment().findEquip(id);
      const EquipConfig* row = piece ? piece->getConfig() : nullptr;
      return row ? equipSalePrice(*row) : 0;
    }
    default: {
      const Prop* item = items().findProp(id);
      const PropConfig* row = item ? PropManger::getInstence()->getPropConfig(id) : nullptr;
      return row ? propSalePrice(*row, item->nNumber) : 0;
    }
  }
}

bool SellLayer::isAutoSelected(int id) const {
  if (m_tab == BAG_PET) {
    const PetItem* pet = pets().findPet(id);
    return pet && checkPetAutoSelect(*pet);
  }
  // On the item tab the piece stays null, so no item is ever auto-selected.
  const Equip* piece = m_tab == BAG_EQUIP ? equipment().findEquip(id) : nullptr;
  const EquipConfig* row = piece ? piece->getConfig() : nullptr;
  return row && checkEquipAutoSelect(*row);
}

void SellLayer::toggle(Widget* cell) {
  const int id = m_ids[cell->getTag()];
  const bool selected = selectable(cell)->changeSelect();
  long long& total = m_tab == BAG_PET ? m_petCoinTotal : m_goldTotal;
  // Adjusts the total by this one entry: from 300, picking a piece worth 50 gives 350, and tapping
  // it again returns to 300.
  total += selected ? priceOf(id) : -priceOf(id);
  // A deselected id stays in the map as false, so readers must test the value and not just whether
  // the key is present.
  m_selection[id] = selected;
  updatePrice();
  updateBtnState();
}

void SellLayer::autoSelectCallback(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  if (m_tab == BAG_PROP) return updateBtnState();
  m_autoSelect = true;
  // Auto-select replaces the picks made by hand, so the total starts again from zero.
  m_goldTotal = m_petCoinTotal = 0;
  // This loop only marks the cells that exist so far. The loop over the ids below covers the whole
  // list: with 10 of 40 cells built, all 40 entries are judged and priced.
  for (Node* cell : m_list->getChildren())
    selectable(static_cast<Widget*>(cell))->setSelect(isAutoSelected(m_ids[cell->getTag()]));
  long long& total = m_tab == BAG_PET ? m_petCoinTotal : m_goldTotal;
  m_selection.clear();
  for (const int id : m_ids) {
    m_selection[id] = isAutoSelected(id);
    if (m_selection[id]) total += priceOf(id);
  }
  updatePrice();
  updateBtnState();
}

void SellLayer::updatePrice() { m_total->setText(std::to_string(m_tab == BAG_PET ? m_petCoinTotal : m_goldTotal)); }

bool SellLayer::hasSellItem() const {
  return std::ranges::any_of(m_selection, [](const auto& entry) { return entry.second; });
}

void SellLayer::updateBtnState() {
  m_sure->setBright(hasSellItem());
  m_decompose->setBright(hasSellItem());
}

std::vector<int> SellLayer::selectedIds() const {
  std::vector<int> ids;
  for (const auto& [id, selected] : m_selection) {
    // Records can disappear between the pick and the sale, so ids that the tab's store no longer
    // knows are left out of the request.
    const bool exists = m_tab == BAG_PET     ? pets().findPet(id) != nullptr
                        : m_tab == BAG_EQUIP ? equipment().findEquip(id) != nullptr
                                             : items().findProp(id) != nullptr;
    if (selected && exists) ids.push_back(id);
  }
  return ids;
}

/// An evolved pet among the cells that are selected deserves a second thought.
bool SellLayer::asksBeforeSelling() const {
  return std::ranges::any_of(m_list->getChildren(), [](Node* node) {
    // The cast holds only on the pet tab, where addCell makes nothing but PetTempCell; the caller
    // checks the tab before calling.
    auto* cell = static_cast<PetTempCell*>(node);
    const PetItem* pet = cell->getSelect() ? cell->getData() : nullptr;
    return pet && pet->getConfig() && pet->getConfig()->form > 0;
  });
}

void SellLayer::comformCallback(Widget*, TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  // Only pets can lead to the question. The sale then waits for the player's confirmation instead
  // of being sent here.
  if (m_tab == BAG_PET && asksBeforeSelling()) {
    askToConfirm(this, lang("pet_sell_conform"), [this] { sellAlertCallback(); });
    return;
  }
  sendSellMsg();
}

void SellLayer::sendSellMsg() {
  const std::vector<int> ids = selectedIds();
  // A dimmed button can still deliver a tap, so an empty selection ends here without a request.
  if (ids.empty()) return;
  switch (m_tab) {
    case BAG_PET: {
      pro_pet::CSalePet request;
      for (const int id : ids) request.add_pet_id(id);
      return GAME_SEND(game_cmd::CSalePet, &request, true);
    }
    case BAG_EQUIP: {
      pro_equip::CSaleEquip request;
      for (const int id : ids) request.add_equip_ids(id);
      return GAME_SEND(game_cmd::CSaleEquip, &request, true);
    }
    default: {
      pro_prop::CSaleProp request;
      for (const int id : ids) request.add_prop_id(id);
      return GAME_SEND(game_cmd::CSaleProp, &request, true);
    }
  }
}

void SellLayer::petSellCallback(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SSalePet>(data, len);
  if (!reply) return;
  if (!succeeded(reply)) {
    showMessage("pet_sale_faild");
    // A refused sale keeps the list and the picks, but still announces new content.
    return QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  }
  tagGlobalUserData& player = profile();
  std::vector<RewardItem> rewards;
  // The gains compare the reply with the old balances, so the rewards are collected before the
  // balances are stored: 1000 going to 1200 shows 200. A balance that did not rise gives no entry.
  if (reply->has_gold_coin() && reply->gold_coin() > player.nGameCoin)
    rewards.push_back({reward_type_prop, MONEY_GOLD, gainOf(reply->gold_coin(), player.nGameCoin)});
  if (reply->has_pet_coin() && reply->pet_coin() > player.nBlackCoin)
    rewards.push_back({reward_type_prop, MONEY_PET_COIN, gainOf(reply->pet_coin(), player.nBlackCoin)});
  takeItemChanges(reply->prop_change(), rewards);
  if (!rewards.empty()) RewardAlert::initWithData(rewards);
  for (const int id : reply->remove_pet_ids()) pets().removePet(id);
  if (reply->has_gold_coin()) player.nGameCoin = reply->gold_coin();
  if (reply->has_pet_coin()) player.nBlackCoin = reply->pet_coin();
  // show reads the stores, so it must follow the removals, or the sold pets would be listed again.
  // It also drops the old picks.
  show(m_tab);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

void SellLayer::equipSellCallback(const char* data, int len) {
  const auto reply = parseReply<pro_equip::SSaleEquip>(data, len);
  if (!reply) return;
  tagGlobalUserData& player = profile();
  std::vector<RewardItem> rewards;
  // Computed against the balance before the sale, which is overwritten further down.
  if (reply->has_gold_coin()) rewards.push_back({reward_type_prop, MONEY_GOLD, gainOf(reply->gold_coin(), player.nGameCoin)});
  takeItemChanges(reply->prop_change(), rewards);
  for (const int id : reply->remove_equips()) equipment().deleteEquip(id);
  if (reply->has_gold_coin()) player.nGameCoin = reply->gold_coin();
  // Rebuilds the list once the sold pieces have left the store.
  show(m_tab);
  RewardAlert::initWithData(rewards);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

void SellLayer::propSellCallback(const char* data, int len) {
  const auto reply = parseReply<pro_prop::SSaleProp>(data, len);
  if (!reply) return;
  if (succeeded(reply)) {
    tagGlobalUserData& player = profile();
    if (reply->has_gold_coin()) {
      // The alert takes its gain from the old balance, so it comes before the assignment below.
      RewardAlert::initWithData({{reward_type_prop, MONEY_GOLD, gainOf(reply->gold_coin(), player.nGameCoin)}});
      player.nGameCoin = reply->gold_coin();
    }
    for (const int id : reply->remove_prop_ids()) items().deleteProp(id);
    show(m_tab);
  }
  // Sent after a refusal as well as after a sale; only a reply that cannot be parsed skips it.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

void SellLayer::closeCallback() {
  // The listener is a member and removal may destroy this window, so it is called first.
  if (m_closeListener) m_closeListener();
  removeFromParent();
}
