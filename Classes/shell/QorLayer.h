#pragma once

#include "engine/ui/TouchGroup.h"

/// The base of most windows: a touch group that can be put away and shown again. Its parent owns it.
class QorLayer : public engine::TouchGroup {
public:
  enum HideMode : unsigned {
    kKeepWhenHidden,    ///< It stays attached, invisible and deaf to touches.
    kRemoveWhenHidden,  ///< It leaves its parent.
  };

  static QorLayer* create() { return engine::create<QorLayer>(); }

  void show();
  void hide();

  /// Whoever creates the window chooses.
  HideMode hideMode = kKeepWhenHidden;
};
