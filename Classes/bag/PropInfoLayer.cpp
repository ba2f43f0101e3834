/*
 * Shows one inventory item and decides what its use button does. propuse picks the action from the
 * effect in the item's config row: send the use to the server, open another screen, or explain why
 * neither is possible. A successful use comes back as an event that refreshes the item or hides
 * the window. The item is looked up by its id on each use, and a closing flag stops further uses
 * while the window goes away.
 */
#include "bag/PropInfoLayer.h"

#include "Public/PlayerData.h"
#include "bag/BagLayer.h"
#include "data/BagRules.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/PropManger.h"
#include "engine/ui/Widgets.h"
#include "shell/Feature.h"
#include "shell/SubViewType.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/cells/PropCells.h"

using namespace engine;

namespace {

/// Food opens with feeding, which the level table lists seventh.
constexpr int kOpenFoodItems = 7;

CGlobalPropInfo& items() { return *CGlobalPropInfo::GetInstance(); }

// The opening level itself counts: with an opening level of 30, a player at 30 passes and one at
// 29 does not.
bool isOpenAt(int function) { return profile().nLevel >= Config::getInstence()->getOpenLv(function); }

/// The effects of items that the server uses at once, without a key.
bool isUsedAtOnce(int effect) {
  switch (effect) {
    case 1:
    case 2:
    case 11:
    case 12:
    case 13:
    case 15: return true;
    default: return false;
  }
}

}  // namespace

void PropInfoLayer::close() {
  if (PropInfoLayer* open = findWindow<PropInfoLayer>(kTag)) open->hide();
}

PropInfoLayer::PropInfoLayer() {
  // Both events are bound to this object, so the destructor has to delete both registrations.
  QorEventCenter::getInstence()->registerQorEvent(EVENT_REWARD_ONE_MORE, this, &PropInfoLayer::oneMoreUse);
  QorEventCenter::getInstence()->registerQorEvent(EVENT_PROP_USED, this, &PropInfoLayer::onPropUseSuccess);
}

PropInfoLayer::~PropInfoLayer() {
  QorEventCenter::getInstence()->deleteQorEvent(EVENT_REWARD_ONE_MORE, this);
  QorEventCenter::getInstence()->deleteQorEvent(EVENT_PROP_USED, this);
}

bool PropInfoLayer::init() {
  if (!TouchGroup::init()) return false;
  m_body = addLayout(this, "PropsUI_details.json")->child("Image_2");
  Widget* background = m_body->child("ImageView_bg");
  m_cell = PropBagCell::create();
  background->child("ImageView_prop")->addChild(m_cell);
  m_name = background->child<Label>("Label_name");
  m_description = background->child<Label>("Label_miaoshu");
  m_price = background->find<AtlasLabel>("AtlasLabel_price");
  background->child("Button_close")->onTap(this, &PropInfoLayer::hide);
  background->child("Button_shiyong")->addTouchEventListener(this, &PropInfoLayer::propuse);
  return true;
}

void PropInfoLayer::show(Prop* item) {
  show();
  setData(item);
}

void PropInfoLayer::show() {
  // A window that is already closing can be shown again: the flag is cleared so that the use
  // button works, and the body's running actions are stopped before the pop-in starts on it.
  m_isClosing = false;
  setVisible(true);
  setTouchEnabled(true);
  m_body->stopAllActions();
  popIn(m_body);
}

void PropInfoLayer::setData(Prop* item) {
  // A null item, or one without a config row, changes nothing: the previous item and its id stay
  // in place.
  const PropConfig* row = item ? PropManger::getInstence()->getPropConfig(item->nPropId) : nullptr;
  if (!row) return;
  m_itemId = item->nPropId;
  m_cell->setData(item);
  static_cast<Label*>(m_name)->setText(row->name);
  static_cast<Label*>(m_description)->setText(row->desc);
  static_cast<AtlasLabel*>(m_price)->setText(std::to_string(row->price));
}

void PropInfoLayer::hide() {
  m_isClosing = true;
  popOutAndRemove(m_body, this);
}

