/*
 * Trains the pet last handed to updateSelectPet, by a single step or an automatic run. A press
 * goes through an alert callback, which checks the gold and sets m_remainingSteps, to
 * sendXunlianMsg. The reply enters at xunlianCallback, which writes the new values to the player
 * and the pet before it starts the count-up. When that ends, removeEff refills the tab and, while
 * steps remain and can be paid, sends the next request. A run is therefore a chain of request,
 * reply and count-up, one link at a time.
 */
#include "pets/PetStrengthXunlian.h"

#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/PetGrowthRules.h"
#include "data/PetManager.h"
#include "data/QorEvent.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "pets/GrowthFigures.h"
#include "pets/PetStrenthPulic.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"
#include "ui/Window.h"

using namespace engine;

namespace {

int mostPetLevel() { return Config::getInstence()->getConstDataInt("player_max_level"); }

}  // namespace

bool PetStrengthXunlian::init() {
  m_root = addTabLayout("pet_strength_xunlian.json");
  m_step = m_root->child("Button_lvup");
  m_autoRun = m_root->child("Button_lvup10");
  bindButtons();
  return true;
}

void PetStrengthXunlian::bindButtons() {
  m_step->onTap(this, &PetStrengthXunlian::xunlianTouch);
  m_autoRun->onTap(this, &PetStrengthXunlian::autoXunlianTouch);
}

PetItem* PetStrengthXunlian::chosenPet() const { return PetManager::getInstence()->findPet(m_petId); }

// A null pet leaves the previous fill standing. The current figures go into the next-level labels
// first, so at the top level, where the early return skips the preview, they simply repeat the
// current ones.
void PetStrengthXunlian::updateSelectPet(PetItem* pet) {
  if (!pet) return;
  m_petId = pet->pet_id;
  const tagGlobalUserData& player = profile();
  showNumber(m_root->child("Label_lvlimit"), player.nLevel);
  showNumber(m_root->child("Label_petlvnum"), pet->level);
  showNumber(m_root->child("Label_petlvnum1"), pet->level);
  showNumber(m_root->child("Label_life_num"), pet->getHp());
  showNumber(m_root->child("Label_life_num_2"), pet->getHp());
  showNumber(m_root->child("Label_zhandouli_num"), pet->getAttackPower());
  showNumber(m_root->child("Label_zhandouli_num_2"), pet->getAttackPower());

  Widget* poolOwned = m_root->child("AtlasLabel_propown");
  Widget* goldOwned = m_root->child("AtlasLabel_jinbi");
  Widget* poolCost = m_root->child("AtlasLabel_propneed");
  Widget* goldCost = m_root->child("AtlasLabel_jinbi2");
  if (pet->level >= mostPetLevel()) {
    for (Widget* label : {poolOwned, goldOwned, poolCost, goldCost}) {
      showNumber(label, 0);
      showRequirement(label, true);
    }
    setUsable(m_step, false);
    setUsable(m_autoRun, false);
    return;
  }

  const PetItem next = previewOf(*pet, [](PetItem& preview) { ++preview.level; });
  showNumber(m_root->child("Label_petlvnum1"), next.level);
  showNumber(m_root->child("Label_life_num_2"), next.getHp());
  showNumber(m_root->child("Label_zhandouli_num_2"), next.getAttackPower());

  const int cost = growth::trainingCost(*pet);
  showNumber(poolCost, cost);
  showNumber(goldCost, cost);
  showNumber(poolOwned, player.nPetExp);
  showNumber(goldOwned, player.nGameCoin);
  showRequirement(goldOwned, player.nGameCoin >= cost);
  showRequirement(poolOwned, player.nPetExp >= cost);

  // Gold does not withhold the step: a press names it.
  const bool isOffered = player.nPetExp >= cost && pet->level < player.nLevel;
  // A pet may train only while it is below the player's level: with the player at 30, a level 29
  // pet is offered the step and a level 30 pet is not.
  setUsable(m_step, isOffered);
  setUsable(m_autoRun, isOffered && player.nLevel >= kAutoTrainLevel);
}

