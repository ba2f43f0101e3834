/*
 * Shows the cost and effect of a pet's next advance step, requests the step and applies the reply.
 * updateSelectPet either fills the requirement panel or hands over to showCannotAdvance, which
 * turns the touch widgets off. setOneProp draws an item slot and also stores the id and count that
 * showPropTip uses later. The press checks live amounts again before sending, and jinjieCallback
 * updates pet, gold and items before it raises the events and redraws the tab.
 */
#include "pets/PetStrengthJinjie.h"

#include "Public/PicturePaths.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PetAdvanceManager.h"
#include "data/PetGrowthRules.h"
#include "data/PetManager.h"
#include "data/PetSpecialManager.h"
#include "data/PropManger.h"
#include "data/QorEvent.h"
#include "data/RewardItem.h"
#include "engine/ui/Widgets.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "pets/GrowthFigures.h"
#include "pets/PetStrenthPulic.h"
#include "ui/DiaoLuoLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"
#include "ui/Window.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

const PetAdvanceConfig* nextStepOf(const PetItem& pet) {
  const PetConfig& kind = *pet.getConfig();
  // The row is keyed by the advance the pet has now, not the one it will reach: at advance 2, row
  // 2 holds the price of going to 3. The lookup can yield null, which btnJinjieCallback tests for.
  return PetAdvanceManager::getInstence()->getPetAdvanceConfig(kind.form, static_cast<int>(kind.element), pet.advance);
}

int owned(int itemId) { return CGlobalPropInfo::GetInstance()->propNum(itemId); }

/// Whether the player holds enough of both items of the step; an item id of 0 asks for nothing.
bool hasItemsFor(const PetAdvanceConfig& step) {
  // Agrees with setOneProp, which also treats id 0 as met. With no first item and 5 of 5 of the
  // second, the result is true.
  return (step.prop_id1 == 0 || owned(step.prop_id1) >= step.prop_number1) &&
         (step.prop_id2 == 0 || owned(step.prop_id2) >= step.prop_number2);
}

}  // namespace

bool PetStrengthJinjie::init() {
  Widget* root = addTabLayout("pet_strength_jinjie.json");
  m_canAdvance = root->child("Panel_jinjie");
  m_cannotAdvance = root->child("Panel_bunengjinjie");
  m_button = m_canAdvance->child("Button_jinjie");
  m_before = m_canAdvance->child<ImageView>("Image_jinhuaqian");
  m_after = m_canAdvance->child<ImageView>("Image_jinhuahou");
  // The tip listeners sit on the portraits, so the frames inside them are kept out of touch
  // handling.
  m_before->child("Image_jinhuaqianpinzhi")->setTouchEnabled(false);
  m_after->child("Image_jinhuahoupinzhi")->setTouchEnabled(false);
  for (int n = 0; n < 2; ++n) {
    ItemArea& item = m_items[n];
    // The layout counts areas and labels from 1 but icons from 0: the first slot is made of
    // Panel_prop1, AtlasLabel_propown1 and Image_prop_0.
    const std::string number = std::to_string(n + 1);
    item.area = m_canAdvance->child("Panel_prop" + number);
    item.icon = m_canAdvance->child<ImageView>("Image_prop_" + std::to_string(n));
    item.own = item.area->child("AtlasLabel_propown" + number);
    item.need = item.area->child("AtlasLabel_propneed" + number);
  }
  bindButtons();
  return true;
}

void PetStrengthJinjie::bindButtons() {
  m_button->onTap(this, &PetStrengthJinjie::btnJinjieCallback);
  for (ItemArea& item : m_items) item.icon->onTap(this, &PetStrengthJinjie::showPropTip);
  m_before->addTouchEventListener(this, &PetStrengthJinjie::showPetTip);
  m_after->addTouchEventListener(this, &PetStrengthJinjie::showPetTip);
}

PetItem* PetStrengthJinjie::chosenPet() const { return PetManager::getInstence()->findPet(m_petId); }

