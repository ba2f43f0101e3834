/*
 * Shows what the next trainer level brings and costs, and asks the server for it. A press on the
 * train button checks the limits, sets m_isTraining and sends the request; the reply clears the
 * flag, writes the new balances and level into the shared data and redraws through setCurrSX. The
 * land that the player holds is separate global state, which a timer counts down each second and
 * gives up when its time has run out. The buttons that lead elsewhere remove this window, while
 * the details open above it.
 */
#include "profile/RoleXxLayer.h"

#include <fmt/format.h>

#include <utility>

#include "Public/TimeText.h"
#include "data/Config.h"
#include "data/FoodShopRules.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalOCC.h"
#include "data/OccupationRules.h"
#include "data/QorEvent.h"
#include "data/TimeSyn.h"
#include "data/TrainerManager.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/rascal.pb.h"
#include "net/msg/trainer.pb.h"
#include "profile/RoleXxDetailLayer.h"
#include "shell/Feature.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/TutorialTouch.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"

using namespace engine;

namespace {

/// The canvas is wider than the 960 points that are sure to show; the window moves left by the margin, and its layout back.
constexpr Vec2 kShift{-120, 0};
constexpr Vec2 kEffectPlace{-350, -100};
constexpr int kEffectZOrder = 10;
constexpr int kDetailsZOrder = 100;
constexpr const char* kEffect = "UI_xiuxingTX";

/// The area of each land grade, which its button carries as its tag.
constexpr struct {
  const char* entry;
  int area;
} kLandGrades[] = {{"Image_zhongji", 6}, {"Image_gaoji", 5}, {"Image_teji", 4}};

constexpr Vec2 kMiddleLand{734, 310};
constexpr Vec2 kQuickPurchase{734, 410};
constexpr Vec2 kTrainButton{349, 150};

TrainerManager& trainer() { return *TrainerManager::GetInstence(); }
OccupationState& heldLand() { return *CGlodalOCC::GetInstance()->GetGlobalUserData(); }
// Owning exactly the cost is enough and stays white, the same bound that OnButtonTrain applies.
void showCost(Label* label, int owned, int cost) {
  constexpr Color kShort{255, 0, 0};
  label->setText(fmt::format("{}/{}", owned, cost));
  label->setColor(owned < cost ? kShort : kWhite);
}

}  // namespace

// The window carries no tag, so an open one is recognised by its type among the scene's direct
// children.
void RoleXxLayer::show() {
  // One practice window at a time, which owns the training reply; an open one stays as it is.
  for (const RefPtr<Node>& child : runningScene()->getChildren())
    if (dynamic_cast<RoleXxLayer*>(child.get())) return;
  runningScene()->addChild(create());
}

bool RoleXxLayer::init() {
  setPosition(kShift);
  m_root = addLayout(this, "guanjunzhiluUi_zhanling.json");
  // Taking kShift away adds 120, which cancels the layer's own position and puts the layout at
  // canvasOrigin(). Anything else added straight to the layer sits 120 points to the left unless
  // it is moved back, as OnButtonDetails does.
  m_root->setPosition(canvasOrigin() - kShift);
  m_back = m_root->child("Image_back");
  m_practice = m_back->child("Image_xiuxingjiemian");
  bindButtons();

  m_effect = Armature::load(kEffect);
  m_effect->setPosition(kEffectPlace);
  m_back->addChild(m_effect, kEffectZOrder);
  m_effect->setVisible(false);
  // Stopping at the first completed loop makes the animation play once for each training and then
  // hides it until playEffect shows it again.
  m_effect->setMovementListener([](Armature* effect, MovementEvent event, const std::string&) {
    if (event != MovementEvent::LoopComplete) return;
    effect->stopAnimation();
    effect->setVisible(false);
  });

  const bool holdsLand = heldLand().has_rescal;
  m_root->child("Label_num")->setVisible(holdsLand);
  m_root->child("Label_shengyu")->setVisible(holdsLand);
  m_root->child("Label_kongdi")->setVisible(!holdsLand);
  if (holdsLand) {
    // Written at once, so that the label does not keep the layout's text until the timer's first
    // call.
    writeCountdown();
    schedule(&RoleXxLayer::updateRun, 1.0f);
  }

  m_replies.on(game_cmd::SEnhanceTrainer, &RoleXxLayer::trainCallback);
  followTheTutorial();
  return true;
}

