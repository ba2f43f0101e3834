/*
 * Runs the tab where a player pays for tries that roll changes to a pet's four cultivation values,
 * and then confirms a roll or tries again. A try is checked against the player's stock and sent;
 * its reply updates the balances, shows the changes and decides which buttons work. A confirmation
 * is a second request, and only its reply alters the pet. Three ids keep these steps apart: the
 * pet being tried, the pet with a roll on show and the pet being confirmed, each 0 when there is
 * none.
 */
#include "pets/PetStrengPeiyang.h"

#include <utility>

#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/Percent.h"
#include "data/PetManager.h"
#include "data/QorEvent.h"
#include "data/TutorialSteps.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Widgets.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "pets/PetStrenthPulic.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"

using namespace engine;
using growth::Cultivation;

namespace {

// The index is shared with m_tryButtons and m_dropDownButtons, so entry 1 stands for five tries in
// both rows of buttons.
constexpr int kTryCounts[] = {1, 5, 10};
/// Where the guide points, at the 1-try button, in the middle 960 points of the canvas.
constexpr Vec2 kGuidePoint{750, 100};

constexpr Color kFullColor{255, 235, 94};
constexpr Color kGainColor{123, 195, 58};
constexpr Color kLossColor{255, 0, 5};

// The order is health, attack, defence, speed, and `attribute` must be 0 to 3. The rows set up in
// init follow the same order.
int valueOf(const Cultivation& values, int attribute) {
  const int all[] = {values.hp, values.attack, values.defence, values.speed};
  return all[attribute];
}

Cultivation cultivationOf(const PetItem& pet) { return {pet.bringup_hp, pet.bringup_atk, pet.bringup_def, pet.bringup_speed}; }

Cultivation cultivationOf(const pro_pet::BringUpInfo& info) {
  return {info.bringup_hp(), info.bringup_atk(), info.bringup_def(), info.bringup_speed()};
}

}  // namespace

// The user id in the key gives each account on a device its own mark.
std::string PetStrengPeiyang::firstVisitKey() { return "Peiyang_Fisrt_" + std::to_string(profile().nUserId); }

bool PetStrengPeiyang::init() {
  m_body = addTabLayout("pet_strength_peiyang.json")->child("ImageView_bg");
  const char* panels[] = {"Image_HP", "Image_ap", "Image_df", "Image_sp"};
  const char* bars[] = {"ProgressBar_hp", "ProgressBar_ap", "ProgressBar_df", "ProgressBar_sp"};
  const char* fullMarks[] = {"Image_38", "Image_39", "Image_40", "Image_41"};
  const char* values[] = {"Label_gold", "Label_prop", "Label_prop_0", "Label_gold_1"};
  const char* changes[] = {"Label_gold_1_0_1_0_1", "Label_gold_1_0_1_0_1_2", "Label_gold_1_0_1_0_1_3", "Label_gold_1_0_1_0_1_4"};
  // The arrays run in parallel, and row n must show attribute n of valueOf. Bars and full marks
  // are looked up inside their panel, the labels in the whole body.
  for (int n = 0; n < 4; ++n) {
    Widget* panel = m_body->find(panels[n]);
    m_rows[n] = {m_body->find<Label>(values[n]), panel->find<LoadingBar>(bars[n]), panel->find(fullMarks[n]),
                 m_body->find<Label>(changes[n])};
  }
  m_tryButtons[0] = m_body->find<Button>("Button_peiyang1");
  m_tryButtons[1] = m_body->find<Button>("Button_peiyang5");
  m_tryButtons[2] = m_body->find<Button>("Button_peiyang10");
  m_dropDown = m_body->find("Image_78");
  m_dropDownButtons[0] = m_dropDown->find<Button>("Button_1");
  m_dropDownButtons[1] = m_dropDown->find<Button>("Button_5");
  m_dropDownButtons[2] = m_dropDown->find<Button>("Button_10");
  m_dropDownBox = m_body->find<CheckBox>("CheckBox_77");
  m_sureWithLoss = m_body->find<Button>("Button_sure1");
  m_sureWithGains = m_body->find<Button>("Button_sure2");
  m_payInGold = m_body->find<CheckBox>("CheckBox_37");
  m_payInDiamonds = m_body->find<CheckBox>("CheckBox_37_0");
  bindButtons();

  for (Button* button : {m_sureWithLoss, m_sureWithGains}) button->setVisible(true);
  for (int n = 0; n < 3; ++n) {
    m_tryButtons[n]->setVisible(true);
    m_dropDownButtons[n]->setVisible(true);
  }
  m_payInGold->setSelectedState(true);
  m_payInDiamonds->setSelectedState(false);
  // The tab starts with one try on offer, nothing to confirm and the drop-down closed. This call
  // also gives m_lastTryButton its first value, which the reply handlers use later.
  setBottomWork(m_tryButtons[0]);
  setSureBtnWork(nullptr);
  setUpWidgetsEnabled(false);
  updateNumber();
  m_replies.on(game_cmd::SPetBringUp, &PetStrengPeiyang::onSPetBringUp);
  m_replies.on(game_cmd::SPetConfirmBringUp, &PetStrengPeiyang::onSPetConfirmBringUp);
  m_replies.on(game_cmd::SGetBringupProp, &PetStrengPeiyang::OnSGetBringupProp);
  return true;
}

