/*
 * Raises the chosen pet's break level by one step at a time. The tab keeps the pet's id, and each
 * fill, tap and reply looks the pet and its next row up again through PetManager. A tap checks the
 * requirements and sends the request; pet and bag stay untouched until the reply arrives. The
 * reply is matched to the request by the pending id, then written to the pet and the bag before
 * the panel is filled again.
 */
#include "pets/PetStrengthTuPo.h"

#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "data/PropManger.h"
#include "data/QorEvent.h"
#include "engine/ui/Widgets.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "pets/GrowthFigures.h"
#include "pets/PetStrenthPulic.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/cells/RewardCell.h"

using namespace engine;

namespace {

PetManager& pets() { return *PetManager::getInstence(); }

// The count comes from the bag on each call, so a fill made after propChange shows the new number.
int owned(int itemId) { return CGlobalPropInfo::GetInstance()->propNum(itemId); }

std::string nameOf(int itemId) {
  const PropConfig* item = PropManger::getInstence()->getPropConfig(itemId);
  return item ? item->name : std::string();
}

// The suffix picks the column: "_0" leads to Label_life_num_0 for the pet as it is, "_2_0" to
// Label_life_num_2_0 for the pet after the step.
void showFigures(Widget* panel, PetItem& pet, const char* suffix) {
  showNumber(panel->child(std::string("Label_zhandouli_num") + suffix), pet.getFightPower());
  showNumber(panel->child(std::string("Label_life_num") + suffix), pet.getHp());
  showNumber(panel->child(std::string("Label_gongji_num") + suffix), pet.getAttackPower());
}

// The frame is emptied first, as each fill would otherwise lay another cell over the last one.
void showMaterial(Widget* frame, int type, int id) {
  frame->removeAllChildren();
  frame->addChild(RewardCell::create(type, id, 0, true));
}

}  // namespace

bool PetStrengthTuPo::init() {
  Widget* root = addTabLayout("pet_strength_tupo.json");
  m_panel = root->child("Panel_jinjie");
  m_topReached = root->child("Panel_bunengjinjie");
  m_button = m_panel->child("Button_jinjie");
  m_button->onTap(this, &PetStrengthTuPo::OnButtonTuPo);
  m_replies.on(game_cmd::SPetBreak, &PetStrengthTuPo::OnSPetBreak);
  return true;
}

PetItem* PetStrengthTuPo::chosenPet() const { return pets().findPet(m_petId); }

// A null pet leaves the previous one chosen and on show.
void PetStrengthTuPo::updateSelectPet(PetItem* pet) {
  if (!pet) return;
  m_petId = pet->pet_id;
  updateAll();
}

void PetStrengthTuPo::updateAll() {
  PetItem* pet = chosenPet();
  if (!pet) return;
  // The row of the level to be reached holds the costs, so a pet at break level 2 reads row 3. No
  // row means the pet is at the top.
  const tagPetBreak* next = pets().getPetBreak(pet->pet_break_level + 1);
  if (!next) {
    // The figures and materials of the last level stay as they were.
    m_topReached->setVisible(true);
    m_button->setTouchEnabled(false);
    return;
  }
  m_topReached->setVisible(false);
  // Undoes the lock that a pet at the top left on the button.
  m_button->setTouchEnabled(true);

  showNumber(m_panel->child("AtlasLabel_lvnow"), pet->strive);
  showNumber(m_panel->child("AtlasLabel_lvneed"), next->strive);
  showFigures(m_panel, *pet, "_0");
  // The raised level belongs to the preview; the pet's own level changes when the reply comes.
  PetItem after = previewOf(*pet, [](PetItem& preview) { ++preview.pet_break_level; });
  showFigures(m_panel, after, "_2_0");

  showMaterial(m_panel->child("Image_cailiaokuang"), next->prop_type1, next->prop_id1);
  showMaterial(m_panel->child("Image_cailiaokuang_0"), next->prop_type2, next->prop_id2);

  // The second material is shown as gold, whatever the row names.
  Widget* gold = m_panel->child("AtlasLabel_jinbi_1");
  showNumber(gold, profile().nGameCoin);
  showNumber(m_panel->child("AtlasLabel_jinbi2_1"), next->prop_number2);
  showRequirement(gold, profile().nGameCoin >= next->prop_number2);

  Widget* materials = m_panel->child("Panel_prop1");
  Widget* firstOwned = materials->child("AtlasLabel_propown1");
  showNumber(firstOwned, owned(next->prop_id1));
  showNumber(materials->child("AtlasLabel_propneed1"), next->prop_number1);
  showRequirement(firstOwned, owned(next->prop_id1) >= next->prop_number1);
}

// The first requirement that fails gives the message, in the order first material, second
// material, strive. Having exactly the needed amount is enough.
void PetStrengthTuPo::OnButtonTuPo() {
  const PetItem* pet = chosenPet();
  const tagPetBreak* next = pet ? pets().getPetBreak(pet->pet_break_level + 1) : nullptr;
  if (!next) return;
  if (owned(next->prop_id1) < next->prop_number1) return (void)showMessage("XX_not", nameOf(next->prop_id1));
  if (owned(next->prop_id2) < next->prop_number2) return (void)showMessage("XX_not", nameOf(next->prop_id2));
  if (pet->strive < next->strive) return (void)showMessage("strive_not");

  m_pendingPetId = pet->pet_id;
  pro_pet::CPetBreak request;
  request.set_pet_id(pet->pet_id);
  GAME_SEND(game_cmd::CPetBreak, &request, true);
}

void PetStrengthTuPo::OnSPetBreak(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SPetBreak>(data, len);
  // The id is taken and cleared before the result is looked at, so a refusal also ends the wait.
  const int petId = std::exchange(m_pendingPetId, 0);
  if (!reply || petId == 0) return;  // a reply that nobody here asked for
  if (succeeded(reply)) {
    // The pet is the one the request named, which need not be the one now chosen, and it may be
    // gone by now.
    if (PetItem* pet = pets().findPet(petId); pet && reply->has_pet_break_level()) {
      pet->pet_break_level = reply->pet_break_level();
      pet->updateAttributes();
    }
    // propChange takes the new count of an item, not the difference. It has to run before
    // updateAll, which reads the counts back.
    for (const pro_prop::PropChange& change : reply->prop_change())
      CGlobalPropInfo::GetInstance()->propChange(change.prop_id(), change.prop_number());
    updateAll();
    m_pub->OnPlayAnimation();
  }
  // Sent after a refusal too; a reply dropped above does not get here.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}
