#pragma once

#include "hub/HubMenu.h"

/// The menu of fights against other players: the arena and two scripted events. The scene owns it.
class CCCollectionPvpLayer : public HubMenu {
public:
  static CCCollectionPvpLayer* create() { return engine::create<CCCollectionPvpLayer>(); }
  /// Adds a new menu to the running scene.
  static void show();
  bool init() override;

private:
  void OnButtonPvp();
  void OnButtonPetPvp();
  void OnButtonLuanDou();  ///< The melee.
};
