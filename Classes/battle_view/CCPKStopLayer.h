#pragma once

#include "engine/ui/TouchGroup.h"

namespace engine {
class CheckBox;
}

/// The pause dialog: go on, switch the sound, or leave the battle. The battle screen owns it, and the whole engine stands still
/// for as long as it is on the scene.
class CCPKStopLayer : public engine::TouchGroup {
public:
  static CCPKStopLayer* create() { return engine::create<CCPKStopLayer>(); }
  bool init() override;
  void onEnter() override;
  void onExit() override;

private:
  void OnButtonContinue();
  void OnButtonVoice();
  void OnButtonExit();
  void showSoundSwitch();

  engine::CheckBox* m_mute = nullptr;
  bool m_isMusicOn = true;
};
