#include "login/LoginLayer.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutReader.h"

using namespace engine;

bool LoginLayer::init() {
  if (!QorLayer::init()) return false;
  for (QorLayer*& view : m_views) addChild(view = QorLayer::create());

  Widget* root = loadLayout("denglu1.json");
  Widget* form = root->child("Image_denglu1");
  form->setPosition(visibleSize().center() - root->getSize().center() + form->getPosition());
  m_views[kLoginView]->addWidget(form);

  const auto logTaps = [&](const char* button, const char* line) { form->child(button)->onTap(this, [line] { log("%s", line); }); };
  logTaps("Button_zhankai", "extend btn");
  logTaps("Button_denglu", "login btn");
  logTaps("Button_zuce", "register btn");
  logTaps("Button_youke", "fast login !");
  return true;
}
