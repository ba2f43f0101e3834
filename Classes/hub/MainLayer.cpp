#include "hub/MainLayer.h"

#include "data/GlobalUserInfo.h"
#include "data/TimeSyn.h"
#include "engine/armature/Armature.h"
#include "hub/MainUIScene.h"
#include "hub/RollBackgroundLayer.h"
#include "ui/CCNewbieGuideLayer.h"

RollBackgroundLayer* mainLayer() {
  const MainUIScene* hub = MainUIScene::running();
  return hub ? hub->m_mainui_layer : nullptr;
}

engine::Node* mainLayerNode() { return mainLayer(); }

void RemoveMainLayer() {
  RollBackgroundLayer* town = mainLayer();
  if (!town) return;
  if (!profile().isUseSpecialMode) return town->setVisible(false);

  MainUIScene* hub = MainUIScene::running();
  hub->m_fLayerRotation = town->m_earth->getRotation();
  town->removeFromParent();
  hub->m_mainui_layer = nullptr;
  TimeSyn::getInstence()->removeAllListener();
}

void OpenMainLayer(bool enabled) {
  constexpr int kBelowEveryWindow = -1;
  MainUIScene* hub = MainUIScene::running();
  if (!hub || hub->m_mainui_layer) return;

  RollBackgroundLayer* town = RollBackgroundLayer::create();
  hub->m_mainui_layer = town;
  hub->addChild(town, kBelowEveryWindow);
  town->setEnabled(enabled);
  town->m_earth->setRotation(hub->m_fLayerRotation);
}

void restoreMainLayer(bool enabled) {
  RollBackgroundLayer* town = mainLayer();
  if (!town) return OpenMainLayer(enabled);
  if (enabled) town->setEnabled(true);
  town->setVisible(true);
  town->updateTop();
}

void SetMainLayerEnabled(bool enabled) {
  if (RollBackgroundLayer* town = mainLayer()) town->setEnabled(enabled);
}

void turnTown(float rotation) {
  if (RollBackgroundLayer* town = mainLayer()) town->m_earth->setRotation(rotation);
}

void guideToWelfareBuilding(int step) {
  constexpr engine::Vec2 kWelfareBuilding{588, 400};
  constexpr float kWelfareAngle = -35;
  RollBackgroundLayer* town = mainLayer();
  if (!town) return;
  town->setEnabled(true);
  town->m_earth->setRotation(kWelfareAngle);
  guideTo(step, kWelfareBuilding, town, &RollBackgroundLayer::OnClickReward);
}

void guideToGrowthBuilding(int step) {
  constexpr engine::Vec2 kGrowthBuilding{225, 92};
  constexpr float kGrowthAngle = -1;
  RollBackgroundLayer* town = mainLayer();
  if (!town) return;
  town->m_earth->setRotation(kGrowthAngle);
  guideTo(step, kGrowthBuilding, town, &RollBackgroundLayer::OpenQianghua);
}

void guideToLotteryBuilding(int step) {
  constexpr engine::Vec2 kLotteryBuilding{500, 260};
  constexpr float kLotteryAngle = -50;
  RollBackgroundLayer* town = mainLayer();
  if (!town) return;
  town->m_earth->setRotation(kLotteryAngle);
  guideTo(step, kLotteryBuilding, town, &RollBackgroundLayer::OnClickniuDan);
}

void playMegaBuilding(bool calling) {
  RollBackgroundLayer* town = mainLayer();
  if (town && town->m_arm_mega) town->m_arm_mega->play(calling ? kBuildingCalling : kBuildingIdle);
}
