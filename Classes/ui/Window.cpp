#include "ui/Window.h"

#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/ui/LayoutReader.h"

using namespace engine;

Vec2 canvasOrigin() { return visibleSize().center() - kCanvasSize.center(); }

Widget* addLayout(Node* window, std::string_view file) { return addLayout(window, file, canvasOrigin()); }

Widget* addLayout(Node* parent, std::string_view file, Vec2 corner) {
  Widget* root = loadLayout(file);
  root->setPosition(corner);
  parent->addChild(root);
  return root;
}

void popIn(Node* body) {
  body->setScale(0);
  body->runAction(act::easeBackOut(act::scaleTo(kPopSeconds, 1)));
}

void popOut(Node* body, std::function<void()> closed) {
  constexpr float kRate = 0.3f;
  body->runAction(act::sequence({act::easeOut(act::scaleTo(kPopSeconds, 0), kRate), act::call(std::move(closed))}));
}

void popOutAndRemove(Node* body, Node* window) {
  popOut(body, weakCallback(window, [window] { window->removeFromParent(); }));
}

void fillOneCellPerFrame(Node* owner, int count, std::function<void(int)> addCell, std::function<void()> done) {
  const auto step = [count, addCell = std::move(addCell), done = std::move(done), next = 0](float) mutable {
    if (next < count) addCell(next);
    if (++next >= count && done) done();
  };
  owner->schedule("fill", step, {.calls = std::max(count, 1)});
}

LifetimeLog::LifetimeLog(const char* className) : m_className(className) {
  engine::log("--------DEBUG_LOG: %s start------------", m_className);
}

LifetimeLog::~LifetimeLog() { engine::log("--------DEBUG_LOG: %s end  ------------", m_className); }
