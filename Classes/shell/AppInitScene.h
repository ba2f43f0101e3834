#pragma once

#include "engine/scene/Layer.h"

/// The first scene: the title picture, while old downloads are cleared and the channel SDK starts. The director owns it.
class AppInitScene : public engine::Scene {
public:
  static AppInitScene* create() { return engine::create<AppInitScene>(); }

  bool init() override;
  void onEnter() override;
  /// Leaves a moment later, once the title has been drawn.
  void gotoLoginScene(const char* = nullptr);
  /// Fetches the expansion file, for a build that is shipped without it.
  void downOBB(float);

private:
  void prepareWhatFollows();
  void doGoto(float);
};
