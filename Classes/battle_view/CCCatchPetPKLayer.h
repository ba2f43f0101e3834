#pragma once

#include "battle_view/BattleKinds.h"
#include "engine/scene/Texture.h"
#include "engine/ui/TouchGroup.h"

/// The overlay of a catch battle: the wild pet's health, the chance of catching it, and the two balls. The battle screen owns it.
class CCCatchPetPKLayer : public engine::TouchGroup {
public:
  static CCCatchPetPKLayer* create(CatchTarget target) { return engine::create<CCCatchPetPKLayer>(target); }
  explicit CCCatchPetPKLayer(CatchTarget target) : m_target(target) {}
  bool init() override;
  /// Hands the loader the pictures of its layout, before the catch's battle opens.
  static void preparePictures(engine::Readied readied);

  void UpdateBlood(int percent);
  /// Takes the seconds that the battle has run.
  void UpdateCD(int seconds);

private:
  /// The normal ball.
  void OnButtonKTW();
  /// The special ball, which costs diamonds and never fails.
  void OnButtonYRB();
  void setReady(bool ready);
  /// A ball takes touches only while the wild pet shows some health.
  void lockOrUnlockBalls();
  void report(bool specialBall) const;

  CatchTarget m_target;
  int m_catchRate = 0;
  int m_lastThrow = 1;
  int m_now = 0;
  bool m_ready = false;
  bool m_specialOpened = false;
  bool m_specialThrown = false;
  bool m_isWildPetDown = false;  ///< Its health bar shows nothing.
  engine::Widget* m_normalBall = nullptr;
  engine::Widget* m_specialBall = nullptr;
};
