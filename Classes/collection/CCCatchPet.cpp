/*
 * Runs the contest screen from one CatchPetInfo, which the replies change and the OnUpdata methods
 * draw. Entering goes from OnButtonGoIn through a request to SetCatchPetInfo, which notes the wild
 * pet, plays the search and ends in OnStartCatch; the screen is then hidden until
 * OnReturnFromBattle. A successful catch reaches OnCatchSucc, which relies on the pet noted
 * before. The release, ranking and reward popups are children of this screen and find it by its
 * tag.
 */
#include "collection/CCCatchPet.h"

#include <algorithm>
#include <ctime>

#include "Public/PlayerData.h"
#include "Public/TimeText.h"
#include "battle_view/BattleEntrance.h"
#include "collection/CCCatchPetFree.h"
#include "collection/CCCatchPetRankReward.h"
#include "collection/CCCatchPetRewardLayer.h"
#include "common/CCCatchPetRank.h"
#include "data/CatchingRules.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "data/TimeSyn.h"
#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "shell/Feature.h"
#include "shell/Hub.h"
#include "ui/HelpBook.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"
#include "ui/icons/PetIconPK.h"

using namespace engine;

namespace {

constexpr int kFirstSlotTag = 100;
constexpr const char* kSlotNames[kCatchGridSize] = {"Image_13", "Image_13_0", "Image_13_0_1"};
/// Where the featured pet stands on the canvas.
constexpr Vec2 kFeaturedPetPlace{420, 140};
constexpr float kFeaturedPetScale = 0.9f;
constexpr float kGlowTurnSeconds = 3;

// Server time as seconds since local midnight, the form isCatchingOpen takes: 13:05:09 gives 46800
// + 300 + 9 = 47109.
int secondsOfLocalDay() {
  const std::tm calendar = localCalendar(TimeSyn::getInstence()->getNowServerTime());
  return calendar.tm_hour * 3600 + calendar.tm_min * 60 + calendar.tm_sec;
}

/// The picture of a pet, by its config id; 0 for a pet the table lacks.
int iconOf(int petId) {
  const PetConfig* config = PetManager::getInstence()->getPetConfig(petId);
  return config ? config->icon_id : 0;
}

}  // namespace

bool CCCatchPet::init() {
  // A missing VIP row allows no purchase.
  const VIPConfig* vip = Config::getInstence()->getVipCfg(profile().nVIP);
  m_purchaseLimit = vip ? vip->buy_catch_times : 0;

  Widget* body = addLayout(this, "zhuochongdasai_1.json")->child("Image_bg");
  m_score = body->find<Label>("Label_jifen");
  m_rank = body->find<Label>("Label_paiming");
  m_tries = body->find<AtlasLabel>("AtlasLabel_shengyu");
  m_badge = body->find("Image_bg");
  m_badge->setTouchEnabled(true);
  m_badge->onTap(this, &CCCatchPet::OnButtonReward);
  bindButtons(body);
  for (int i = 0; i < kCatchGridSize; ++i) {
    Widget* slot = body->find(kSlotNames[i]);
    slot->setTouchEnabled(true);
    // The tag carries the grid index: OnButtonClickPet subtracts kFirstSlotTag, so tag 102 means
    // index 2.
    slot->setTag(kFirstSlotTag + i);
    slot->onTap(this, &CCCatchPet::OnButtonClickPet);
    m_slots.push_back(slot);
  }
  showFeaturedPet();
  OnUpdataCatchPet();
  OnUpdataPetGird();
  return true;
}

void CCCatchPet::bindButtons(Widget* body) {
  body->find("Button_close")->onTap(this, &CCCatchPet::OnButtonExit);
  body->find("Button_paihangbang")->onTap(this, &CCCatchPet::OnButtonRank);
  body->find("Button_paihangjiangli")->onTap(this, &CCCatchPet::OnButtonRankReward);
  body->find("Button_jinruzhandou")->onTap(this, &CCCatchPet::OnButtonGoIn);
  body->find("Button_buy")->onTap(this, &CCCatchPet::OnButtonbuyTL);
  body->find("Button_help")->onTap(this, &CCCatchPet::OnButtonHelp);
}

void CCCatchPet::showFeaturedPet() {
  const int icon = iconOf(m_info.aua_pet_id);
  if (icon == 0) return;
  Armature* pet = Armature::load("pet" + std::to_string(icon));
  pet->setPosition(canvasOrigin() + kFeaturedPetPlace);
  pet->play("stand");
  pet->setScale(kFeaturedPetScale);
  addChild(pet);
}

