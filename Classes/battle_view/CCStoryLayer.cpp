/*
 * Steps through the story of a stage one touch at a time, and hides the board and lets the battle
 * run whenever the next line has another wave or time.
 */
#include "battle_view/CCStoryLayer.h"

#include "battle_view/CCGamePKLayer.h"
#include "data/GlodalTollgate.h"

CCStoryLayer::CCStoryLayer() : StoryOverlay(CGlodalTollgate::GetInstance()->GetTollgateId()) {}

bool CCStoryLayer::isDue(int wave, int, int milliseconds) const {
  return wave == line().apear_scene && milliseconds == line().apear_time;
}

void CCStoryLayer::ShowTime(bool show) {
  present(show);
  if (!show) resumeBattle();
}

void CCStoryLayer::Next() {
  if (isLastLine()) {
    resumeBattle();
    if (CCGamePKLayer* battle = runningBattle()) battle->OnCloseStory();
    return;
  }
  // The index moves on here, so line() below is already the next line.
  const StoryInfo& spoken = m_lines[m_lineIndex++];
  ShowTime(line().apear_time == spoken.apear_time && line().apear_scene == spoken.apear_scene);
}