void PetStrengPeiyang::bindButtons() {
  for (int n = 0; n < 3; ++n) {
    m_tryButtons[n]->onTap(this, &PetStrengPeiyang::pyTouch);
    m_dropDownButtons[n]->onTap(this, &PetStrengPeiyang::pyUpTouch);
  }
  m_dropDownBox->onTap(this, &PetStrengPeiyang::arrayTouch);
  m_sureWithLoss->onTap(this, &PetStrengPeiyang::sureTouch);
  m_sureWithGains->onTap(this, &PetStrengPeiyang::sureTouch);
  m_payInGold->onTap(this, &PetStrengPeiyang::radioTouch);
  m_payInDiamonds->onTap(this, &PetStrengPeiyang::radioTouch);
}

void PetStrengPeiyang::updateSelectPet(PetItem* pet) {
  if (!pet) return;
  // Choosing the same pet again refreshes only the bars and balances, so a roll that waits for
  // confirmation stays on show and can still be kept.
  if (pet->pet_id == m_petId) {
    updateBars();
    return updateNumber();
  }
  m_petId = pet->pet_id;
  // A roll belongs to the pet it was made for, so another choice drops it, and sureTouch then has
  // nothing to send. A try still on its way keeps its own id in m_tryingPet.
  m_rolledPet = 0;
  log("reset peiyang");
  updateInfo();
  setBottomWork(m_tryButtons[0]);
  setUpWidgetsEnabled(false);
  setSureBtnWork(nullptr);
}

PetItem* PetStrengPeiyang::chosenPet() const { return PetManager::getInstence()->findPet(m_petId); }

void PetStrengPeiyang::updateInfo() {
  updateBars();
  const PetItem* pet = chosenPet();
  const Cultivation caps = growth::cultivationCaps(pet ? pet->level : 0);
  // Clears the changes of an earlier roll. Without a pet the caps are those of level 0.
  for (int n = 0; n < 4; ++n) setCrtTxt(m_rows[n].change, 0, valueOf(caps, n));
  updateNumber();
}

void PetStrengPeiyang::updateBars() {
  const PetItem* pet = chosenPet();
  if (!pet) return;
  const Cultivation caps = growth::cultivationCaps(pet->level);
  const Cultivation bonuses = cultivationOf(*pet);
  for (int n = 0; n < 4; ++n) setPetPyData(m_rows[n], valueOf(bonuses, n), valueOf(caps, n));
}

void PetStrengPeiyang::setPetPyData(const AttributeRow& row, int bonus, int cap) {
  row.value->setText(std::to_string(bonus));
  row.bar->setPercent(percentOf(bonus, cap));
  // The mark needs the bonus to equal the cap exactly.
  row.full->setVisible(bonus == cap);
}

void PetStrengPeiyang::updateNumber() {
  const std::string tonics = std::to_string(CGlobalPropInfo::GetInstance()->propNum(growth::kGrowthTonic));
  m_body->find<AtlasLabel>("AtlasLabel_df_0")->setText(tonics);
  m_body->find<AtlasLabel>("AtlasLabel_df")->setText(tonics);
  m_body->find<AtlasLabel>("AtlasLabel_hp_0")->setText(std::to_string(profile().nGameCoin));
  m_body->find<AtlasLabel>("AtlasLabel_hp")->setText(std::to_string(profile().nRMBCoin));
}

// Shows one change and hands it back, so that the caller can sort gains from losses in the same
// pass. A change equal to `cap` gets the full text; otherwise 5 reads "+5", -3 reads "-3" in the
// loss colour, and 0 reads "0" in the gain colour.
int PetStrengPeiyang::setCrtTxt(Label* label, int change, int cap) {
  if (change == cap) {
    label->setText(lang("str_full"));
    label->setColor(kFullColor);
  } else {
    label->setText(change > 0 ? "+" + std::to_string(change) : std::to_string(change));
    label->setColor(change < 0 ? kLossColor : kGainColor);
  }
  return change;
}

