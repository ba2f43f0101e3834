/*
 * Describes pets, equipment, items, their chips and skills in one shared tip. Each `show` looks up
 * the thing's config, reveals and fills the icon of its kind, and ends in `present`, which writes
 * the texts and price, places the panel and puts the tip into the scene. The overload that takes a
 * type and an id builds a short-lived record first and passes it to the overload for that kind.
 * Closing takes the tip out of the scene but keeps the instance for the next `show`.
 */
#include "ui/tips/QorTip.h"

#include "Public/PicturePaths.h"
#include "Public/RewardIcons.h"
#include "Public/view/ViewHelpers.h"
#include "data/EquipCFGManager.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "data/PropManger.h"
#include "data/SkillManager.h"
#include "engine/ui/Panel.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"
#include "ui/icons/EquipIcon.h"
#include "ui/icons/PetSmallIcon.h"
#include "ui/icons/PropIcon.h"

using namespace engine;

namespace {

/// Never released: at exit the engine that its widgets draw with is already gone.
QorTip* theTip = nullptr;

// Binds a temporary to a reference, so that its address can go to the pointer overload that
// `Record` selects. The record dies once the call returns, so no `show` may keep the pointer.
template <class Record>
void showTemporary(const Record& record, Vec2 point) {
  QorTip::show(&record, point);
}

// Gives a pet that nobody owns the fields that its tip reads: level 1, free, and with the given
// strive.
PetItem newPet(int configId, int strive) {
  PetItem pet;
  pet.config_id = configId;
  pet.level = 1;
  pet.status = pet_free;
  pet.strive = strive;
  return pet;
}

Equip newEquip(int configId) {
  Equip equip;
  equip.nConfigId = configId;
  return equip;
}

}  // namespace

QorTip* QorTip::getInstence() {
  if (!theTip) {
    theTip = engine::create<QorTip>();
    // This extra reference keeps the tip alive while it is out of the scene; without it,
    // `removeFromParent` could destroy the tip and leave `theTip` dangling.
    theTip->retain();
  }
  return theTip;
}

bool QorTip::init() {
  Widget* root = addLayout(this, "tips.json");
  root->addTouchEventListener([this](Widget* sender, TouchEvent event) { close(sender, event); });
  Panel* panel = root->child<Panel>("Panel_2");
  panel->setBackGroundColorEnabled(false);
  m_panel = panel;

  m_iconFrame = panel->child<ImageView>("Image_icon");
  // The order is binding: `reveal` and `setState` find an icon by its distance from
  // `reward_type_pet`, so a new kind must take the same place here as in the enum.
  m_icons = {PetSmallIcon::create(),  PetChipPhotoIcon::create(), EquipIcon::create(),
             EquipChipIcon::create(), PropIcon::create(),         PropChipIcon::create()};
  for (Widget* icon : m_icons) m_iconFrame->addChild(icon);

  m_price = panel->child<AtlasLabel>("AtlasLabel_price");
  m_name = panel->child<Label>("Label_name");
  m_description = panel->child<Label>("Label_miaoshu");
  m_currency = panel->child<ImageView>("Image_currency");
  return true;
}

template <class Icon>
Icon* QorTip::reveal(RewardType type) {
  setState(type);
  // The cast is unchecked, so a caller must name the class that `init` put into this type's slot.
  return static_cast<Icon*>(m_icons[type - reward_type_pet]);
}

void QorTip::show(const PetItem* pet, Vec2 point) {
  if (!pet) return;
  const PetConfig* config = pet->getConfig();
  auto* icon = getInstence()->reveal<PetSmallIcon>(reward_type_pet);
  icon->setData(config->icon_id, pet->advance, pet->getStar(), config->form, pet->level);
  getInstence()->present(config->name, config->desc, point, pet->getPrice(), MONEY_PET_COIN);
}

void QorTip::show(const PetChipItem* chip, Vec2 point) {
  if (!chip) return;
  // Name and description are those of the pet that the chip makes, and no price is given, so
  // `present` hides it. The other two kinds of chip are shown under their own names.
  const PetConfig* pet = PetManager::getInstence()->getPetConfig(chip->getConfig()->target_id);
  getInstence()->reveal<PetChipPhotoIcon>(reward_type_petchip)->showChip(chip->chip_id);
  getInstence()->present(pet->name, pet->desc, point);
}

void QorTip::show(const Equip* equip, Vec2 point) {
  if (!equip) return;
  const EquipConfig* config = equip->getConfig();
  getInstence()->reveal<EquipIcon>(reward_type_equip)->showKind(equip->nConfigId);
  getInstence()->present(config->name, config->desc, point, config->base_price, MONEY_GOLD);
}

