#pragma once

#include "engine/ui/Widget.h"

// What the forge's four panels share beyond the equipment block.

/// A forge button that is offered or withheld: a withheld one is drawn grey and takes no touches.
inline void setOffered(engine::Widget* button, bool offered) {
  button->setTouchEnabled(offered);
  button->setShaderProgram(offered ? engine::kColorProgram : engine::kGreyProgram);
}

/// Amounts the player cannot afford, and levels at their cap, are red.
inline constexpr engine::Color kShortColor{255, 0, 0};