Button* PetStrengPeiyang::tryButtonFor(int tries) const {
  for (int n = 0; n < 3; ++n) {
    if (kTryCounts[n] == tries) return m_tryButtons[n];
  }
  // A count that no button stands for gives null, which setBottomWork would take as switching off
  // the whole bottom row.
  return nullptr;
}

void PetStrengPeiyang::pyTouch(Widget* sender) {
  bool sent = false;
  for (int n = 0; n < 3; ++n) {
    if (sender == m_tryButtons[n]) sent = sendPyMsg(kTryCounts[n]);
  }
  // The guide goes on to the keep button only after a try that can bring one: a try that the player cannot pay for would
  // leave the finger on a button that never shows, and the overlay would take every other touch.
  if (sent && profile().Enum_NewbieGuideIndex == kGuideTryCultivation) guideTo(kGuideConfirmCultivation, kGuidePoint);
}

void PetStrengPeiyang::pyUpTouch(Widget* sender) {
  for (int n = 0; n < 3; ++n) {
    if (sender != m_dropDownButtons[n]) continue;
    sendPyMsg(kTryCounts[n]);
    setUpWidgetsEnabled(false);
    // The button below takes over the count picked in the drop-down, even when the try was
    // refused: after picking ten, the ten-try button is the one that works.
    setBottomWork(tryButtonFor(kTryCounts[n]));
  }
}

// Returns true only when a request has gone out, which pyTouch needs to know before it moves the
// guide. Nothing is deducted here; the balances change with the reply.
bool PetStrengPeiyang::sendPyMsg(int tries) {
  const PetItem* pet = chosenPet();
  const auto cost = growth::cultivationCost(tries, m_payment);
  // Without a chosen pet or a cost for this count and payment, the try is dropped without a
  // message.
  if (!pet || !cost) return false;
  const bool inGold = m_payment == growth::kPaidInGold;
  const auto refuse = [](const char* text) {
    showMessage(text);
    return false;
  };
  // Tonics are needed for either payment, so they are tested first; then only the chosen currency
  // is tested.
  if (CGlobalPropInfo::GetInstance()->propNum(growth::kGrowthTonic) < cost->tonics) return refuse("Prop_insufficient");
  if (inGold && profile().nGameCoin < cost->gold) return refuse("not_enough_gold");
  if (!inGold && profile().nRMBCoin < cost->diamonds) return refuse("no_RMBCoin");

  // The reply is matched to this id, since the player may choose another pet before it arrives.
  m_tryingPet = pet->pet_id;
  pro_pet::CPetBringUp request;
  request.set_pet_id(pet->pet_id);
  request.set_times(tries);
  request.set_consume_type(m_payment);
  GAME_SEND(game_cmd::CPetBringUp, &request, true);
  return true;
}

void PetStrengPeiyang::arrayTouch(Widget*) {
  const bool open = !m_dropDownBox->getSelectedState();
  // This also sets the box to `open`, so it must come before the line that sets it back. From a
  // closed menu the box goes to selected, back to unselected, and the toggle then selects it.
  setUpWidgetsEnabled(open);
  // The box toggles after this listener, which leaves it at `open`.
  m_dropDownBox->setSelectedState(!open);
}

void PetStrengPeiyang::radioTouch(Widget* sender) {
  const bool gold = sender == m_payInGold;
  // The next try reads this, for both its cost and its request; a request already sent keeps its
  // payment.
  m_payment = gold ? growth::kPaidInGold : growth::kPaidInDiamonds;
  // The tapped box toggles after this listener, which selects it, and exactly it.
  m_payInGold->setSelectedState(false);
  m_payInDiamonds->setSelectedState(false);
}

void PetStrengPeiyang::sureTouch() {
  // Without a roll on show there is nothing to confirm.
  if (m_rolledPet == 0) return;
  // The tutorial ends with the press, without waiting for the server's answer.
  if (profile().Enum_NewbieGuideIndex == kGuideConfirmCultivation) profile().Enum_NewbieGuideIndex = kGuideFinished;
  // The pet is noted apart from m_rolledPet, which a change of pet clears while the answer is
  // still on its way.
  m_confirmingPet = m_rolledPet;
  pro_pet::CPetConfirmBringUp request;
  request.set_pet_id(m_rolledPet);
  GAME_SEND(game_cmd::CPetConfirmBringUp, &request, true);
}