// Tests the gold alone; the pool and the level limit are covered by the state that updateSelectPet
// gives the buttons. A missing pet counts as unable to pay, which also ends a run in removeEff.
bool PetStrengthXunlian::canPayStep() const {
  const PetItem* pet = chosenPet();
  return pet && profile().nGameCoin >= growth::trainingCost(*pet);
}

void PetStrengthXunlian::xunlianAlertCallback(int answer) {
  if (answer != kDialogConfirm || !chosenPet()) return;
  if (!canPayStep()) return (void)showMessage("not_enough_gold");
  // Drops whatever an earlier run left unsent, so that removeEff sends nothing after this step.
  m_remainingSteps = -1;
  sendXunlianMsg();
}

void PetStrengthXunlian::autoXunlianAlertCallback(int answer) {
  if (answer != kDialogConfirm || !chosenPet()) return;
  if (!canPayStep()) return (void)showMessage("not_enough_gold");
  // The step sent here is the first of ten: its success finds 9, lowers it to 8 and sends the
  // second, and the tenth success finds 0 and stops.
  m_remainingSteps = kAutoTrainSteps;
  sendXunlianMsg();
}

void PetStrengthXunlian::sendXunlianMsg() {
  const PetItem* pet = chosenPet();
  if (!pet || !m_step->isBright()) return;
  m_pendingPetId = pet->pet_id;
  pro_pet::CPetTrain request;
  request.set_pet_id(pet->pet_id);
  GAME_SEND(game_cmd::CPetTrain, &request, true);
}

void PetStrengthXunlian::xunlianCallback(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SPetTrain>(data, len);
  // The id is taken and cleared before any check, so a failed reply ends the wait too. The result
  // goes to the pet that was sent, even if another has been chosen since.
  const int petId = std::exchange(m_pendingPetId, 0);
  if (!reply || petId == 0) return;  // a reply that nobody here asked for
  if (!succeeded(reply)) {
    m_remainingSteps = -1;
    return;
  }

  tagGlobalUserData& player = profile();
  if (reply->has_gold_coin()) player.nGameCoin = reply->gold_coin();
  if (reply->has_pet_exp_pool()) player.nPetExp = reply->pet_exp_pool();
  if (PetItem* pet = PetManager::getInstence()->findPet(petId)) {
    if (reply->has_exp()) pet->exp = reply->exp();
    if (reply->has_level()) pet->level = reply->level();
    pet->updateAttributes();
  }
  // The events follow the writes above because the hub answers EVENT_PET_CHANGED by testing the
  // pets again for its red points.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  QorEventCenter::getInstence()->dispatchEvent(EVENT_PET_CHANGED);
  log("xun lian success !");
  startEff();
  m_pub->OnPlayAnimation();
}

void PetStrengthXunlian::startEff() {
  scheduleUpdate();
  setTouchEnabled(false);
  m_pub->setTouchEnabled(false);
}

void PetStrengthXunlian::update(float) {
  // The first count-up starts at 1 and later ones at 0; both take 50 updates to reach the end (101
  // or 100), and the 51st calls removeEff.
  if (m_countUp < kCountUpEnd) {
    m_countUp += kCountUpStep;
    return;
  }
  removeEff();
}

void PetStrengthXunlian::removeEff() {
  m_pub->setTouchEnabled(true);
  setTouchEnabled(true);
  m_countUp = 0;
  unscheduleUpdate();
  m_pub->updateItems();
  // The refill must come before the test below, which reads the button state that it sets from the
  // new pool and level.
  updateSelectPet(chosenPet());
  if (m_remainingSteps <= 0 || !canPayStep() || !m_step->isTouchEnabled()) return;
  --m_remainingSteps;
  sendXunlianMsg();
}

void PetStrengthXunlian::removeAttrEff() { log("remove attr eff"); }
