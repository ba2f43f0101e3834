/*
 * Stacks three child layers and fills only the first with the login form, whose four buttons just
 * write to the log.
 */
#include "login/LoginLayer.h"

#include "engine/core/Log.h"
#include "ui/Window.h"

using namespace engine;

namespace {

void extendBtnTouch() { log("extend btn"); }
void loginBtnTouch() { log("login btn"); }
void registerBtnTouch() { log("register btn"); }
void fastEnterBtnTouch() { log("fast login !"); }

}  // namespace

bool LoginLayer::init() {
  if (!QorLayer::init()) return false;
  for (QorLayer*& view : m_views) addChild(view = QorLayer::create());

  // The offset is half the screen less half the canvas: on a screen of 1136 by 640 the form starts
  // at x 88, y 0.
  constexpr Size kFormCanvas{960, 640};
  Widget* form =
      addLayout(m_views[kLoginView], "denglu1.json", visibleSize().center() - kFormCanvas.center())->child("Image_denglu1");

  form->child("Button_zhankai")->onTap(this, extendBtnTouch);
  form->child("Button_denglu")->onTap(this, loginBtnTouch);
  form->child("Button_zuce")->onTap(this, registerBtnTouch);
  form->child("Button_youke")->onTap(this, fastEnterBtnTouch);
  return true;
}