void PetStrengPeiyang::onSPetBringUp(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SPetBringUp>(data, len);
  // The id is taken and cleared before any test, so a failed try leaves nothing behind and a reply
  // that no try asked for is ignored.
  const int petId = std::exchange(m_tryingPet, 0);
  if (!reply || petId == 0) return;
  if (!succeeded(reply)) return (void)showMessage("peiyang_fail");

  if (settings().getInt(firstVisitKey()) == 0) settings().setInt(firstVisitKey(), 1);
  // The reply carries the new balances, not the amounts spent, so they replace the old ones, and a
  // balance that is absent leaves its old value.
  if (reply->has_gold_coin()) profile().nGameCoin = reply->gold_coin();
  if (reply->has_diamond()) profile().nRMBCoin = reply->diamond();
  if (reply->has_prop_change())
    CGlobalPropInfo::GetInstance()->propChange(reply->prop_change().prop_id(), reply->prop_change().prop_number());

  const PetItem* pet = chosenPet();
  // The payment above counts whichever pet is on show, but the roll is displayed only if the tried
  // pet is still the chosen one.
  if (pet && pet->pet_id == petId) {
    const Cultivation caps = growth::cultivationCaps(pet->level);
    const Cultivation pending = cultivationOf(reply->bringup_info());
    bool anyGain = false;
    bool anyLoss = false;
    for (int n = 0; n < 4; ++n) {
      const int change = setCrtTxt(m_rows[n].change, valueOf(pending, n), valueOf(caps, n));
      anyGain = anyGain || change > 0;
      anyLoss = anyLoss || change < 0;
    }
    m_rolledPet = petId;
    // One loss outweighs any gains: changes of 3, 0, -1 and 2 enable the button for a roll with
    // losses, and another try stays possible.
    if (anyLoss) {
      setSureBtnWork(m_sureWithLoss);
      setBottomWork(m_lastTryButton);
    } else if (anyGain) {
      setSureBtnWork(m_sureWithGains);
      // A roll without losses must be confirmed before the next try, so the try buttons and the
      // drop-down box are switched off. m_lastTryButton survives this and is restored after the
      // confirmation.
      setBottomWork(nullptr);
    } else {
      // With four zeros there is nothing to keep, so the roll is forgotten and only trying again
      // is possible.
      m_rolledPet = 0;
      setSureBtnWork(nullptr);
      setBottomWork(m_lastTryButton);
    }
  }
  updateNumber();
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

void PetStrengPeiyang::onSPetConfirmBringUp(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SPetConfirmBringUp>(data, len);
  const int petId = std::exchange(m_confirmingPet, 0);
  if (!reply || petId == 0) return;
  if (!succeeded(reply)) return (void)showMessage("confirm_peiyang_fail");

  PetItem* pet = PetManager::getInstence()->findPet(petId);
  if (!pet) return;
  const pro_pet::BringUpInfo& totals = reply->bringup_info();
  // These are totals that replace the old values, not amounts to add.
  pet->bringup_hp = totals.bringup_hp();
  pet->bringup_def = totals.bringup_def();
  pet->bringup_atk = totals.bringup_atk();
  pet->bringup_speed = totals.bringup_speed();
  // The attributes are worked out after the new values are in and before the event, so that its
  // listeners read finished figures.
  pet->updateAttributes();
  // An open picker or team shows the pet's new figures.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_PET_CHANGED);
  // The pet's record is updated in any case; the tab is redrawn only if that pet is still on show.
  if (petId != m_petId) return;
  m_rolledPet = 0;
  updateInfo();
  setSureBtnWork(nullptr);
  setBottomWork(m_lastTryButton);
  if (PetStrenthPulic* hub = getPubic()) hub->OnPlayAnimation();
}

void PetStrengPeiyang::OnSGetBringupProp(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SGetBringupProp>(data, len);
  if (!succeeded(reply)) return;
  if (reply->has_gold_coin()) profile().nGameCoin = reply->gold_coin();
  if (reply->has_prop_change())
    CGlobalPropInfo::GetInstance()->propChange(reply->prop_change().prop_id(), reply->prop_change().prop_number());
  updateNumber();
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  // With the balances shown, the guide can point at the one-try button.
  guideTo(kGuideTryCultivation, kGuidePoint);
}

void PetStrengPeiyang::setBottomWork(Button* button) {
  // Null switches off every try button and the drop-down box but keeps the remembered button, so
  // that a later call can bring it back.
  if (button) m_lastTryButton = button;
  for (Button* each : m_tryButtons) each->setEnabled(each == button);
  m_dropDownBox->setEnabled(button != nullptr);
}

// Enables at most one of the two confirm buttons; null disables both.
void PetStrengPeiyang::setSureBtnWork(Button* button) {
  m_sureWithLoss->setEnabled(button == m_sureWithLoss);
  m_sureWithGains->setEnabled(button == m_sureWithGains);
}

void PetStrengPeiyang::setUpWidgetsEnabled(bool open) {
  m_dropDown->setVisible(open);
  for (Button* each : m_dropDownButtons) each->setEnabled(open);
  // The box is kept in step with the menu, because arrayTouch reads the box to tell whether the
  // menu is open.
  m_dropDownBox->setSelectedState(open);
}
