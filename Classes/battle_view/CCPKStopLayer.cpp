/*
 * Ties the director's pause to the dialog's time on the scene: onEnter pauses it and onExit
 * resumes it, so a button need only remove the dialog to set the game going again.
 */
#include "battle_view/CCPKStopLayer.h"

#include "battle_view/CCGamePKLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"
#include "shell/Sound.h"
#include "ui/Window.h"

using namespace engine;

bool CCPKStopLayer::init() {
  setPosition(kCanvasOnField);
  Widget* root = addLayout(this, "zhantingUI_1.json", {});
  root->find("Button_tuichu")->onTap(this, &CCPKStopLayer::OnButtonExit);
  root->find("Button_jixv")->onTap(this, &CCPKStopLayer::OnButtonContinue);

  m_isMusicOn = ZV_GetMusicCan();
  m_mute = root->find<CheckBox>("CheckBox_shengyin");
  // The box is ticked for silence, so it shows the opposite of m_isMusicOn.
  m_mute->setSelectedState(!m_isMusicOn);
  m_mute->onTap(this, &CCPKStopLayer::OnButtonVoice);
  showSoundSwitch();
  return true;
}

void CCPKStopLayer::onEnter() {
  TouchGroup::onEnter();
  director().pause();
}

void CCPKStopLayer::onExit() {
  director().resume();
  TouchGroup::onExit();
}

void CCPKStopLayer::OnButtonContinue() { removeFromParent(); }

void CCPKStopLayer::OnButtonVoice() {
  m_isMusicOn = !m_isMusicOn;
  showSoundSwitch();
  ZV_SetMusic(m_isMusicOn);
}

void CCPKStopLayer::OnButtonExit() {
  // Leaving the scene resumes the director before the battle is told to exit. The dialog may be
  // destroyed here, so nothing below uses a member.
  removeFromParent();
  if (CCGamePKLayer* battle = runningBattle()) battle->OnExitPK(true, 0);
}

void CCPKStopLayer::showSoundSwitch() {
  m_mute->child<ImageView>("ImageView_29")
      ->loadTexture(m_isMusicOn ? "fanyi/zanting/ZTUI_wenzi3.png" : "fanyi/zanting/ZTUI_wenzi2.png");
}
