// How stories hold the battle.

#include "battle_view/BattleShow.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCStoryLayer.h"
#include "battle_view/CCStoryLayerEx.h"
#include "data/GlodalTollgate.h"

namespace {

constexpr int kStoryZOrder = 999999;
constexpr int kMillisecondsPerSecond = 1000;

// The default kind gets a story whenever one can be created, a stage only while `Enum_max_star` is
// 0. Other kinds get null, which `addStoryOverlay` accepts.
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

// Asked before each logic frame; while the story shows, the simulation's frame stands still. Waves
// count from 1 for the story, and frame 45 at 30 logic frames a second is 1500 ms.
bool CCGamePKLayer::storyHoldsTick() {
  if (!m_story) return false;
  const int frame = m_logic.GetFrame();
  if (!m_story->isShow() && m_story->isDue(m_wave + 1, frame, frame * kMillisecondsPerSecond / m_logicFps)) {
    m_story->ShowTime(true);
    m_show->OnStopAllArmature(true, false);
  }
  return m_story->isShow();
}

bool CCGamePKLayer::isTellingStory() const { return m_story && m_story->isShow(); }

// The pointer is cleared before the removal, so later ticks find no story and a second call does
// nothing.
void CCGamePKLayer::OnCloseStory() {
  if (StoryOverlay* story = std::exchange(m_story, nullptr)) story->removeFromParent();
}
