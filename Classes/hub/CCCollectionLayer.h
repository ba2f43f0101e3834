#pragma once

#include "hub/HubMenu.h"
#include "shell/Feature.h"

/// The adventure menu, behind the cruise ship: daily dungeons, gym, catching contest and tower. The town or the scene owns it.
class CCCollectionLayer : public HubMenu {
public:
  static CCCollectionLayer* create() { return engine::create<CCCollectionLayer>(); }
  /// Adds a new menu to the running scene.
  static void show();
  bool init() override;

private:
  void OnButtonShuiHuo();  ///< The daily dungeons, of water and fire.
  void OnButtonPavileon();
  void OnButtonCatchPet();
  void OnButtonBelqunta();
  void leaveFor(Feature feature);
};