// Looks the item up afresh, because a use may have removed its record. An id of 0 means that no
// item has been set yet.
Prop* PropInfoLayer::shownItem() const { return m_itemId ? items().findProp(m_itemId) : nullptr; }

void PropInfoLayer::leadAway(bool closesBag) {
  hide();
  if (closesBag) BagLayer::close();
}

void PropInfoLayer::propuse(Widget*, TouchEvent event) {
  const Prop* item = shownItem();
  // Only the end of a touch counts as a tap. The closing check covers taps that arrive while the
  // pop-out is still running.
  if (event != TouchEvent::Ended || m_isClosing || !item) return;
  const PropConfig* row = PropManger::getInstence()->getPropConfig(item->nPropId);
  if (!row) return;
  const int effect = row->effect;

  // These effects finish here in either case: with a full bag no request is sent, and the switch
  // below is not reached.
  if (isUsedAtOnce(effect)) {
    if (!isFullPackage(kAnyBag)) items().propUse(item->nPropId);
    return;
  }
  switch (effect) {
    case 3: {
      if (isFullPackage(kAnyBag)) return;
      // param2 holds the id of the key item. With none in the bag the message names both key and
      // item; with one or more the use goes to the server.
      if (items().propNum(row->param2) < 1) {
        const PropConfig* key = PropManger::getInstence()->getPropConfig(row->param2);
        showMessage("prop_use_need_key", key ? key->name : std::string(), row->name);
        return;
      }
      return items().propUse(item->nPropId);
    }
    case 4:
      // Below the opening level the player gets a message and this window stays open. The other
      // level-gated effects follow the same pattern.
      if (!isOpenAt(kOpenPetAdvance)) return (void)showMessage("pet_jinjie_lv_limit");
      openFeature(Feature::PetGrowthTab, SUBVIEW_JINJIE);
      return leadAway(true);
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      if (!isOpenAt(kOpenEquipEnchant)) return (void)showMessage("equip_fumo_lv_limit");
      openFeature(Feature::Enchanting);
      return leadAway(true);
    case 16:
      if (!isOpenAt(kOpenFoodItems)) return (void)showMessage("siyang_lv_limit");
      openFeature(Feature::PetGrowthTab, SUBVIEW_WEIYANG);
      // close hides only this window, so the bag stays open, unlike after leadAway(true).
      return close();
    case 17:
      if (!isOpenAt(kOpenPetEvolve)) return (void)showMessage("pet_jinhua_lv_limit");
      openFeature(Feature::PetGrowthTab, SUBVIEW_JINHUA);
      return leadAway(true);
    case 18:
      openFeature(Feature::Lottery);
      BagLayer::close();
      // Removes the window directly, without the pop-out that hide would play.
      return removeFromParent();
    case 19:
      // A change of camp needs a player who has no guild and already has a camp; both are checked
      // before the request is sent.
      if (profile().nGuid != 0) return (void)showMessage("change_camp_prop_guild");
      if (profile().nCamp == 0) return (void)showMessage("change_camp_prop_self");
      return items().propUse(item->nPropId);
    case 20:
      if (!isOpenAt(kOpenPetCultivate))
        return (void)showMessage("pet_peiyang_lv_limit", Config::getInstence()->getOpenLv(kOpenPetCultivate));
      openFeature(Feature::PetGrowthTab, SUBVIEW_PEIYANG);
      return leadAway(true);
    case 23:
      if (!isOpenAt(kOpenPetBreak)) return (void)showMessage("Available at Level 70");
      openFeature(Feature::PetGrowthTab, SUBVIEW_TUPO);
      return close();
    default: return;
  }
}

// Passes Ended so that the call gets through the touch check in propuse as a real tap would.
void PropInfoLayer::oneMoreUse() { propuse(nullptr, TouchEvent::Ended); }

void PropInfoLayer::onPropUseSuccess() {
  if (m_isClosing) return;
  Prop* used = items().findProp(PropManger::getInstence()->usedPropId());
  // With two left after a use, the window is redrawn with the new count; with none left, or the
  // record gone, it hides.
  if (used && used->nNumber > 0) return setData(used);
  hide();
}