void CCCatchPet::OnUpdataCatchPet() {
  m_score->setText(std::to_string(m_info.score));
  m_rank->setText(std::to_string(m_info.rank));
  OnUpdateTL();
  m_badge->find<Label>("Label_huodeyufou")->setText(m_info.can_get_reward == kRewardNotEarned ? "0/1" : "1/1");
  Widget* glow = m_badge->find("Image_guang");
  // Each refresh starts from rest. Without the stop, a second endless turn would run on top of the
  // first and the glow would spin faster.
  glow->stopAllActions();
  glow->setVisible(m_info.can_get_reward == kRewardEarned);
  if (glow->isVisible()) glow->runAction(act::repeatForever(act::rotateBy(kGlowTurnSeconds, 360)));
  m_badge->find("Button_jiangli")->setBright(m_info.can_get_reward != kRewardClaimed);
}

void CCCatchPet::OnUpdataPetGird() {
  for (int i = 0; i < kCatchGridSize; ++i) {
    Widget* slot = m_slots[i];
    // The icons are built anew on each call, so the old ones must go first or they would pile up.
    slot->removeAllChildren();
    slot->setVisible(i < std::ssize(m_info.pet_gird));
    if (!slot->isVisible()) continue;
    const PetGird& pet = m_info.pet_gird[i];
    PetIconPK* icon = PetIconPK::create();
    icon->setData(iconOf(pet.pet_id), 0, PetManager::getInstence()->getStar(pet.strive), true, PetIconPK::kOmitted);
    slot->addChild(icon);
  }
}

void CCCatchPet::OnUpdateTL() { m_tries->setText(std::to_string(m_info.hold_num)); }

const PetGird* CCCatchPet::selectedPet() const {
  // Releasing a pet does not reset the index, so it can point past the end: after the only pet at
  // index 0 is released, the grid is empty and the result is null.
  return m_selected >= 0 && m_selected < std::ssize(m_info.pet_gird) ? &m_info.pet_gird[m_selected] : nullptr;
}

void CCCatchPet::OnButtonGoIn() {
  // The first check that fails names the reason. The tries are not lowered here but in
  // SetCatchPetInfo, once the pet has come.
  if (!isCatchingOpen(secondsOfLocalDay())) return (void)showMessage("CCCatchPet_Open_Time");
  if (m_info.hold_num <= 0) return (void)showMessage("Number_of_finished");
  if (std::ssize(m_info.pet_gird) >= kCatchGridSize) return (void)showMessage("pet_catch_is_full");
  // The answer names the pet, whose battle's armatures the tables lead to.
  readBattleTablesAhead();
  GAME_SEND(game_cmd::CEnterHoldPet, nullptr, true);
}

void CCCatchPet::SetCatchPetInfo(int petId, int strive, int roll, int rate) {
  constexpr int kStrivePerLoop = 20;
  constexpr int kFewestLoops = 2;
  m_catch = {.petId = petId, .strive = strive, .roll = roll, .rate = rate};
  --m_info.hold_num;
  readCatchBattleAhead(petId, strive);
  // Every 20 strive add a loop to the fewest: 50 gives 50 / 20 + 2 = 4. A negative strive counts
  // as 0 and gives 2. The weak callback matters because this screen may be closed while the search
  // plays.
  searchTheGrass(std::max(strive, 0) / kStrivePerLoop + kFewestLoops, weakCallback(this, &CCCatchPet::OnStartCatch));
}

void CCCatchPet::OnStartCatch() {
  // A battle that does not start leaves this screen shown and the main layer in place.
  if (!enterBattle(battles::wildPet(m_catch.petId, m_catch.strive, m_catch.roll, m_catch.rate))) return;
  RemoveMainLayer();
  setShown(false);
}

void CCCatchPet::OnReturnFromBattle(EnumPKStart kind) {
  if (kind != PKSTART_CATCH) return;
  setShown(true);
  OnUpdateTL();
}

void CCCatchPet::setShown(bool shown) {
  setVisible(shown);
  setTouchEnabled(shown);
}

