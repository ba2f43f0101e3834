/*
 * Feeds other pets to the chosen one and shows what the next star would bring. Choosing a pet
 * fills the figures and picks the food automatically; the picker can replace that choice, and both
 * ways end in setFood. Sending passes on the ids in m_food and remembers the eater in
 * m_pendingPetId. Nothing is eaten here until the reply comes, which updates the eater, removes
 * the eaten pets, reloads the hub and picks food afresh.
 */
#include "pets/PetStrengthTunshi.h"

#include <algorithm>
#include <tuple>

#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/Percent.h"
#include "data/PetGrowthRules.h"
#include "data/PetManager.h"
#include "data/QorEvent.h"
#include "data/RewardItem.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "pets/GrowthFigures.h"
#include "pets/PetStrenthPulic.h"
#include "pets/PetTempLayer.h"
#include "shell/SDKReports.h"
#include "ui/DiaoLuoLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/Usable.h"
#include "ui/Window.h"
#include "ui/icons/PetSmallIcon.h"
#include "ui/tips/QorTip.h"
#include "ui/tips/TxtTip.h"

using namespace engine;

namespace {

constexpr int kPickerZ = 100;
constexpr Vec2 kIconPlace{25, 25};
constexpr float kIconScale = 0.8f;

PetManager& pets() { return *PetManager::getInstence(); }

/// The figures of a pet: fight power, hp and attack.
void showFigures(Widget* panel, PetItem& pet, const std::string& suffix) {
  showNumber(panel->child("Label_zhandouli_num" + suffix), pet.getFightPower());
  showNumber(panel->child("Label_life_num" + suffix), pet.getHp());
  showNumber(panel->child("Label_gongji_num" + suffix), pet.getAttackPower());
}

}  // namespace

bool PetStrengthTunshi::init() {
  m_root = addTabLayout("pet_strength_chuanshou.json");
  m_canDevour = m_root->child("Panel_can_tunshi");
  m_cannotDevour = m_root->child("Panel_not_tunshi");
  m_devour = m_canDevour->child("Button_chuanshou");
  // The slots are found by consecutive tags, 10859 to 10863, so the layout must keep the five
  // numbers in a row. Each icon is created once and given new data by setFood.
  for (int n = 0; n < kFoodSlots; ++n) {
    m_slots[n] = m_canDevour->child(kFirstFoodSlotTag + n);
    m_icons[n] = PetSmallIcon::create();
    m_icons[n]->setPosition(kIconPlace);
    m_icons[n]->setScale(kIconScale);
    m_slots[n]->addChild(m_icons[n]);
  }
  bindButtons();
  m_picker = PetTempLayer::create();
  addChild(m_picker, kPickerZ);
  m_picker->hide();
  return true;
}

void PetStrengthTunshi::bindButtons() {
  Widget* hint = m_root->child("Panel_nulizhi");
  // The listener gets no touches unless the panel is made touchable.
  hint->setTouchEnabled(true);
  hint->addTouchEventListener(this, &PetStrengthTunshi::showNulizhiTip);
  for (Widget* slot : m_slots) {
    slot->setTouchEnabled(true);
    slot->onTap(this, &PetStrengthTunshi::foodTouch);
  }
  m_canDevour->child("Button_zidong")->onTap(this, &PetStrengthTunshi::autoChooseTouch);
  m_devour->addTouchEventListener(this, &PetStrengthTunshi::tunshiTouch);
}

void PetStrengthTunshi::onEnter() {
  SubView::onEnter();
  // The picker centres itself on the screen, wherever the hub has put this tab.
  m_picker->setPosition(convertToNodeSpace({}));
  // A picker left open when the tab went away is closed when it comes back.
  m_picker->hide();
}

PetItem* PetStrengthTunshi::chosenPet() const { return pets().findPet(m_petId); }

// The pointers lead into my_pets, so they must be used before a pet is removed from it. Without a
// chosen pet nothing is appended.
void PetStrengthTunshi::getTempPets(std::vector<PetItem*>& out) const {
  const PetItem* eater = chosenPet();
  if (!eater) return;
  // What the caller already had in the list keeps its place; the sort covers the part appended
  // here.
  const size_t first = out.size();
  for (auto& [id, pet] : pets().my_pets)
    if (growth::canBeFoodFor(pet, *eater)) out.push_back(&pet);
  std::sort(out.begin() + first, out.end(), lessPetItem);
}

