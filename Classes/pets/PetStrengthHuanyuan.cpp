/*
 * Quotes the refund for a restore, sends the request and applies the answer. updateSelectPet
 * stores the pet's id and fills the labels; returnTouch looks the pet up by that id and records it
 * as sent; huanyuanCallback works on the recorded id, so choosing another pet in between does not
 * redirect the result. The labels show figures computed here, while the balances stored at the end
 * come from the reply.
 */
#include "pets/PetStrengthHuanyuan.h"

#include <string>
#include <utility>
#include <vector>

#include "data/Config.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/PetGrowthRules.h"
#include "data/PetManager.h"
#include "data/RewardItem.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "pets/PetStrenthPulic.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"

using namespace engine;
using std::to_string;

namespace {

constexpr Color kAffordable{255, 255, 255};
constexpr Color kTooDear{255, 0, 0};

int price() { return Config::getInstence()->getConstDataInt("pet_restore"); }

}  // namespace

// n counts the levels gained, while restoreRefund is given the level itself, hence the added 1: a
// level 11 pet comes in as 10 and is passed on as 11.
int PetStrengthHuanyuan::getReturnValue(int n) { return growth::restoreRefund(n + 1); }

bool PetStrengthHuanyuan::init() {
  Widget* root = addTabLayout("pet_strength_huanyuan.json");
  m_price = root->child<AtlasLabel>("AtlasLabel_propneed");
  m_diamonds = root->child<AtlasLabel>("AtlasLabel_propown");
  m_gold = root->child("Image_kuang3")->child<Label>("Label_gold");
  m_poolPoints = root->child("Image_kuang4")->child<Label>("Label_exp");
  m_crystals = root->child("Image_kuang1")->child<Label>("Label_prop");
  m_otherItems = root->child("Image_kuang2")->child<Label>("Label_prop1");
  root->child("Button_huanyuan")->onTap(this, &PetStrengthHuanyuan::returnTouch);
  return true;
}

PetItem* PetStrengthHuanyuan::chosenPet() const { return PetManager::getInstence()->findPet(m_petId); }

void PetStrengthHuanyuan::updateSelectPet(PetItem* pet) {
  m_petId = pet->pet_id;
  const int diamonds = profile().nRMBCoin;
  // Holding exactly the price is enough: at a price of 50, 49 diamonds turn both numbers red and
  // 50 leave them white.
  const Color color = diamonds < price() ? kTooDear : kAffordable;
  m_price->setText(to_string(price()));
  m_diamonds->setText(to_string(diamonds));
  m_price->setColor(color);
  m_diamonds->setColor(color);

  const int refund = getReturnValue(pet->level - 1);
  m_gold->setText(to_string(refund));
  m_poolPoints->setText(to_string(refund));
  int crystals = 0;
  int others = 0;
  // Everything but the crystal shares one sum, so 3 of one item and 2 of another show as 5.
  for (const auto& [item, count] : growth::restoredItems(*pet)) (item == growth::kAdvanceCrystal ? crystals : others) += count;
  m_crystals->setText(to_string(crystals));
  m_otherItems->setText(to_string(others));
}

void PetStrengthHuanyuan::returnTouch() {
  const PetItem* pet = chosenPet();
  if (!pet) return;
  if (pet->getConfig()->form == 0) return (void)showMessage("the_pet_cannot_huanyuan");
  // Both must be at their start: a level 1 pet that has advanced can still be restored.
  if (pet->level == 1 && pet->advance == 0) return (void)showMessage("can_not_huanyuan");
  // The price is not compared with the diamonds here: the server refuses a restore that the player cannot pay.
  m_sentPetId = pet->pet_id;
  pro_pet::CPetRestore request;
  request.set_pet_id(pet->pet_id);
  GAME_SEND(game_cmd::CPetRestore, &request, true);
}

void PetStrengthHuanyuan::huanyuanCallback(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SPetRestore>(data, len);
  // Cleared whatever the result, so a refused restore leaves no id behind for a later reply.
  const int petId = std::exchange(m_sentPetId, 0);
  PetItem* pet = PetManager::getInstence()->findPet(petId);
  if (succeeded(reply) && pet) {
    auto& player = profile();
    if (reply->has_diamond()) player.nRMBCoin = reply->diamond();
    const pro_pet::RestoreInfo& refund = reply->restore_info();
    // The reply carries new totals, not amounts to add; a missing field keeps the balance held
    // now.
    const int gold = refund.has_gold_coin() ? refund.gold_coin() : player.nGameCoin;
    const int poolPoints = refund.has_pet_exp_pool() ? refund.pet_exp_pool() : player.nPetExp;
    // The gains are measured against the old balances, so this list has to be built before the two
    // assignments below.
    std::vector<RewardItem> rewards = {{reward_type_prop, MONEY_GOLD, gainOf(gold, player.nGameCoin)},
                                       {reward_type_prop, MONEY_PET_EXP_POOL, gainOf(poolPoints, player.nPetExp)}};
    player.nGameCoin = gold;
    player.nPetExp = poolPoints;
    CGlobalPropInfo& items = *CGlobalPropInfo::GetInstance();
    for (const pro_prop::PropChange& change : refund.prop_change()) {
      // The old count has to be read before propChange records the new one.
      rewards.push_back({reward_type_prop, change.prop_id(), gainOf(change.prop_number(), items.propNum(change.prop_id()))});
      items.propChange(change.prop_id(), change.prop_number());
    }
    // Back to the start: the experience of the old level goes too, and the skills and specials follow the advance.
    pet->level = 1;
    pet->exp = 0;
    pet->advance = 0;
    pet->updateSkillInfo();
    QorEventCenter::getInstence()->dispatchEvent(EVENT_PET_CHANGED);
    m_pub->updateItems();
    if (PetItem* shown = chosenPet()) updateSelectPet(shown);
    RewardAlert::initWithData(rewards);
  }
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}
