/*
 * Works out how far the player has come on the elite map and supplies that frontier to ChapterMap,
 * which this class adapts.
 */
#include "stages/CCEliteLayer.h"

#include "data/GlobalUserInfo.h"
#include "data/StageNumbers.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"
#include "stages/CCFBLayer.h"
#include "stages/CCOrdinaryLayer.h"

int CCEliteLayer::GetCanUseTollgate() {
  const tagGlobalUserData& player = profile();
  if (player.nGuanKaId <= kNormalStageBase) return kEliteStageBase;
  // The cap keeps the step within the map: a player who has passed the last elite stage gets that
  // same stage again.
  const int next = std::min(player.nGuanKaIdElite, lastEliteStage() - 1) + 1;
  // The last ordinary chapter has no later one to compare with, so there passing the last ordinary
  // stage counts instead.
  const bool isOpen =
      chapterOf(next) < chapterOf(CCOrdinaryLayer::GetCanUseTollgateEx()) || player.nGuanKaId == lastNormalStage();
  return isOpen ? next : player.nGuanKaIdElite;
}

int CCEliteLayer::reachedChapter() const { return chapterOf(frontier()); }

void CCEliteLayer::showWaypoint(engine::Widget* button, Progress) const {
  button->setVisible(false);
  button->setTouchEnabled(false);
}

void CCEliteLayer::switchMap() { m_hub.OpenOrd(); }

void CCEliteLayer::ccTouchEnded(const engine::Touch& touch) {
  engine::log("ccTouchEnded~~~~~~~~~~~~~");
  ChapterMap::ccTouchEnded(touch);
}