// Compares form first, then strive, level, element and id. A pet of form 1 with 50 strive comes
// before one of form 2 with none. The id at the end keeps two pets from tying, so the same pets
// give the same order each time.
bool PetStrengthTunshi::lessPetItem(const PetItem* a, const PetItem* b) {
  const auto weakness = [](const PetItem* pet) {
    return std::tuple(pet->getConfig()->form, pet->strive, pet->level, static_cast<int>(pet->getConfig()->element), pet->pet_id);
  };
  return weakness(a) < weakness(b);
}

void PetStrengthTunshi::clearFood() {
  m_food.clear();
  // Empty slots stay touchable: touching one opens the picker.
  for (Widget* slot : m_slots) {
    slot->setVisible(false);
    slot->setTouchEnabled(true);
  }
  // The button stays off until setFood has put at least one pet in a slot.
  setUsable(m_devour, false);
}

// Replaces the whole choice. Of seven pets the first five are taken; with two, the last three
// slots stay hidden as clearFood left them. An empty list leaves the devour button off.
void PetStrengthTunshi::setFood(const std::vector<PetItem*>& food) {
  clearFood();
  const int count = std::min<int>(food.size(), kFoodSlots);
  for (int n = 0; n < count; ++n) {
    const PetItem& pet = *food[n];
    const PetConfig& kind = *pet.getConfig();
    m_icons[n]->setData(kind.icon_id, pet.advance, pet.getStar(), kind.form, pet.level);
    m_slots[n]->setVisible(true);
    showNumber(m_slots[n]->child("AtlasLabel_nulizhiplus"), growth::striveOf(pet));
    m_food.push_back(pet.pet_id);
  }
  setUsable(m_devour, !m_food.empty());
}

// Each '0' in the text stands for one star, so a pet with 2 stars gets "00" and, for the next
// step, "000". At the top both labels show kMaxPetStar characters.
void PetStrengthTunshi::setStarNum(int stars) {
  const bool isTop = stars >= kMaxPetStar;
  m_root->child<AtlasLabel>("AtlasLabel_star")->setText(std::string(isTop ? kMaxPetStar : stars, '0'));
  m_root->child<AtlasLabel>("AtlasLabel_star2")->setText(std::string(isTop ? kMaxPetStar : stars + 1, '0'));
}

void PetStrengthTunshi::updateSelectPet(PetItem* pet) {
  if (!pet) return;
  const int stars = pet->getStar();
  setStarNum(stars);
  showFigures(m_canDevour, *pet, "");
  // The second column starts with the pet's own figures, which remain when there is no further
  // star. Below the top they are overwritten with the figures at the next star's strive.
  showFigures(m_canDevour, *pet, "_2");
  int target = pets().getPetMaxStrive();
  if (stars < kMaxPetStar) {
    target = pets().getStrive(stars + 1);
    // The preview gets exactly the strive the next star asks for, however far the pet still is
    // from it.
    PetItem next = previewOf(*pet, [&](PetItem& preview) { preview.strive = target; });
    showFigures(m_canDevour, next, "_2");
  }
  m_canDevour->child<Label>("Label_nulizhi")->setText(std::to_string(pet->strive) + "/" + std::to_string(target));
  const bool isShort = pet->strive < target;
  // A strive at or past the target sets the full bar directly, without a division.
  m_canDevour->find<LoadingBar>("ProgressBar_114")
      ->setPercent(isShort ? percentOf(pet->strive, target, LoadingBar::kFull) : LoadingBar::kFull);
  // Must be set before autoChooseTouch, which finds the eater through this id.
  m_petId = pet->pet_id;

  // Devouring is open to a pet that is below its target and whose form is not 0; others get the
  // other panel. The touch locks set further down are lifted here for the button and by clearFood
  // for the slots.
  if (isShort && pet->getConfig()->form != 0) {
    m_devour->setTouchEnabled(true);
    m_cannotDevour->setVisible(false);
    m_canDevour->setVisible(true);
    return autoChooseTouch();
  }
  // The food stays as it was; it cannot be sent from here.
  m_cannotDevour->setVisible(true);
  m_canDevour->setVisible(false);
  for (Widget* slot : m_slots) {
    slot->setVisible(false);
    slot->setTouchEnabled(false);
  }
  m_devour->setTouchEnabled(false);
}

