/*
 * Puts a window away and shows it again, switching visibility and touches together.
 */
#include "shell/QorLayer.h"

void QorLayer::show() {
  setVisible(true);
  setTouchEnabled(true);
}

void QorLayer::hide() {
  if (hideMode == kKeepWhenHidden) {
    setVisible(false);
    setTouchEnabled(false);
  } else if (hideMode == kRemoveWhenHidden) {
    // This may destroy the layer, so nothing may touch its members afterwards.
    removeFromParent();
  }
}