void PetStrengthJinjie::updateSelectPet(PetItem* pet) {
  // jinjieCallback passes the result of its lookup straight in, so null must be accepted here; the
  // tab then stays as it was.
  if (!pet) return;
  m_petId = pet->pet_id;
  if (!growth::canAdvance(*pet)) return showCannotAdvance(*pet);

  m_canAdvance->setVisible(true);
  m_cannotAdvance->setVisible(false);
  const PetAdvanceConfig& step = *nextStepOf(*pet);
  // The special of the advance to come, not of the present one. A step without a special leaves
  // the line empty, which also clears the text of the pet shown before.
  const PetSpecialConfig* special =
      PetSpecialManager::getInstence()->getPetSpecialConfig(pet->getConfig()->special(pet->advance + 1));
  m_canAdvance->child<Label>("Label_skill_1")->setText(special ? special->name + ":" + special->desc : std::string());

  Widget* levelNeeded = m_canAdvance->child("AtlasLabel_lvneed");
  showNumber(m_canAdvance->child("AtlasLabel_lvnow"), pet->level);
  showNumber(levelNeeded, step.pet_level);
  const bool levelMet = pet->level >= step.pet_level;
  showRequirement(levelNeeded, levelMet);

  Widget* gold = m_canAdvance->child("AtlasLabel_jinbi_1");
  showNumber(gold, profile().nGameCoin);
  showNumber(m_canAdvance->child("AtlasLabel_jinbi2_1"), step.gold_coin_use);
  const bool goldMet = profile().nGameCoin >= step.gold_coin_use;
  showRequirement(gold, goldMet);

  // A row of two items shows both; a row of none shows the first area empty.
  const bool firstMet = setOneProp(m_items[0], step.prop_id1, step.prop_number1);
  // Both results are stored before they are combined. Calling setOneProp inside the && below would
  // skip drawing the second slot whenever the first falls short.
  const bool secondMet = setOneProp(m_items[1], step.prop_id2, step.prop_number2);
  // The icon is a child of the panel, not of this area, so hiding the area does not hide it;
  // setOneProp does that itself.
  m_items[1].area->setVisible(step.prop_id2 != 0);
  // Relies on the item ids that setOneProp has just stored, and switches icons on again after
  // showCannotAdvance.
  for (ItemArea& item : m_items) item.icon->setTouchEnabled(item.itemId != 0);

  const std::string portrait = getPetPhotoPath(pet->getConfig()->icon_id);
  m_before->loadTexture(portrait);
  // Advancing keeps the kind, so both sides share one portrait and only the frame differs: advance
  // 2 on the left stands beside 3 on the right.
  m_after->loadTexture(portrait);
  m_before->child<ImageView>("Image_jinhuaqianpinzhi")->loadTexture(getSmallPetColorBoxPath(pet->advance));
  m_after->child<ImageView>("Image_jinhuahoupinzhi")->loadTexture(getSmallPetColorBoxPath(pet->advance + 1));
  m_before->setTouchEnabled(true);
  m_after->setTouchEnabled(true);

  // A dim button still answers with the reason.
  m_button->setBright(firstMet && secondMet && levelMet && goldMet);
  m_button->setTouchEnabled(true);
}

void PetStrengthJinjie::showCannotAdvance(const PetItem& pet) {
  m_canAdvance->setVisible(false);
  m_cannotAdvance->setVisible(true);
  // Hiding the panel is not enough, as hidden widgets still take touches.
  for (ItemArea& item : m_items) item.icon->setTouchEnabled(false);
  m_before->setTouchEnabled(false);
  m_after->setTouchEnabled(false);
  m_button->setTouchEnabled(false);
  const bool canEvolve = PetManager::getInstence()->hasNextFormPet(*pet.getConfig());
  Widget* note = m_cannotAdvance->child("Image_bunengjinjie");
  // Exactly one of the two labels is visible, depending on whether the pet's kind has a further
  // form.
  note->child("Label_jinhua")->setVisible(canEvolve);
  note->child("Label_jinhua2")->setVisible(!canEvolve);
}

