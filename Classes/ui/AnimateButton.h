#pragma once

#include "engine/armature/Armature.h"
#include "engine/ui/Panel.h"

/// A button that an armature draws, and that swells under the finger: a building of the town. Its parent owns it.
///
/// Its touch area is a touch-enabled panel of the screen's layout. Its listener hears of releases alone, with that panel as the
/// sender.
class AnimateButton : public engine::Widget {
public:
  static AnimateButton* create(engine::Armature* armature, engine::Panel* layout) {
    return engine::create<AnimateButton>(armature, layout);
  }
  AnimateButton(engine::Armature* armature, engine::Panel* layout);

  void scaleBig();
  void scaleNormal();

private:
  void animateOnTouch(Widget* sender, engine::TouchEvent event);

  engine::Armature* m_armature;
};
