/*
 * Draws the run and its pets from the shared towerRun() and towerPets(), and turns taps into
 * requests to the server. Methods that follow a change take no values: they read the run again, so
 * whoever calls them must have updated it first. Resetting and reviving only send a request here,
 * and the display follows when OnReset() or OnResurgenceSucceed() is called. The buttons for
 * collecting, resetting, reviving, help and the shop ignore taps while the climb screen is walking
 * or mopping up.
 */
#include "stages/tower/CCTowerLayerEx.h"

#include <cmath>

#include "battle/Rules.h"
#include "data/GlobalUserInfo.h"
#include "data/Percent.h"
#include "data/TowerRules.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/shop.pb.h"
#include "net/msg/tower.pb.h"
#include "shell/Feature.h"
#include "shell/Hub.h"
#include "stages/tower/CCTowerCellLayer.h"
#include "stages/tower/CCTowerLayer.h"
#include "stages/tower/TowerParts.h"
#include "ui/HelpBook.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"
#include "ui/icons/PetIconPK.h"

using namespace engine;

namespace {

// Each slot adds its index to these bases: the third slot, index 2, has 10003 on its revive button
// and 20003 on its icon.
constexpr int kFirstReviveTag = 10001;
constexpr int kFirstIconTag = 20001;
constexpr float kIconScale = 0.8f;
/// On the lowest floor in view, where the climb starts from the ground.
constexpr Vec2 kArrowPosition{330, 120};
constexpr Vec2 kArrowOnEvenFloors{560, 120 + CCTowerCellLayer::kHeight};

float raise(int floor) { return floor > 0 ? CCTowerCellLayer::kHeight : 0; }
constexpr int kCountUpFrames = 30;

void fillBar(Widget* slot, const char* bar, std::int64_t part, int whole) {
  slot->child<LoadingBar>(bar)->setPercent(percentOf(part, whole));
}

/// Null where the list is shorter.
TowerPetC* petAt(int index) { return index >= 0 && index < std::ssize(towerPets()) ? &towerPets()[index] : nullptr; }

// Runs once the player has confirmed. The pet is looked up again by the index that OnResurgence()
// stored, and nothing is sent if the list no longer reaches that far.
void requestRevive() {
  const TowerPetC* pet = petAt(towerRun().nReviveIndex);
  if (!pet) return;
  pro_tower::CRevivePet request;
  request.set_uu_id(pet->uu_id);
  GAME_SEND(game_cmd::CRevivePet, &request, true);
}

}  // namespace

// CCTowerLayer::init() stores its pointer to this panel only after the constructor returns, so
// nothing here may call a method of the climb that uses the panel.
CCTowerLayerEx::CCTowerLayerEx(CCTowerLayer* climb)
    : m_climb(*climb), m_highestFloor(tower::highestFloorOffered(profile().nLevel)) {
  m_root = addTowerLayout(this, "belqunta.json");
  m_upperBoard = m_root->child("ImageView_shangdiban");
  m_lowerBoard = m_root->child("ImageView_shangdiban2");
  m_upperBoard->child("Button_close")->onTap(climb, &CCTowerLayer::OnButtonEixt);
  m_lowerBoard->child("Button_bangzhu")->onTap(this, &CCTowerLayerEx::OnButtonVip);
  m_lowerBoard->child("Button_shop")->onTap(this, &CCTowerLayerEx::OnButtonShop);
  m_lowerBoard->child("Button_lingqu")->onTap(this, &CCTowerLayerEx::askToCollect);
  m_lowerBoard->child("Button_chongxin")->onTap(this, &CCTowerLayerEx::askToReset);
  for (int index = 0; index < kTowerSlots; ++index) {
    Widget* revive = slot(index)->find("Button_fuhuo");
    revive->setTag(kFirstReviveTag + index);
    revive->onTap(this, &CCTowerLayerEx::OnResurgence);
  }
  addArrow();

  const tagTowerData& run = towerRun();
  const bool hasBegun = run.nCurFloor != 0;
  offerClimb(run.bRewardPending);
  // A run under way lights exactly one of the two buttons: collecting while a reward is pending,
  // resetting once it is not. On floor 0 resetting is dark, and collecting is lit only if the
  // whole team is down.
  setUsable(m_lowerBoard->child("Button_lingqu"), hasBegun ? run.bRewardPending : CGlodalTower::GetInstance()->isAlldeath());
  setUsable(m_lowerBoard->child("Button_chongxin"), hasBegun && !run.bRewardPending);
  m_upperBoard->child<AtlasLabel>("LabelAtlas_cengshumax")->setText(std::to_string(m_highestFloor));
  UpdataRefresh_num();
  // Comes after offerClimb() above, because the UpdataTier() inside it takes the arrow away again
  // on the top floor.
  showEarnings();
  UpDatePet();
  if (std::ssize(towerPets()) > kTowerSlots) showMessageText("MyPet > 5, MyPet = " + std::to_string(towerPets().size()));
}

