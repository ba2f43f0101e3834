#pragma once

#include "ui/Window.h"

/// What the town's three menus share: a window of cards, each the way into one feature. Its parent owns it, and any of its
/// buttons may remove it.
class HubMenu : public engine::TouchGroup {
protected:
  /// Returns the layout's root.
  engine::Widget* loadMenu(std::string_view layout, const char* closeButton);
  /// Closes the menu for one of its features. The town takes touches again, for the feature may never open, and a screen
  /// that closes into the menu may have left them off.
  void leave();

private:
  void OnButtonClose();
};