void CCCatchPet::OnCatchSucc(int rank, int score) {
  m_info.rank = rank;
  m_info.score = score;
  // The reply brings no pet, so the one noted in m_catch joins the grid. Its place in the vector
  // decides its slot, not pos.
  m_info.pet_gird.push_back({.pos = 0, .pet_id = m_catch.petId, .strive = m_catch.strive});
  // Just an unearned reward can become earned; after a claim, another catch of the featured pet
  // does not bring it back.
  if (m_info.can_get_reward == kRewardNotEarned && m_catch.petId == m_info.aua_pet_id) m_info.can_get_reward = kRewardEarned;
  OnUpdataCatchPet();
  OnUpdataPetGird();
}

void CCCatchPet::OnButtonClickPet(Widget* slot) {
  if (!slot->isVisible()) return;
  m_selected = slot->getTag() - kFirstSlotTag;
  addChild(CCCatchPetFree::create());
}

void CCCatchPet::OnFreeSucc() {
  if (!selectedPet()) return;
  // Later pets move up one: releasing index 0 of three leaves the old 1 and 2 at 0 and 1, so the
  // whole grid is redrawn.
  m_info.pet_gird.erase(m_info.pet_gird.begin() + m_selected);
  OnUpdataPetGird();
}

void CCCatchPet::OnButtonbuyTL() {
  // Two separate limits apply: the tries in hand and the purchases made. A purchase limit of 0
  // refuses even the first one.
  if (m_info.hold_num > kMostTriesToBuyAt) return (void)showMessage("TL_Ceiling");
  if (profile().nCatch_pet_times >= m_purchaseLimit) return (void)showMessage("buy_times_over");
  OnOpenBuyTL();
}

void CCCatchPet::OnOpenBuyTL() {
  UIDialogLayer::initDialog(this, &CCCatchPet::OnBuyTL, lang("title"), lang("buy_catch_pet_times"), MB_TWO_BUTTONS);
}

void CCCatchPet::OnBuyTL(int button) {
  if (button != kDialogConfirm) return;
  // The balance is checked after the confirmation, and a player short of diamonds gets the alert
  // without a request being sent.
  if (profile().nRMBCoin < kCatchTryPrice) return VIPAndDiamondAlert::show(false);
  GAME_SEND(game_cmd::CBuyHoldNum, nullptr, true);
}

void CCCatchPet::SetBuyCatchTimesSucc(int tries) {
  SetUserData(MONEY_DIAMOND, -kCatchTryPrice);
  // The reply's number replaces the count of tries and is not added to it. The purchase count
  // rises here as well, since OnButtonbuyTL compares it with the limit.
  m_info.hold_num = tries;
  ++profile().nCatch_pet_times;
  OnUpdateTL();
}

void CCCatchPet::OnButtonRank() { GAME_SEND(game_cmd::CGetHoldPetTop, nullptr, true); }

void CCCatchPet::OpenRank() { addChild(CCCatchPetRank::create()); }

void CCCatchPet::OnButtonRankReward() { addChild(CCCatchPetRankReward::create()); }

void CCCatchPet::OnButtonHelp() { HelpBook::createAndAddToCurrentScene(HELP_CATCH_CONTEST); }

void CCCatchPet::OnButtonReward() {
  // Closing first means that a second tap on the badge replaces the popup and does not stack
  // another.
  OnCloseReward();
  CCCatchPetRewardLayer* reward = CCCatchPetRewardLayer::create(m_info.can_get_reward);
  m_reward = reward;
  addChild(reward);
}

void CCCatchPet::OnGetSucceed() {
  // The strong reference keeps the popup alive to the end of the method, as OnCloseReward takes it
  // out of the tree.
  const RefPtr<CCCatchPetRewardLayer> reward = m_reward.get();
  if (!reward) return;
  m_info.can_get_reward = kRewardClaimed;
  OnUpdataCatchPet();
  reward->GetSucceed();
  OnCloseReward();
}

void CCCatchPet::OnCloseReward() {
  if (const RefPtr<CCCatchPetRewardLayer> reward = m_reward.get()) reward->removeFromParent();
  m_reward = {};
}

void CCCatchPet::OnButtonExit() {
  removeFromParent();
  openFeature(Feature::AdventureMenu);
}

void openCatchContest(const CatchPetInfo& info) {
  // The old screen goes first, because the popups look the contest up by kTag and must find the
  // new one.
  removeWindow<CCCatchPet>(CCCatchPet::kTag);
  if (runningScene()) runningScene()->addChild(CCCatchPet::create(info), 0, CCCatchPet::kTag);
}