void CCTowerLayerEx::addArrow() {
  Armature* arrow = Armature::load("TX_ArrowUp");
  arrow->playByIndex(0);
  m_arrow = arrow;
  m_arrow->setPosition(kArrowPosition);
  m_root->addChild(m_arrow);

  m_arrowArea = ImageView::create("animation/TX_ArrowUp/TX_ArrowUp0.png");
  m_arrowArea->setPosition(kArrowPosition);
  // The unstretched size is kept because placeArrow() works out the size afresh from it; adding to
  // the current size would make the area grow with each call.
  m_arrowSize = m_arrowArea->getSize();
  m_arrowArea->setVisible(false);
  m_arrowArea->addTouchEventListener(&m_climb, &CCTowerLayer::OnButtonStartPK);
  m_root->addChild(m_arrowArea);
}

void CCTowerLayerEx::placeArrow() {
  // Off the ground the leader stands a floor up, at the head of the stairs below, so the arrow stands there too, on the side
  // of the room that the leader leaves free. The touch area keeps its place on the lowest floor and reaches to the arrow, so
  // that either climbs.
  const int floor = towerRun().nCurFloor;
  const Vec2 arrow = floor == 0 || floor % 2 == 1 ? kArrowPosition + Vec2(0, raise(floor)) : kArrowOnEvenFloors;
  // On floor 4 the arrow is at (560, 329), so the reach is 230 by 209 and the area's position
  // (445, 224.5). On floor 3 the arrow is straight above its first place and the reach is 0 by
  // 209. The arrow never goes below that place, so only x needs abs().
  const Vec2 reach{std::abs(arrow.x - kArrowPosition.x), arrow.y - kArrowPosition.y};
  m_arrow->setPosition(arrow);
  m_arrowArea->setPosition((arrow + kArrowPosition) * 0.5f);
  m_arrowArea->setSize({m_arrowSize.width + reach.x, m_arrowSize.height + reach.y});
}

void CCTowerLayerEx::offerClimb(bool offered) {
  placeArrow();
  m_arrow->setVisible(offered);
  m_arrowArea->setTouchEnabled(offered);
}

// The layout counts its slots from 1, so index 0 is Image_pet1.
Widget* CCTowerLayerEx::slot(int index) const { return m_lowerBoard->child("Image_pet" + std::to_string(index + 1)); }

void CCTowerLayerEx::SetGet(bool mayCollect) {
  setUsable(m_lowerBoard->child("Button_lingqu"), mayCollect);
  setUsable(m_lowerBoard->child("Button_chongxin"), !mayCollect);
}

void CCTowerLayerEx::UpdataTier() {
  m_upperBoard->child<AtlasLabel>("LabelAtlas_cengshunow")->setText(std::to_string(towerRun().nCurFloor));
  m_upperBoard->child<Label>("Label_mao")->setText(std::to_string(towerRun().nFeather));
  placeArrow();
  // There is no floor left to climb to. This only withdraws the arrow; bringing it back takes a
  // call of offerClimb(true).
  if (towerRun().nCurFloor >= tower::topFloor()) offerClimb(false);
}

void CCTowerLayerEx::UpdataRefresh_num() {
  const std::int64_t left = std::int64_t{tower::resetsPerDay(profile().nVIP)} - towerRun().nRefreshNum;
  m_lowerBoard->child<AtlasLabel>("LabelAtlas_shengyucishu")->setText(std::to_string(left));
}

void CCTowerLayerEx::showEarnings() {
  UpdataTier();
  m_upperBoard->child<Label>("Label_prop")->setText(std::to_string(towerRun().nRewardNum));
  // Stops a count-up still running, whose next tick would otherwise overwrite the final figure.
  unschedule(&CCTowerLayerEx::ShowTime);
  m_goldShown = towerRun().nGold;
  showGold(m_goldShown);
}

void CCTowerLayerEx::showGold(int gold) { m_upperBoard->child<Label>("Label_gold")->setText(std::to_string(gold)); }

void CCTowerLayerEx::OnPlayNumberArmature() {
  m_goldGoal = towerRun().nGold;
  m_tick = 0;
  schedule(&CCTowerLayerEx::ShowTime);
}

void CCTowerLayerEx::ShowTime(float) {
  // The last tick shows the run's own gold, not a computed share, and showEarnings() also ends the
  // schedule.
  if (m_tick == kCountUpFrames) return showEarnings();
  // From 100 to 400 this shows 100 at tick 0, 250 at tick 15 and 390 at tick 29. Multiplying
  // before dividing keeps the small steps, and 64 bits keep the product from overflowing.
  showGold(tower::sum(m_goldShown, (std::int64_t{m_goldGoal} - m_goldShown) * m_tick++ / kCountUpFrames));
}

void CCTowerLayerEx::OnPlayReward() {
  std::vector<RewardItem> rewards = std::exchange(m_climb.m_trainerRewards, {});
  if (!rewards.empty()) RewardAlert::initWithData(std::move(rewards));
}

void CCTowerLayerEx::UpDatePet() {
  for (int index = 0; index < kTowerSlots; ++index) {
    // The old icon goes first, even where the new list has no pet for the slot; otherwise icons
    // would pile up.
    slot(index)->removeChildByTag(kFirstIconTag + index);
    if (!petAt(index)) continue;
    PetIconPK* icon = fighterIcon(*petAt(index));
    icon->setScale(kIconScale);
    slot(index)->addChild(icon, 0, kFirstIconTag + index);
  }
  OnUpdatePet();
}

