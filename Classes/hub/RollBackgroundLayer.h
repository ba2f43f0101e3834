#pragma once

#include "ui/Window.h"

namespace engine {
class Armature;
}

/// A building's two movements: at rest, and when something waits inside.
inline constexpr std::string_view kBuildingIdle = "action1";
inline constexpr std::string_view kBuildingCalling = "action2";

/// The town: buildings on a wheel that the player turns by dragging, under the top bar and the quick menu. The hub scene owns
/// it; MainLayer.h opens and closes it.
class RollBackgroundLayer : public engine::TouchGroup {
public:
  static RollBackgroundLayer* create() { return engine::create<RollBackgroundLayer>(); }
  bool init() override;

  /// Switches the touches of the town and its quick menu.
  void setEnabled(bool enabled);
  /// Brings all that the town shows up to date with the stores and the server's clock.
  void updateTop();

  void OpenTower();
  void OpenPavileon();
  // What the tutorial calls when the building that it points at is touched.
  void OnClickniuDan();
  void OnClickPvE();
  void OnClickReward();
  void OpenQianghua();

  /// The wheel. Its rotation is the town's.
  engine::Widget* m_earth = nullptr;
  engine::Armature* m_arm_mega = nullptr;
};
