// How stories hold the battle, and the first pet that the opening story ends with.

#include "battle_view/BattleShow.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCStoryLayer.h"
#include "battle_view/CCStoryLayerEx.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/PetManager.h"
#include "engine/core/Log.h"
#include "hub/MainUIScene.h"
#include "net/msg/pet.pb.h"
#include "shell/SDKReports.h"
#include "ui/RewardAlert.h"

namespace {

constexpr int kStoryZOrder = 999999;
constexpr int kMillisecondsPerSecond = 1000;

StoryOverlay* createStory(EnumPKStart kind) {
  if (kind == PKSTART_DEFAULT) return CCStoryLayerEx::create(!CGlodalTower::isNull());
  if (kind == PKSTART_STAGE && CGlodalTollgate::GetInstance()->GetData(Enum_max_star) == 0) return CCStoryLayer::create();
  return nullptr;
}

}  // namespace

void CCGamePKLayer::addStoryOverlay() {
  StoryOverlay* story = createStory(m_startType);
  if (!story || !story->hasLines()) return;
  story->setVisible(false);
  story->setTouchEnabled(false);
  story->setPosition(kCanvasOnField);
  addChild(story, kStoryZOrder);
  m_story = story;
}

bool CCGamePKLayer::storyHoldsTick() {
  if (!m_story) return false;
  const int frame = m_logic.GetFrame();
  if (!m_story->isShow() && m_story->isDue(m_wave + 1, frame, frame * kMillisecondsPerSecond / m_logicFps)) {
    m_story->ShowTime(true);
    m_show->OnStopAllArmature(true, false);
  }
  return m_story->isShow();
}

void CCGamePKLayer::OnCloseStory() {
  if (StoryOverlay* story = std::exchange(m_story, nullptr)) story->removeFromParent();
}

void MainUIScene::OnSGetFirstPet(const char* data, int len) {
  pro_pet::SGetFirstPet reply;
  if (!reply.ParseFromArray(data, len)) engine::log("parse spetpack err");
  if (reply.ret() != 0 || profile().nLevel != 1) return;
  OnGetFirstPet();

  // The tutorial's next step is the back button of the pet's details. Without them it ends here, and a reward shows the pet.
  engine::notBuiltYet("the pet details");
  profile().Enum_NewbieGuideIndex = kGuideFinished;
  std::vector<RewardItem> pets;
  for (const auto& [id, pet] : PetManager::getInstence()->my_pets) pets.push_back({reward_type_pet, pet.config_id, pet.strive});
  RewardAlert::initWithData(pets);
  updateTop();
}
