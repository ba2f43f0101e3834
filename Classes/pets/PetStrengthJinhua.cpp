/*
 * Shows what a pet becomes when it evolves and what that costs, then sends the request and applies
 * the reply. updateSelectPet picks one of two panels: the final one switches the touch widgets
 * off, and the other fills the labels and switches them on again. The press checks the
 * requirements afresh, because a dim button still takes touches. The id stored at sending ties the
 * reply to its pet, and the model is changed before the events go out, so that listeners read the
 * new state.
 */
#include "pets/PetStrengthJinhua.h"

#include <string>
#include <utility>

#include "Public/PicturePaths.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PetEvolveManger.h"
#include "data/PetManager.h"
#include "data/PropManger.h"
#include "data/RewardItem.h"
#include "data/SkillManager.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "pets/PetStrenthPulic.h"
#include "ui/DiaoLuoLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/tips/QorTip.h"

using namespace engine;
using std::to_string;

namespace {

constexpr Color kMet{255, 255, 255};
constexpr Color kUnmet{255, 0, 0};

void showRequirement(AtlasLabel* label, bool met) { label->setColor(met ? kMet : kUnmet); }

/// A pet whose kind has a further form but no evolve row needs nothing.
const PetEvolveConfig& evolveRow(const PetItem& pet) {
  return *PetEvolveManger::getInstence()->getPecEvolveConfig(pet.config_id);
}

/// The latest of its skills that a pet has: the third, else the second, else the first.
int latestSkill(const PetItem& pet) {
  // Slots are tried from the last to the first: with ids 11, 12 and 0, slot 2 is empty and slot 1
  // gives 12. Slot 0 is the fallback and is returned even when its id is 0.
  for (int slot = 2; slot > 0; --slot)
    if (pet.skills[slot].id != 0) return pet.skills[slot].id;
  return pet.skills[0].id;
}

}  // namespace

bool PetStrengthJinhua::init() {
  Widget* root = addTabLayout("pet_strength_jinhua.json");
  m_final = root->child("Panel_28");
  m_body = root->child("Panel_43");
  m_level = m_body->find<AtlasLabel>("AtlasLabel_now");
  m_levelNeeded = m_body->find<AtlasLabel>("AtlasLabel_lvneed");
  m_itemsOwned = m_body->find<AtlasLabel>("AtlasLabel_propown");
  m_itemsNeeded = m_body->find<AtlasLabel>("AtlasLabel_propneed");
  m_gold = m_body->find<AtlasLabel>("AtlasLabel_jinbi");
  m_goldNeeded = m_body->find<AtlasLabel>("AtlasLabel_jinbi2");
  m_item = m_body->find<ImageView>("Image_prop");
  m_before = m_body->find<ImageView>("Image_jinhuaqian");
  m_beforeFrame = m_body->find<ImageView>("Image_jinhuaqianpinzhi");
  m_after = m_body->find<ImageView>("Image_jinhuahou");
  m_afterFrame = m_body->find<ImageView>("Image_jinhuahoupinzhi");
  m_skill = m_body->find<Label>("Label_skill");
  m_button = m_body->find("Button_jinhua");
  // Has to follow the lookups above, since it attaches handlers to the widgets they found.
  bindButtons();
  m_final->setVisible(false);
  return true;
}

void PetStrengthJinhua::bindButtons() {
  m_item->setTouchEnabled(true);
  m_item->onTap(this, &PetStrengthJinhua::showPorpTip);
  m_before->addTouchEventListener(this, &PetStrengthJinhua::showPetTip);
  m_after->addTouchEventListener(this, &PetStrengthJinhua::showPetTip);
  m_button->onTap(this, &PetStrengthJinhua::jinhuaBtnTouch);
}

PetItem* PetStrengthJinhua::chosenPet() const { return PetManager::getInstence()->findPet(m_petId); }

void PetStrengthJinhua::updateSelectPet(PetItem* pet) {
  m_petId = pet->pet_id;
  // This test has to come before showNextForm, which dereferences the evolve row and the config of
  // the next form.
  if (!PetManager::getInstence()->hasNextFormPet(*pet->getConfig())) return showFinalPanel();
  showNextForm(*pet);
}

void PetStrengthJinhua::showFinalPanel() {
  m_final->setVisible(true);
  m_body->setVisible(false);
  // Hidden widgets still take touches: nothing here may send a request for a pet that cannot evolve.
  for (Widget* widget : {static_cast<Widget*>(m_item), static_cast<Widget*>(m_before), static_cast<Widget*>(m_after), m_button})
    widget->setTouchEnabled(false);
}