bool PetStrengthJinjie::setOneProp(ItemArea& item, int itemId, int needed) {
  // Stored for showPropTip, and set for an empty slot too, so that nothing of the previous pet's
  // item remains.
  item.itemId = itemId;
  item.owned = itemId != 0 ? owned(itemId) : 0;
  if (itemId == 0) {
    item.icon->setVisible(false);
    showNumber(item.own, 0);
    showNumber(item.need, 0);
    showRequirement(item.own, true);
    // An unused slot counts as met and so never dims the button.
    return true;
  }
  const PropConfig* row = PropManger::getInstence()->getPropConfig(itemId);
  showNumber(item.own, item.owned);
  showNumber(item.need, needed);
  showRequirement(item.own, item.owned >= needed);
  // An item without a config row falls back to icon id 0 instead of dereferencing null.
  item.icon->loadTexture(CGlobalPropInfo::getPropIconPath(row ? row->icon_id : 0));
  item.icon->setVisible(true);
  return item.owned >= needed;
}

void PetStrengthJinjie::btnJinjieCallback() {
  const PetItem* pet = chosenPet();
  const PetAdvanceConfig* step = pet ? nextStepOf(*pet) : nullptr;
  // Covers both a pet that is gone and one without a further row.
  if (!step) return;
  if (profile().nGameCoin < step->gold_coin_use) return (void)showMessage("not_enough_gold");
  if (pet->level < step->pet_level) return (void)showMessage("pet_level_cannot_advance");
  if (!hasItemsFor(*step)) return (void)showMessage("not_enough_prop");

  m_pendingPetId = pet->pet_id;
  pro_pet::CPetAdvance request;
  request.set_pet_id(pet->pet_id);
  GAME_SEND(game_cmd::CPetAdvance, &request, true);
}

void PetStrengthJinjie::jinjieCallback(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SPetAdvance>(data, len);
  // Cleared before the result is examined, so after a refusal a stray second reply finds 0 and is
  // dropped.
  const int petId = std::exchange(m_pendingPetId, 0);
  if (!reply || petId == 0) return;  // a reply that nobody here asked for
  if (!succeeded(reply)) return;

  if (PetItem* pet = PetManager::getInstence()->findPet(petId); pet && reply->has_advance()) {
    // The server's value is taken over rather than counting up here. updateSkillInfo comes after
    // it, so that the skills are worked out from the new advance.
    pet->advance = reply->advance();
    pet->updateSkillInfo();
  }
  if (reply->has_gold_coin()) profile().nGameCoin = reply->gold_coin();
  for (const pro_prop::PropChange& change : reply->prop_changes())
    CGlobalPropInfo::GetInstance()->propChange(change.prop_id(), change.prop_number());
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_PET_CHANGED);
  // Redraws the pet chosen now, which need not be the one that advanced. It comes after the new
  // amounts are stored, and may switch to the other panel if no further step is possible.
  updateSelectPet(chosenPet());
  m_pub->OnPlayAnimation();
}

void PetStrengthJinjie::showPropTip(Widget* sender) {
  // The id test skips empty slots. The count is the one stored at the last redraw.
  for (const ItemArea& item : m_items)
    if (sender == item.icon && item.itemId != 0) DiaoLuoLayer::show(reward_type_prop, item.itemId, item.owned);
}

void PetStrengthJinjie::showPetTip(Widget* sender, TouchEvent event) {
  const PetItem* pet = chosenPet();
  if (!pet) return;
  // The after portrait shows the pet as it will be, one step on.
  PetItem shown = *pet;
  // Raises the copy only; a live pet at advance 2 stays at 2 while the tip shows 3.
  if (sender == m_after) ++shown.advance;
  followTouchWithTip(sender, event, [&](Vec2 point) { QorTip::show(&shown, point); });
}
