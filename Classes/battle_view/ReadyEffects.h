#pragma once

#include <map>

#include "engine/armature/Armature.h"

/// The glow around the card of each of our fighters whose super skill may be fired. `BattleShow` owns it.
class ReadyEffects {
public:
  void add(engine::Node& field, int soleId, engine::Vec2 point);
  void light(int soleId);
  void fade(int soleId);
  void hide(int soleId);
  void hideAll();
  bool isShown(int soleId) const;

private:
  engine::Armature* find(int soleId) const;

  std::map<int, engine::WeakPtr<engine::Armature>> m_powerFull;
};
