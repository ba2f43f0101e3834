// What the player can do during a battle. Only a super skill changes its course; speed and pause merely time the ticks.

#include "Public/PlayerData.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleShow.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/CCPKStopLayer.h"
#include "battle_view/CCPkOverLayer.h"
#include "engine/scene/Director.h"
#include "shell/WaitingLayer.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

namespace {

constexpr int kPauseDialogZOrder = 999999;
constexpr int kDrawnFramesPerTick = 2;

}  // namespace

void CCGamePKLayer::OnClickPetTX(int soleId) {
  if (m_startType != PKSTART_ARENA && !m_auto) m_show->fireSuperSkill(soleId);
}

void CCGamePKLayer::OnAutoPK() {
  m_auto = !m_auto;
  if (m_auto) OnMoveAllPet();
  if (m_auto && m_result == kBattleRunning) m_show->OnAllBigSkill();
  m_logic.SetAutoFight(m_auto);
}

void CCGamePKLayer::OnSpeed() {
  m_hud->removeGuideFinger();
  const bool doubled = m_logicFps == battle::kFramesPerSecond;
  setSpeed(doubled);
  setDoubleSpeed(doubled);
  m_show->setAllSpeedScale(m_speedScale);
  startTicking();
}

void CCGamePKLayer::setSpeed(bool doubled) {
  const int factor = doubled ? 2 : 1;
  m_logicFps = battle::kFramesPerSecond * factor;
  m_tickRate = static_cast<float>(m_logicFps);
  m_speedScale = static_cast<float>(factor);
  engine::director().setAnimationInterval(1.0 / (m_logicFps * kDrawnFramesPerTick));
}

/// A finger that was down before the spinner or the result came can still lift on the button. A paused engine hears no reply,
/// and the spinner would hold the pause dialog under it for ever; the result lies above the dialog, and a paused engine would
/// never show its buttons.
void CCGamePKLayer::OnButtonStop() {
  if (WaitingLayer::isShown() || findWindow<CCPkOverLayer>(TAG_BATTLE_RESULT)) return;
  addChild(CCPKStopLayer::create(), kPauseDialogZOrder);
}