void PetStrengthJinhua::showNextForm(const PetItem& pet) {
  m_final->setVisible(false);
  m_body->setVisible(true);
  const PetEvolveConfig& row = evolveRow(pet);
  const int owned = CGlobalPropInfo::GetInstance()->propNum(row.prop_id);
  const int gold = profile().nGameCoin;
  m_level->setText(to_string(pet.level));
  m_levelNeeded->setText(to_string(row.level));
  m_itemsOwned->setText(to_string(owned));
  m_itemsNeeded->setText(to_string(row.prop_number));
  m_goldNeeded->setText(to_string(row.gold_coin));
  m_gold->setText(to_string(gold));

  m_itemId = row.prop_id;
  // The tip shows this stored count, which is as fresh as the last redraw of the panel.
  m_itemsHeld = owned;
  m_item->loadTexture(CGlobalPropInfo::getPropIconPath(PropManger::getInstence()->getPropConfig(row.prop_id)->icon_id));
  // Undoes showFinalPanel, which may have run for the pet chosen before; the portraits and the
  // button are switched on again below for the same reason.
  m_item->setTouchEnabled(true);

  const bool levelMet = pet.level >= row.level;
  const bool itemsMet = owned >= row.prop_number;
  const bool goldMet = gold >= row.gold_coin;
  // The level marks the needed number, while item and gold mark the held one. Meeting a
  // requirement exactly is enough: level 30 of 30 stays white.
  showRequirement(m_levelNeeded, levelMet);
  showRequirement(m_itemsOwned, itemsMet);
  showRequirement(m_gold, goldMet);
  // Dim, but it still answers: the press names what is missing.
  m_button->setBright(levelMet && itemsMet && goldMet);
  m_button->setTouchEnabled(true);

  const PetManager& pets = *PetManager::getInstence();
  const PetConfig& kind = *pet.getConfig();
  const PetConfig& next = *pets.findPetConfig(kind.evolve_group_id, pets.findNextForm(kind));
  m_before->loadTexture(getPetPhotoPath(kind.icon_id));
  m_before->setTouchEnabled(true);
  m_beforeFrame->loadTexture(getSmallPetColorBoxPath(pet.advance));
  // Works on a copy, so the preview never alters the player's pet. Only the kind is swapped; the
  // advance is carried over, which is why both frames load the same picture.
  m_nextForm = pet;
  m_nextForm.config_id = next.config_id;
  m_after->loadTexture(getPetPhotoPath(next.icon_id));
  m_after->setTouchEnabled(true);
  m_afterFrame->loadTexture(getSmallPetColorBoxPath(pet.advance));

  // Must follow the change of config_id and come before latestSkill, or the line would name a
  // skill of the present form.
  m_nextForm.updateSkillInfo();
  const SkillConfig& skill = *SkillManager::getInstence()->getSkillConfig(latestSkill(m_nextForm));
  m_skill->setText(skill.skill_name + ":" + skill.desc);
}

void PetStrengthJinhua::jinhuaBtnTouch() {
  const PetItem* pet = chosenPet();
  if (!pet) return;
  const PetEvolveConfig& row = evolveRow(*pet);
  // The first unmet requirement decides the message, in the order gold, level, item: a pet short
  // of both gold and level reports only the gold. Amounts are read again here because they may
  // have changed since the panel was drawn.
  if (profile().nGameCoin < row.gold_coin) return (void)showMessage("not_enough_gold");
  if (pet->level < row.level) return (void)showMessage("pet_level_cannot_strength");
  if (CGlobalPropInfo::GetInstance()->propNum(row.prop_id) < row.prop_number) return (void)showMessage("not_enough_prop");

  // Kept apart from m_petId, which follows the selection while the request is under way.
  m_sentPetId = pet->pet_id;
  pro_pet::CPetEvolve request;
  request.set_pet_id(pet->pet_id);
  GAME_SEND(game_cmd::CPetEvolve, &request, true);
}

void PetStrengthJinhua::jinhuaCallback(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SPetEvolve>(data, len);
  // The reply belongs to the pet that was sent, whichever is chosen now; one that nobody here asked for changes nothing.
  const int petId = std::exchange(m_sentPetId, 0);
  if (!succeeded(reply) || petId == 0 || !PetManager::getInstence()->findPet(petId)) return;

  PetManager::getInstence()->petEvolve(petId);
  // The reply gives the gold left, not the amount spent, so it replaces the balance. Without the
  // field the balance stays as it is.
  if (reply->has_gold_coin()) profile().nGameCoin = reply->gold_coin();
  if (reply->has_prop_change())
    CGlobalPropInfo::GetInstance()->propChange(reply->prop_change().prop_id(), reply->prop_change().prop_number());
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_PET_CHANGED);
  m_pub->updateUI();
  m_pub->OnPlayAnimation();
}

void PetStrengthJinhua::showPorpTip() { DiaoLuoLayer::show(reward_type_prop, m_itemId, m_itemsHeld); }

void PetStrengthJinhua::showPetTip(Widget* sender, TouchEvent event) {
  // The right-hand portrait uses the copy prepared by showNextForm; the left one looks up the live
  // pet, which may be gone by now.
  const PetItem* pet = sender == m_after ? &m_nextForm : chosenPet();
  if (!pet) return;
  followTouchWithTip(sender, event, [pet](Vec2 point) { QorTip::show(pet, point); });
}
