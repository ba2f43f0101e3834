#include "hub/HubMenu.h"

#include "hub/MainLayer.h"
#include "ui/QorEventCenter.h"

engine::Widget* HubMenu::loadMenu(std::string_view layout, const char* closeButton) {
  // The layer is shifted by the canvas's margin and the layout shifted back, which leaves the canvas centred.
  constexpr engine::Vec2 kShift{-120, 0};
  setPosition(kShift);
  engine::Widget* root = addLayout(this, layout);
  root->setPosition(canvasOrigin() - kShift);
  root->find(closeButton)->onTap(this, &HubMenu::OnButtonClose);
  return root;
}

void HubMenu::leave() {
  removeFromParent();
  SetMainLayerEnabled(true);
}

void HubMenu::OnButtonClose() {
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
  leave();
}