void QorTip::show(const EquipChip* chip, Vec2 point) {
  if (!chip) return;
  const EquipChipConfig* config = EquipCFGManager::getInstence()->getEquipChipConfig(chip->nEquipChipId);
  getInstence()->reveal<EquipChipIcon>(reward_type_equipchip)->showChip(chip->nEquipChipId);
  getInstence()->present(config->name, config->desc, point);
}

void QorTip::show(const Prop* item, Vec2 point) {
  if (!item) return;
  const PropConfig* config = PropManger::getInstence()->getPropConfig(item->nPropId);
  getInstence()->reveal<PropIcon>(reward_type_prop)->setData(config->icon_id, config->quality);
  getInstence()->present(config->name, config->desc, point, config->price, MONEY_GOLD);
}

void QorTip::show(const PropChip* chip, Vec2 point) {
  if (!chip) return;
  const PropChipConfig* config = PropManger::getInstence()->getPropChipConfig(chip->nPropChipId);
  getInstence()->reveal<PropChipIcon>(reward_type_propchip)->showChip(chip->nPropChipId);
  // The description is that of the whole item, fetched by the item's id, while the name is the
  // chip's.
  getInstence()->present(config->name, GetIconDescribe(reward_type_prop, config->prop_id), point);
}

void QorTip::show(int type, int id, int num, Vec2 point) {
  switch (type) {
    // For a pet the number is its strive, for the chips and items it is a count, and for equipment
    // it is ignored.
    case reward_type_pet: return showTemporary(newPet(id, num), point);
    case reward_type_petchip: return showTemporary(PetChipItem{id, num}, point);
    case reward_type_equip: return showTemporary(newEquip(id), point);
    case reward_type_equipchip: return showTemporary(EquipChip{id, num}, point);
    case reward_type_prop: return showTemporary(Prop{id, num}, point);
    case reward_type_propchip: return showTemporary(PropChip{id, num}, point);
    default: return;
  }
}

void QorTip::show(const RewardItem* reward, Vec2 point) {
  if (reward) show(reward->reward_type, reward->config_id, reward->num, point);
}

void QorTip::show(int skillId, Vec2 point) {
  const SkillConfig* skill = SkillManager::getInstence()->getSkillConfig(skillId);
  QorTip* tip = getInstence();
  // A skill has no icon widget of its own: its picture goes onto the frame itself, and the icons,
  // which are the frame's children, are hidden so that they do not cover it.
  tip->setState(false);
  tip->m_iconFrame->loadTexture(getSkillSmallPath(skill->skill_icon));
  tip->present(skill->skill_name, skill->desc, point);
}

void QorTip::present(const std::string& name, const std::string& description, Vec2 point, int price, int currency) {
  m_name->setText(name);
  m_description->setText(description);
  setPrice(price);
  // Without a price the currency picture is hidden by `setPrice`, so the default currency 0 is not
  // looked up.
  if (price != 0) m_currency->loadTexture(GetIconAddress(reward_type_prop, currency));
  setTargetPos(point);
  addToScene();
}

void QorTip::close() {
  // Reads the pointer directly, because `getInstence` would build the whole tip just to close it.
  if (theTip) theTip->removeFromParent();
}

void QorTip::close(Widget*, TouchEvent event) {
  if (event == TouchEvent::Ended) removeFromParent();
}

void QorTip::setState(RewardType type) {
  // The counter runs along with the icons from `reward_type_pet`: for `reward_type_petchip` it
  // matches at the second icon, and the other five are hidden.
  for (int kind = reward_type_pet; Widget * icon : m_icons) icon->setVisible(kind++ == type);
}

void QorTip::setState(bool visible) {
  for (Widget* icon : m_icons) icon->setVisible(visible);
}

void QorTip::setPrice(int price) {
  m_price->setText(std::to_string(price));
  m_price->setVisible(price != 0);
  m_currency->setVisible(price != 0);
}

/// The screen's point is used inside the canvas as it stands, so on a narrow screen the tip lies a little further left.
void QorTip::setTargetPos(Vec2 point) { m_panel->setPosition(getTipPos(point, m_panel->getSize())); }

void QorTip::addToScene() { addWindow(this, TAG_ITEM_TIP); }

// Moves are ignored, so the tip stays where the touch began. A cancelled touch must close it too,
// or the tip would remain after the finger has slid off.
void followTouchWithTip(Widget* sender, TouchEvent event, const std::function<void(Vec2)>& show, void (*close)()) {
  if (event == TouchEvent::Began) show(sender->getTouchStartPos());
  if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) close();
}

void showTipWhilePressed(Widget* widget, RewardItem reward) {
  widget->setTouchEnabled(true);
  // The listener holds its own copy of the reward, since it runs long after the caller's has gone.
  // The inner lambda may refer to that copy, as it is called before the listener returns.
  widget->addTouchEventListener([reward](Widget* sender, TouchEvent event) {
    followTouchWithTip(sender, event, [&](Vec2 point) { QorTip::show(&reward, point); });
  });
}
