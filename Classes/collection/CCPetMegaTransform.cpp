// The transform tab of the mega screen: a pet of one species becomes another for gold and items. The client deducts both
// once the server agrees.

#include "Public/PicturePaths.h"
#include "Public/RewardIcons.h"
#include "collection/CCPetMega.h"
#include "collection/CCPetMegaImage.h"
#include "common/PetChooseLayer.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "ui/UIDialogLayer.h"
#include "ui/cells/PetCells.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

// The index of this tab's panel in m_panels, which follows the order of the names in the frame's
// build().
constexpr int kTransformPanel = 3;
constexpr int kRewardPet = 1;
constexpr int kRewardItem = 5;

}  // namespace

// Runs after build(), which fills m_panels.
void CCPetMega::bindTransformButtons() {
  Widget* panel = m_panels[kTransformPanel];
  panel->find("Button_gaizao")->onTap(this, &CCPetMega::OnTransform);
  panel->find("Image_pet1")->onTap(this, &CCPetMega::OnClickPetTransform);
  // The tips listen to raw touches instead of taps, since a tip shows while the finger is down and
  // closes when it lifts.
  for (const char* tip : {"Image_pet2", "Image_prop"}) panel->find(tip)->addTouchEventListener(this, &CCPetMega::OnTipTouch);
}

// The offer of the selected row, or null when there is none: with an empty list, row 0 fails 0 <
// 0. The pointer leads into m_transforms, so it must not be kept beyond a change of that vector.
const tagTransformInfo* CCPetMega::selectedOffer() const {
  return m_selectedRow >= 0 && m_selectedRow < static_cast<int>(m_transforms.size()) ? &m_transforms[m_selectedRow] : nullptr;
}

// Fills the list with one cell per offer and selects the first. A cell's tag is its row and not
// its species, so two offers for the same species stay apart.
void CCPetMega::buildTransformList() {
  const auto [pitch, height] = clearList();
  for (int row = 0; row < static_cast<int>(m_transforms.size()); ++row) {
    addCell(m_transforms[row].pet_config_id, row == 0, row, row, pitch, height);
  }
  // Both are reset before selectedOffer() is asked, since it reads m_selectedRow and a row left
  // from an earlier list could lie outside this one.
  m_selectedRow = 0;
  m_chosenPet = -1;
  const tagTransformInfo* offer = selectedOffer();
  m_selectedSpecies = offer ? offer->pet_config_id : 0;
  // The inner width is the pitch times the offers: five offers at a pitch of 100 would give 500
  // points to scroll through.
  m_list->setInnerContainerSize({static_cast<float>(pitch * static_cast<int>(m_transforms.size())), m_list->getSize().height});
  OnUpdateArmature(m_selectedSpecies);
  OnUpdateTransform();
  ShowMinBK(kTransformPanel, true);
}

// Redraws the whole panel from the selected offer. It runs after a new list, a change of row and a
// successful transform, the last so that the owned count is read again.
void CCPetMega::OnUpdateTransform() {
  Widget* panel = m_panels[kTransformPanel];
  const tagTransformInfo* offer = selectedOffer();
  // Without offers the panel stays empty, and its buttons find nothing to do.
  for (const char* part : {"Image_pet1", "Image_pet2", "Image_prop"}) panel->find(part)->setVisible(offer != nullptr);
  if (!offer) {
    panel->find<Label>("Label_price")->setText("");
    for (const char* count : {"AtlasLabel_own", "AtlasLabel_need"}) panel->find<AtlasLabel>(count)->setText("");
    return;
  }
  OnUpdateArmature(offer->pet_config_id);
  panel->find<Label>("Label_price")->setText(std::to_string(offer->gold_coin));
  const PetManager& pets = *PetManager::getInstence();
  const PetConfig* given = pets.getPetConfig(offer->pet_config_id);
  const PetConfig* target = pets.getPetConfig(offer->target_config_id);
  // A species without a config falls back to icon 0 instead of stopping the redraw.
  panel->find<ImageView>("Image_pet1")->loadTexture(getPetPhotoPath(given ? given->icon_id : 0));
  panel->find<ImageView>("Image_pet2")->loadTexture(getPetPhotoPath(target ? target->icon_id : 0));
  panel->find<ImageView>("Image_prop")->loadTexture(GetIconAddress(kRewardItem, offer->prop_id));
  panel->find<AtlasLabel>("AtlasLabel_own")->setText(std::to_string(CGlobalPropInfo::GetInstance()->propNum(offer->prop_id)));
  panel->find<AtlasLabel>("AtlasLabel_need")->setText(std::to_string(offer->prop_number));
}