// Candidates come weakest first, so the cut in setFood keeps the weakest five.
void PetStrengthTunshi::autoChooseTouch() {
  std::vector<PetItem*> candidates;
  getTempPets(candidates);
  setFood(candidates);
}

void PetStrengthTunshi::foodTouch() {
  const PetItem* pet = chosenPet();
  if (!pet) return;
  std::vector<PetItem*> candidates;
  getTempPets(candidates);
  // With nothing to eat, say where more pets of its kind are found.
  if (candidates.empty()) return (void)DiaoLuoLayer::show(reward_type_pet, pet->config_id, pet->strive);
  // Confirming in the picker calls setFood, which drops the automatic choice. The limit on the
  // next line equals the number of slots, so no chosen pet is cut off.
  m_picker->setPetAndCallback(candidates, this, &PetStrengthTunshi::setFood);
  m_picker->setMaxSelectCount(kFoodSlots);
  m_picker->show();
}

void PetStrengthTunshi::tunshiTouch(Widget*, TouchEvent event) {
  // A reference, so the change below moves the tutorial on in the profile itself.
  Enum_NewbieGuide& step = profile().Enum_NewbieGuideIndex;
  // The tutorial's lesson acts on touch-down, under its overlay; the same press does not send again when it is let go.
  if (event == TouchEvent::Began && step == kGuideInGrowth) {
    // Set before sending, so that later presses take the ordinary path and send on release.
    step = kGuideFinished;
    OnNewbieGuideOver();
    m_sentOnPress = true;
    return sendDevour();
  }
  // The flag must not outlive its press, or the next ordinary tap would be swallowed.
  if (event == TouchEvent::Cancelled) m_sentOnPress = false;
  // The exchange runs on Ended alone; it tests the flag and clears it in one go.
  if (event != TouchEvent::Ended || std::exchange(m_sentOnPress, false)) return;
  sendDevour();
}

void PetStrengthTunshi::sendDevour() {
  const PetItem* pet = chosenPet();
  if (!pet || m_food.empty()) return;
  // The reply handler takes the eater from here, so choosing another pet in the meantime does not
  // redirect the strive.
  m_pendingPetId = pet->pet_id;
  pro_pet::CPetDevour request;
  request.set_pet_id(pet->pet_id);
  for (const int food : m_food) request.add_other_pets(food);
  GAME_SEND(game_cmd::CPetDevour, &request, true);
}

void PetStrengthTunshi::tunshiCallback(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SPetDevour>(data, len);
  const int petId = std::exchange(m_pendingPetId, 0);
  if (!reply || petId == 0) return;  // a reply that nobody here asked for
  if (!succeeded(reply)) return;

  // The new strive and the removals are in PetManager before the hub reloads, so what it reads
  // there is current. A reply without a strive leaves the pet's own.
  if (PetItem* pet = pets().findPet(petId); pet && reply->has_strive()) pet->strive = reply->strive();
  for (const int eaten : reply->remove_pet_ids()) pets().removePet(eaten);
  m_pub->reLoadAndSetSelected(petId);
  // These ids belong to pets that were just removed. They are dropped before the events go out, so
  // a listener that asks for food() does not get them.
  clearFood();
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_PET_CHANGED);
  autoChooseTouch();
  m_pub->OnPlayAnimation();
}

// The tip's text is looked up when the tip opens, and the touch that opened it also decides when
// it closes.
void PetStrengthTunshi::showNulizhiTip(Widget* sender, TouchEvent event) {
  followTouchWithTip(
      sender, event, [](Vec2 point) { TxtTip::show(lang("tip_nulizhi"), point); }, &TxtTip::close);
}
