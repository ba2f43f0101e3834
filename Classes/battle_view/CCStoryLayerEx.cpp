/*
 * Plays the opening story and the tower's story in groups of lines. ShowTime(true) holds the
 * battle, touches go through Next, and the end of a group reaches endGroup, which lets the battle
 * run or first asks for a touch on a card. The last guided touch of the opening fades to black and
 * starts a second overlay, which goes on from a fixed line.
 */
#include "battle_view/CCStoryLayerEx.h"

#include "battle_view/CCGamePKLayer.h"
#include "data/Config.h"
#include "engine/scene/Actions.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

/// The story table keeps these two under stage ids that no stage has.
constexpr int kOpeningStory = 0;
constexpr int kTowerStory = 1;

/// The battle frames at which the opening's groups come up. After each but the first, the finger points at a card.
constexpr std::array kStepFrames{1, 97, 146, 164, 213, 312};
constexpr std::array kCardOrder{0.f, 2.f, 4.f, 1.f, 1.f};
constexpr std::size_t kFirstGuidedStep = 2;
constexpr Vec2 kFirstCard{192, 87};
constexpr float kCardSpacing = 125;

constexpr std::size_t kLineOnBlack = 8;
constexpr std::size_t kLineInTown = 10;
constexpr float kFadeSeconds = 1;
constexpr int kOpaque = 255;

}  // namespace

CCStoryLayerEx::CCStoryLayerEx(bool tower) : StoryOverlay(tower ? kTowerStory : kOpeningStory), m_isTower(tower) {
  setTouchPriority(kModalPriority);
}

bool CCStoryLayerEx::isDue(int, int frame, int milliseconds) const {
  // After the sixth group the count is 6, and the remainder brings the index back to 0 instead of
  // past the end.
  return m_isTower ? milliseconds == line().apear_time : frame == kStepFrames[m_stepCount % kStepFrames.size()];
}

void CCStoryLayerEx::ShowTime(bool show) {
  if (!show) return endGroup();
  m_holding = true;
  present(true);
}

void CCStoryLayerEx::Next() {
  // Touches still arrive during a fade, and must not move the story on.
  if (!m_touchAdvance) return;
  if (isLastLine()) return m_isTower ? fadeToBlack() : endOpeningStory();
  const int group = groupOf(m_lines[m_lineIndex++]);
  ShowTime(groupOf(line()) == group);
}

void CCStoryLayerEx::endGroup() {
  // In the second overlay the end of a group means that the black has to clear, after which the
  // talk jumps to the town's first line.
  if (m_isOverTown) {
    m_touchAdvance = false;
    find("ImageView_blackbg")
        ->runAction(act::sequence({act::fadeOut(kFadeSeconds), act::call(this, &CCStoryLayerEx::OnFadeOutOver)}));
    return;
  }
  present(false);
  ++m_stepCount;
  // The bounds keep the index below within 0 to 4. While the finger waits, m_holding stays true,
  // so the battle is still held although the board is hidden.
  if (m_isTower || m_stepCount < kFirstGuidedStep || m_stepCount > kStepFrames.size()) return letBattleRun();
  // After the third group the count is 3, the card order gives 2, and x is 192 + 125 * 2 = 442.
  const float x = kFirstCard.x + kCardSpacing * kCardOrder[m_stepCount - kFirstGuidedStep];
  CCNewbieGuideLayer::show(x, kFirstCard.y, {}, this, &CCStoryLayerEx::OnClick);
}

void CCStoryLayerEx::endOpeningStory() {
  IEvent::GetInstance()->SetPublicCD(Config::getInstence()->getConstDataInt("public_cd"));
  if (CCGamePKLayer* battle = runningBattle()) {
    resumeBattle();
    return battle->OnCloseStory();
  }
  GAME_SEND(game_cmd::CGetFirstPet, nullptr, true);
  removeFromParent();
}

void CCStoryLayerEx::letBattleRun() {
  resumeBattle();
  m_holding = false;
}

// After the sixth group m_holding is not cleared, so isShow() stays true through the fade.
void CCStoryLayerEx::OnClick() { m_stepCount == kStepFrames.size() ? fadeToBlack() : letBattleRun(); }

void CCStoryLayerEx::fadeToBlack() {
  if (m_isTower) resumeBattle();
  m_touchAdvance = false;
  // endGroup has hidden the whole overlay by the time the opening gets here, and the black picture
  // would stay hidden with it.
  setVisible(true);
  for (const char* part : {"ImageView_StoryBoard", "ImageView_HeadLeft", "ImageView_HeadRight"}) find(part)->setVisible(false);
  find("ImageView_blackbg")
      ->runAction(act::sequence({act::fadeIn(kFadeSeconds), act::call(this, &CCStoryLayerEx::OnFadeInOver)}));
}

void CCStoryLayerEx::OnFadeInOver() {
  if (!m_isTower) {
    CCStoryLayerEx* awakening = create(false);
    awakening->SetInfo();
    awakening->setPosition({canvasOrigin().x, 0});
    runningScene()->addChild(awakening);
  }
  if (CCGamePKLayer* battle = runningBattle()) battle->OnExitPKEx();
}

void CCStoryLayerEx::SetInfo() {
  m_isOverTown = true;
  skipTo(kLineOnBlack);
  // The constructor leaves the black picture clear, so without this the second overlay would not
  // start on black.
  find("ImageView_blackbg")->setOpacity(kOpaque);
}

void CCStoryLayerEx::OnFadeOutOver() {
  skipTo(kLineInTown);
  m_touchAdvance = true;
}
