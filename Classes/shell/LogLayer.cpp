#include "shell/LogLayer.h"

#include "engine/scene/Director.h"
#include "engine/ui/Panel.h"
#include "shell/LogFile.h"

using namespace engine;

namespace {

constexpr float kButtonMargin = 30;

}  // namespace

bool LogLayer::init() {
  if (!TouchGroup::init()) return false;
  const Size window = director().getWinSize();
  const Rect page{{window.width / 4, window.height / 4}, {window.width / 2, window.height / 2}};

  Panel* panel = Panel::create();
  panel->setSize(window);
  panel->setTouchEnabled(true);
  panel->setBackGroundColor(kWhite);
  addWidget(panel);

  m_label = Label::create();
  m_label->setAnchorPoint({0, 1});
  m_label->setPosition({page.minX(), page.maxY()});
  m_label->setTextAreaSize(page.size);
  m_label->setColor(kBlack);
  panel->addChild(m_label);

  addTextButton(panel, "close log", {page.maxX() + kButtonMargin, page.maxY()}, &LogLayer::closeHandle);
  addTextButton(panel, "clear log", {page.maxX() + kButtonMargin, page.minY()}, &LogLayer::clearHandle);
  return true;
}

void LogLayer::addTextButton(Widget* panel, const char* title, Vec2 position, void (LogLayer::*handler)()) {
  Label* button = Label::create(title);
  button->setName(title);
  button->setPosition(position);
  button->setColor(kBlack);
  button->setTouchEnabled(true);
  button->onTap(this, handler);
  panel->addChild(button);
}

void LogLayer::clearHandle() {
  ClearLog();
  setText({});
}