void RoleXxLayer::bindButtons() {
  m_root->child("Button_back")->onTap(this, &RoleXxLayer::OnButtonBack);
  m_practice->child("Button_xiangxi")->onTap(this, &RoleXxLayer::OnButtonDetails);
  m_practice->child("Button_xiuxing")->onTap(this, &RoleXxLayer::OnButtonTrain);
  for (const auto& grade : kLandGrades) {
    Widget* button = m_back->child(grade.entry)->child("Button_1");
    // One handler serves all the grades and reads the area back from the tag, so the tag is what
    // tells the buttons apart.
    button->setTag(grade.area);
    button->addTouchEventListener(this, &RoleXxLayer::OnButtonLand);
  }
  m_back->child("Image_kuaisugoumai")->child("Button_1")->addTouchEventListener(this, &RoleXxLayer::OnButtonQuickPurchase);
}

/// The tutorial's steps in between belong to the occupation's screens, which send the player back here.
void RoleXxLayer::followTheTutorial() {
  // This is a reference to the profile's own field, not a copy, so each test below sees the step
  // as it stands by then.
  Enum_NewbieGuide& step = profile().Enum_NewbieGuideIndex;
  if (step == kGuideToPractice) guideTo(kGuideToTerritory, kMiddleLand);
  if (step == kGuideLeavePlot) guideTo(kGuideToOwnLand, kQuickPurchase);
  if (step == kGuideTrain) guideTo(kGuideFinished, kTrainButton);
}

void RoleXxLayer::onEnter() {
  QorLayer::onEnter();
  setCurrSX();
}

void RoleXxLayer::setCurrSX() {
  const int level = trainer().getCurTrainLv();
  const st_trainer_enhance& next = *trainer().getTrainerEnhanceConfig(level + 1);
  Widget* oneBonus = m_practice->child("Panel_shuxing1");
  Widget* twoBonuses = m_practice->child("Panel_shuxing2");
  // A second type of 0 means that the level grants a single bonus. Each case has a panel of its
  // own, and both panels contain a Label_shuxing, so showBonus must be told which panel to search.
  const bool hasTwo = next.attr_type2 != 0;
  oneBonus->setVisible(!hasTwo);
  twoBonuses->setVisible(hasTwo);
  if (hasTwo) {
    showBonus("Label_shuxing", twoBonuses, next.attr_type1, next.attr_value1);
    showBonus("Label_shuxing2", twoBonuses, next.attr_type2, next.attr_value2);
  } else {
    showBonus("Label_shuxing", oneBonus, next.attr_type1, next.attr_value1);
  }

  const tagGlobalUserData& player = profile();
  m_practice->child<Label>("Label_qianli")->setText(fmt::format("{}", player.nPotential));
  showCost(m_practice->find<Label>("Label_xiaohao2"), player.nPotential, next.potential);
  showCost(m_practice->find<Label>("Label_xiaohao1"), player.nGameCoin, next.gold_coin);
  m_practice->child<AtlasLabel>("AtlasLabel_46")->setText(fmt::format("{}", level));
}

void RoleXxLayer::showBonus(const char* labelName, Widget* panel, int type, int value) {
  std::string valueText;
  const std::string name = Config::getInstence()->GetAttrNameAndValueStr(type, value, valueText);
  panel->child<Label>(labelName)->setText(name + fmt::format("+{}", valueText));
}

