/*
 * Puts the town away, brings it back, and steers its touches and rotation for callers that hold no
 * pointer to it. The shared state is the running scene's `m_mainui_layer`, where null means that
 * there is no town. Depending on the profile's mode, the town is either hidden or removed with its
 * rotation saved in the scene; restoring shows the hidden one or builds a new one at the saved
 * angle. Pictures for a rebuild can be prepared in between, and the scene holds them until the end
 * of the frame that builds the town.
 */
#include "hub/MainLayer.h"

#include <algorithm>

#include "data/GlobalUserInfo.h"
#include "data/TimeSyn.h"
#include "engine/armature/Armature.h"
#include "engine/core/Scheduler.h"
#include "hub/MainUIScene.h"
#include "hub/RollBackgroundLayer.h"
#include "shell/WaitingLayer.h"
#include "ui/CCNewbieGuideLayer.h"

RollBackgroundLayer* mainLayer() {
  const MainUIScene* hub = MainUIScene::running();
  return hub ? hub->m_mainui_layer : nullptr;
}

engine::Node* mainLayerNode() { return mainLayer(); }

void RemoveMainLayer() {
  RollBackgroundLayer* town = mainLayer();
  if (!town) return;
  // A hidden town keeps its pointer, its rotation and its listeners, so restoring it needs no
  // rebuild.
  if (!profile().isUseSpecialMode) return town->setVisible(false);

  MainUIScene* hub = MainUIScene::running();
  // Must be read before the removal, which may destroy the town.
  hub->m_fLayerRotation = town->m_earth->getRotation();
  town->removeFromParent();
  // Without this the pointer could dangle, and `OpenMainLayer` would take the town for present and
  // build none.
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
  // The town shows its scenery at the end of the frame, which runs what it asks for first.
  if (!hub->m_townPictures.empty())
    engine::scheduler().scheduleAtFrameEnd(hub, "letTownPicturesGo", [hub] { hub->m_townPictures = {}; });
}

void restoreMainLayer(bool enabled) {
  RollBackgroundLayer* town = mainLayer();
  if (!town) return OpenMainLayer(enabled);
  // False leaves a standing town's touches as they are, while a newly built town takes either
  // value.
  if (enabled) town->setEnabled(true);
  town->setVisible(true);
  town->updateTop();
}

void prepareTownToRebuild() {
  MainUIScene* hub = MainUIScene::running();
  if (!hub || hub->m_mainui_layer) return;
  hub->m_townPictures = engine::PreparedTextures(&MainUIScene::prepareTownPictures);
}

void prepareTownToRebuildSoon(engine::Node& screen) {
  constexpr float kAfterSeconds = 0.1f;
  // The check for a missing town runs when the timer fires, not now, so a town restored within the
  // 0.1 seconds gets no pictures prepared.
  screen.schedule(
      "prepareTownToRebuild", [](float) { prepareTownToRebuild(); }, engine::Timing::once(kAfterSeconds));
}

void SetMainLayerEnabled(bool enabled) {
  if (RollBackgroundLayer* town = mainLayer()) town->setEnabled(enabled);
}

void wakeBareTown() {
  RollBackgroundLayer* town = mainLayer();
  if (!town || !town->isVisible()) return;
  // A cover is any visible child of the scene other than the town itself and the waiting layer. A
  // single one keeps the town's touches as they were.
  const auto isCover = [town](const engine::RefPtr<engine::Node>& child) {
    return child.get() != town && child->isVisible() && !dynamic_cast<const WaitingLayer*>(child.get());
  };
  if (std::ranges::none_of(MainUIScene::running()->getChildren(), isCover)) town->setEnabled(true);
}

void turnTown(float rotation) {
  if (RollBackgroundLayer* town = mainLayer()) town->m_earth->setRotation(rotation);
}

namespace {

// Turns the town so that a building stands under the tutorial's finger, whose tap then opens it.
void guideToBuilding(int step, engine::Vec2 building, float angle, void (RollBackgroundLayer::*open)()) {
  RollBackgroundLayer* town = mainLayer();
  if (!town) return;
  // Angle and finger position belong together: at -35 degrees the welfare building is meant to lie
  // under {588, 400}. Changing one without the other makes the finger miss.
  town->m_earth->setRotation(angle);
  guideTo(step, building, town, open);
}

}  // namespace

void guideToWelfareBuilding(int step) {
  if (RollBackgroundLayer* town = mainLayer()) town->setEnabled(true);
  guideToBuilding(step, {588, 400}, -35, &RollBackgroundLayer::OnClickReward);
}

void guideToGrowthBuilding(int step) { guideToBuilding(step, {225, 92}, -1, &RollBackgroundLayer::OpenQianghua); }

void guideToLotteryBuilding(int step) { guideToBuilding(step, {500, 260}, -50, &RollBackgroundLayer::OnClickniuDan); }

void playMegaBuilding(bool calling) {
  RollBackgroundLayer* town = mainLayer();
  if (town && town->m_arm_mega) town->m_arm_mega->play(calling ? kBuildingCalling : kBuildingIdle);
}
