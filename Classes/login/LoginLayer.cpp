#include "login/LoginLayer.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutReader.h"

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

  Widget* root = loadLayout("denglu1.json");
  Widget* form = root->child("Image_denglu1");
  form->setPosition(visibleSize().center() - root->getSize().center() + form->getPosition());
  m_views[kLoginView]->addWidget(form);

  form->child("Button_zhankai")->onTap(this, extendBtnTouch);
  form->child("Button_denglu")->onTap(this, loginBtnTouch);
  form->child("Button_zuce")->onTap(this, registerBtnTouch);
  form->child("Button_youke")->onTap(this, fastEnterBtnTouch);
  return true;
}
