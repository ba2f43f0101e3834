/*
 * Shows the pet of the contest's selected slot with its strive and, once confirmed, sends the
 * release request and closes. The pet leaves the grid later, when the contest's OnFreeSucc runs.
 */
#include "collection/CCCatchPetFree.h"

#include "collection/CCCatchPet.h"
#include "data/PetManager.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/hold_pet.pb.h"
#include "ui/icons/PetIconPK.h"

using namespace engine;

bool CCCatchPetFree::init() {
  const CCCatchPet* contest = findWindow<CCCatchPet>(CCCatchPet::kTag);
  const PetGird* pet = contest ? contest->selectedPet() : nullptr;
  if (!pet) return false;
  // The index is copied now, so the request names the slot the dialog was opened on even if the
  // contest's selection changes meanwhile.
  m_slot = contest->getSeleIndex();

  Widget* body = addLayout(this, "zhuochongdasai_fangsheng.json")->child("Image_bg");
  const PetManager& pets = *PetManager::getInstence();
  const PetConfig* config = pets.getPetConfig(pet->pet_id);
  Widget* place = body->find("Image_pet");
  PetIconPK* icon = PetIconPK::create();
  icon->setData(config ? config->icon_id : 0, 0, pets.getStar(pet->strive), true, PetIconPK::kOmitted);
  place->addChild(icon);
  body->find<AtlasLabel>("AtlasLabel_11")->setText(std::to_string(pet->strive));
  body->find("Button_sure")->onTap(this, &CCCatchPetFree::OnButtonFree);
  body->find("Button_close")->onTap(this, &CCCatchPetFree::OnButtonExit);
  return true;
}

void CCCatchPetFree::OnButtonFree() {
  pro_hold_pet::CPetRowei request;
  request.set_pos(m_slot);
  GAME_SEND(game_cmd::CPetRowei, &request, true);
  removeFromParent();
}