// Moves the selection to the tapped row; a tap on the selected row changes nothing and so keeps
// the chosen pet.
void CCPetMega::OnClickTransformRow(Widget* sender) {
  const int row = sender->getTag();
  if (row == m_selectedRow) return;
  // The chosen pet was picked for the old row's offer and may be of the wrong species for the new
  // one.
  m_chosenPet = -1;
  // The old cell is found through m_selectedRow, so its glow goes off before that field takes the
  // new row.
  if (auto* old = dynamic_cast<CCPetMegaImage*>(cellTagged(m_selectedRow))) old->setSele(false);
  if (auto* cell = dynamic_cast<CCPetMegaImage*>(sender)) cell->setSele(true);
  m_selectedRow = row;
  if (const tagTransformInfo* offer = selectedOffer()) m_selectedSpecies = offer->pet_config_id;
  OnUpdateTransform();
}

// The player's pets that can be given for the selected offer: free, not locked and of its species.
// The pointers lead into my_pets, so they hold only while those pets stay there.
std::vector<PetItem*> CCPetMega::transformCandidates() const {
  std::vector<PetItem*> candidates;
  const tagTransformInfo* offer = selectedOffer();
  if (!offer) return candidates;
  for (auto& [id, pet] : PetManager::getInstence()->my_pets) {
    if (pet.status == pet_free && !pet.is_lock && pet.config_id == offer->pet_config_id) candidates.push_back(&pet);
  }
  return candidates;
}

void CCPetMega::OnClickPetTransform() {
  m_chosenPet = -1;
  const std::vector<PetItem*> candidates = transformCandidates();
  if (candidates.empty()) return (void)showMessage("no_pet");
  // The first candidate counts as chosen as soon as the picker opens, so closing it without a
  // touch still leaves a pet; selectPetCallback replaces it.
  m_chosenPet = candidates.front()->pet_id;
  PetChooseLayer* picker = PetChooseLayer::create(PetChooseLayer::kTransformMode);
  // Each tap creates a new picker, so a hidden one is removed instead of piling up among the
  // children.
  picker->hideMode = QorLayer::kRemoveWhenHidden;
  addChild(picker);
  picker->show(candidates, true);
  picker->addCellTouchListener(this, &CCPetMega::selectPetCallback);
}

void CCPetMega::selectPetCallback(PetTempCell* cell) {
  // A missing cell, or one without a pet, leaves the earlier choice in place.
  if (const PetItem* pet = cell ? cell->getData() : nullptr) m_chosenPet = pet->pet_id;
}

void CCPetMega::OnTipTouch(Widget* sender, TouchEvent event) {
  const tagTransformInfo* offer = selectedOffer();
  // Closing comes before the test for an offer, so an open tip goes away even when no offer is
  // selected any more.
  if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) return QorTip::close();
  if (event != TouchEvent::Began || !offer) return;
  if (sender->getName() == "Image_pet2") {
    QorTip::show(kRewardPet, offer->target_config_id, 1, sender->getTouchStartPos());
  } else {
    QorTip::show(kRewardItem, offer->prop_id, offer->prop_number, sender->getTouchStartPos());
  }
}

// Checks gold, then items, then pets, and stops at the first that falls short. Nothing is deducted
// here; that waits for the server's reply.
void CCPetMega::OnTransform() {
  const tagTransformInfo* offer = selectedOffer();
  if (!offer) return;
  if (profile().nGameCoin < offer->gold_coin) return (void)showMessage("not_enough_gold");
  if (CGlobalPropInfo::GetInstance()->propNum(offer->prop_id) < offer->prop_number) {
    return (void)showMessage("Prop_insufficient");
  }
  // The best free pet of the species, or why there is none.
  const int pick = PetManager::getInstence()->findMegaPet(offer->pet_config_id);
  if (pick <= 0) return;
  // The player's own choice goes first, and the pick only fills in when there is none. The lookup
  // runs in both cases, so no request leaves when it finds no pet.
  if (m_chosenPet == -1) m_chosenPet = pick;
  MegaRequests& pending = megaRequests();
  pending.transformPetId = m_chosenPet;
  // Copies the whole offer, so the remembered request doesn't depend on m_transforms.
  pending.transform = *offer;
  pro_pet::CPetTransform request;
  request.set_pet_id(m_chosenPet);
  request.set_target_config_id(offer->target_config_id);
  GAME_SEND(game_cmd::CPetTransform, &request, true);
}

// A failure keeps the chosen pet, so the player can try again with it. After a success that pet
// has changed species, so the choice is cleared.
void CCPetMega::SetTransform(bool success) {
  if (!success) return (void)showMessage("failure");
  m_chosenPet = -1;
  // The mega tab shares the pet model that OnUpdateTransform sets, so the redraw is left out while
  // that tab is open.
  if (!m_isMegaTab) OnUpdateTransform();
  showMessage("Transform_Succ");
}