void CCTowerLayerEx::OnUpdatePet() {
  for (int index = 0; index < kTowerSlots; ++index) {
    const TowerPetC* pet = petAt(index);
    // An empty slot does not count as down, so its mask is hidden and its revive button is off.
    const bool isDown = pet && pet->cur_hp <= 0;
    Widget* mask = slot(index)->child("Image_zhezhao");
    slot(index)->setVisible(pet != nullptr);
    mask->setVisible(isDown);
    setUsable(mask->child("Button_fuhuo"), isDown && towerRun().bRewardPending);
    if (!pet) continue;
    fillBar(slot(index), "ProgressBar_hp", pet->cur_hp, pet->hp);
    fillBar(slot(index), "ProgressBar_nengliang", pet->cur_anger, battle::kFullAnger);
  }
}

void CCTowerLayerEx::OnUpdatePetSweep() {
  for (TowerPetC& pet : towerPets()) {
    // A pet that is down is left as it is. For the others only the upper bound is applied: 1200 of
    // 1000 health becomes 1000.
    if (pet.cur_hp <= 0) continue;
    pet.cur_anger = std::min(pet.cur_anger, battle::kFullAnger);
    pet.cur_hp = std::min(pet.cur_hp, pet.hp);
  }
  OnUpdatePet();
}

void CCTowerLayerEx::OnSweepCurTierUpdate() {
  SetGet(true);
  OnUpdatePetSweep();
  // The climb screen adds the floor's gold to the run before it calls this, and the count-up takes
  // its goal from there.
  OnPlayNumberArmature();
}

void CCTowerLayerEx::askToCollect() {
  if (m_climb.isUpstairsing()) return;
  UIDialogLayer::initDialog(this, &CCTowerLayerEx::OnGet, lang("title"), lang("is_get_tower_reward"), MB_TWO_BUTTONS);
}

void CCTowerLayerEx::OnGet(int answer) {
  if (answer != kDialogConfirm) return;
  // The buttons change as the request leaves, without waiting for the answer; GetSucceed() redraws
  // the rest.
  SetGet(false);
  GAME_SEND(game_cmd::CGetTowerReward, nullptr, true);
}

void CCTowerLayerEx::GetSucceed() {
  showEarnings();
  offerClimb(false);
  // Redrawn because the revive buttons depend on whether a reward is still pending, not only on
  // the pets' wounds.
  OnUpdatePet();
}

void CCTowerLayerEx::askToReset() {
  if (m_climb.isUpstairsing()) return;
  const int used = towerRun().nRefreshNum;
  if (used < tower::kMostResets) {
    GAME_SEND(game_cmd::CRefreshTower, nullptr, true);
  } else if (used == tower::kMostResets && tower::resetsPerDay(profile().nVIP) < tower::kMostResets) {
    askToConfirm(this, lang("tower_vip8"), [this] {
      // The climb screen owns this panel, so both may be gone after this call; what follows must
      // not touch a member.
      m_climb.removeFromParent();
      restoreMainLayer();
      openFeature(Feature::VipPages);
    });
  } else {
    showMessage("tower_number_over");
  }
}

void CCTowerLayerEx::OnReset() {
  UpdataRefresh_num();
  offerClimb(true);
  // Both are dark at the start of a run: there is nothing to collect yet and nothing to start
  // over.
  setUsable(m_lowerBoard->child("Button_lingqu"), false);
  setUsable(m_lowerBoard->child("Button_chongxin"), false);
  showEarnings();
}

void CCTowerLayerEx::OnResurgence(Widget* button) {
  if (!towerRun().bRewardPending || m_climb.isUpstairsing()) return;
  const int price = tower::revivePrice(towerRun().nReviveNum);
  if (towerRun().nGold < price) {
    showMessage("no_GameCoin", price);
    return;
  }
  // Stored before the dialog opens, since both requestRevive() and OnResurgenceSucceed() find the
  // pet by it. Tag 10003 gives index 2.
  towerRun().nReviveIndex = button->getTag() - kFirstReviveTag;
  askToConfirm(this, lang("tower_pet_resurgence", price), requestRevive);
}

void CCTowerLayerEx::OnResurgenceSucceed() {
  // The pet is revived in the client's own list first, so that OnUpdatePet() below draws it
  // standing.
  if (TowerPetC* pet = petAt(towerRun().nReviveIndex)) tower::revive(*pet);
  showEarnings();
  OnUpdatePet();
}

void CCTowerLayerEx::OnButtonVip() {
  if (!m_climb.isUpstairsing()) HelpBook::createAndAddToCurrentScene(HELP_TOWER);
}

void CCTowerLayerEx::OnButtonShop() {
  if (m_climb.isUpstairsing()) return;
  profile().nCurSeleShopId = Enum_Shop_BQT;
  pro_shop::CGetShopItems request;
  request.set_shop_id(Enum_Shop_BQT);
  GAME_SEND(game_cmd::CGetShopItems, &request, true);
}
