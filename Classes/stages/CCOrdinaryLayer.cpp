/*
 * Supplies what `ChapterMap` asks of the ordinary map: how far the player may go, how waypoints
 * look and what the map switch does. Progress comes from the last stage passed, held back by the
 * level that the reached chapter requires.
 */
#include "stages/CCOrdinaryLayer.h"

#include "data/StageNumbers.h"
#include "engine/ui/Widget.h"
#include "stages/CCFBLayer.h"
#include "stages/StageGuide.h"
#include "ui/UIDialogLayer.h"

int CCOrdinaryLayer::GetCanUseTollgateEx() {
  // A player who has passed nothing is raised to the base and gets base + 1; one who has passed
  // the last stage gets that stage again.
  return std::min(std::max(profile().nGuanKaId, kNormalStageBase), lastNormalStage() - 1) + 1;
}

// At a new chapter's first stage, one step back is the previous chapter's last stage, so the map
// stays there until the level suffices.
int CCOrdinaryLayer::GetCanUseTollgate() const { return GetCanUseTollgateEx() - (profile().nLevel < requiredLevel() ? 1 : 0); }

int CCOrdinaryLayer::reachedChapter() const { return chapterOf(GetCanUseTollgateEx()); }

int CCOrdinaryLayer::requiredLevel() const { return m_hub.chapterRow(reachedChapter()).integer("level"); }

void CCOrdinaryLayer::showWaypoint(engine::Widget* button, Progress progress) const {
  button->setBright(progress != Progress::Passed);
  button->setTouchEnabled(progress == Progress::Frontier);
  button->setShaderProgram(progress == Progress::Ahead ? engine::kGreyProgram : "ShaderPositionTextureColor");
}

void CCOrdinaryLayer::switchMap() {
  if (m_accessibleChapter > 1) return m_hub.OpenElitel();
  showMessage("no_open_Elite");
}

void CCOrdinaryLayer::OnButtonTollgate(int place) {
  if (isGuideAt({kGuideInFirstStage, kGuideEnterFirstStage, kGuideInSecondStage, kGuideEnterSecondStage})) return;
  ChapterMap::OnButtonTollgate(place);
}

void CCOrdinaryLayer::OnMoveRight() {
  // Tells the level needed when the last open chapter is showing; the base class then refuses the
  // turn.
  if (!m_turning && m_shownChapter == m_accessibleChapter) showMessage("chapter_lv", requiredLevel());
  ChapterMap::OnMoveRight();
}
