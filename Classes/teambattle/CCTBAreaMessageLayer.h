#pragma once

#include "engine/ui/TouchGroup.h"

namespace engine {
class Button;
class ImageView;
class Label;
}  // namespace engine
class CCTeamBattleLayer;

/// One area of the team-battle map: its holder, each camp's people, its state with the round's countdown, the player's
/// fighters with their HP and anger, and the move cooldown, with the buttons to move in and to pay the cooldown away. The map
/// owns it and closes it; it finds the map by its tag whenever it needs it.
class CCTBAreaMessageLayer : public engine::TouchGroup {
public:
  /// The layout has five places for fighters.
  static constexpr int kPetPanels = 5;
  static CCTBAreaMessageLayer* create() { return engine::create<CCTBAreaMessageLayer>(); }
  bool init() override;

  void OnMoveSucc();
  void OnResetTime(bool ok);
  void OnupdataPeople();
  void OnupdataState();
  void OnupdataNextTime();
  void updataTimeCD();
  void updateRun(float);

private:
  void OnButtonGoTo();
  void OnButtonReset();
  void OnResetCD(int tag);
  void showPets(const CCTeamBattleLayer& map);
  void showCooldown(int seconds);

  int m_moveTime = 0;
  engine::Widget* m_body = nullptr;
  engine::Label* m_stateText = nullptr;
  engine::Widget* m_fightText = nullptr;
  engine::Label* m_roundClock = nullptr;
  engine::ImageView* m_stateImage = nullptr;
  engine::Button* m_moveButton = nullptr;
  engine::Label* m_cooldownText = nullptr;
  engine::Label* m_cooldownClock = nullptr;
  engine::Button* m_resetButton = nullptr;
};