void RoleXxLayer::OnButtonTrain() {
  const int level = trainer().getCurTrainLv();
  const st_trainer_enhance& next = *trainer().getTrainerEnhanceConfig(level + 1);
  tagGlobalUserData& player = profile();
  // The first failing check decides the message: a player short of both gold and potential is told
  // about the gold only.
  if (!mayTrainTo(level + 1, player.nLevel)) {
    showMessage("xiuxing_lv_max");
  } else if (player.nGameCoin < next.gold_coin) {
    showMessage("not_enough_gold");
  } else if (player.nPotential < next.potential) {
    showMessage("not_enough_potential");
  } else {
    // Nothing is deducted here. The balances change only when the reply brings the server's
    // figures, so a refused training needs no refund.
    m_isTraining = true;
    GAME_SEND(game_cmd::CEnhanceTrainer, nullptr, true);
  }
  // Training is where the tutorial of the practice ends, whatever became of the press.
  if (player.Enum_NewbieGuideIndex != kGuideFinished) player.Enum_NewbieGuideIndex = kGuideFinished;
}

void RoleXxLayer::trainCallback(const char* data, int len) {
  const auto reply = parseReply<pro_trainer::SEnhanceTrainer>(data, len);
  // The flag is taken and cleared before success is tested, so a refusal clears it as well, and a
  // further reply without a new press is dropped.
  if (!reply || !std::exchange(m_isTraining, false) || !succeeded(reply)) return;  // only the answer to a training
  tagGlobalUserData& player = profile();
  player.nGameCoin = reply->gold_coin();
  player.nPotential = reply->potential();
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  // The level has to be stored before the pet event, so that listeners working out figures from it
  // find the new one. setCurrSX reads it too, to show the level after it.
  trainer().setCurTrainLv(reply->train_level());
  // The trainer's bonus is in every seated pet's figures.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_PET_CHANGED);
  playEffect();
  setCurrSX();
}

void RoleXxLayer::playEffect() {
  m_effect->setVisible(true);
  m_effect->play("TX");
}

void RoleXxLayer::OnButtonLand(Widget* sender, TouchEvent event) {
  if (!isTheirMoment(event)) return;
  const int area = sender->getTag();
  pro_rascal::CGetRescal request;
  request.set_area(area);
  GAME_SEND(game_cmd::CGetRescal, &request, true);
  // The area is noted as soon as the request is sent, without waiting for the answer, because this
  // window is gone by then.
  heldLand().area = area;
  removeFromParent();
}

void RoleXxLayer::OnButtonQuickPurchase(Widget*, TouchEvent event) {
  if (!isTheirMoment(event)) return;
  // Removal may destroy this layer, so nothing after it may touch a member; openFeature needs only
  // constants. OnButtonBack keeps to the same rule.
  removeFromParent();
  openFeature(Feature::PetFoodShop, kTrainerFoodShop);
}

void RoleXxLayer::OnButtonBack() {
  removeFromParent();
  openFeature(Feature::ChampionRoad);
}

void RoleXxLayer::OnButtonDetails() {
  RoleXxDetailLayer* details = RoleXxDetailLayer::create();
  details->setPosition(-kShift);  // centred on the screen, as this window's layout is
  addChild(details, kDetailsZOrder);
}

void RoleXxLayer::writeCountdown() {
  // The hold runs from occupy_time on the server's clock, so a land taken 600 seconds ago has
  // kHoldSeconds less 600 left.
  const int remaining = heldLand().occupy_time + occupation::kHoldSeconds - TimeSyn::getInstence()->getNowServerTime();
  m_root->child<Label>("Label_shengyu")->setText(GetTimeString(kHoursMinutesSeconds, remaining));
}

void RoleXxLayer::updateRun(float) {
  OccupationState& land = heldLand();
  if (land.has_rescal) {
    writeCountdown();
    // At zero or below the server is told and has_rescal is cleared. The timer goes on, but its
    // next call skips this block, so the request goes out once for each hold.
    if (land.occupy_time + occupation::kHoldSeconds - TimeSyn::getInstence()->getNowServerTime() <= 0) {
      pro_rascal::CClientClear request;
      request.set_do_main(land.do_main);
      GAME_SEND(game_cmd::CClientClear, &request, true);
      land.has_rescal = false;
    }
  }
  // Read after the block above, so the labels change over to the free-land text in the same call
  // in which the hold ends.
  m_root->child("Label_shengyu")->setVisible(land.has_rescal);
  m_root->child("Label_num")->setVisible(land.has_rescal);
  m_root->child("Label_kongdi")->setVisible(!land.has_rescal);
}
