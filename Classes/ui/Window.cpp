/*
 * Centres layouts on the screen, runs the pop animations, and spreads slow work over frames.
 * Layouts are loaded through addLayout, even for the glyph preparation, which hangs one on a loose
 * node and walks its tree. popOutAndRemove is popOut with a callback tied to the window's life.
 */
#include "ui/Window.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Window.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutReader.h"

using namespace engine;

namespace {

/// What a label that shows a number may show.
constexpr std::string_view kFigures = "0123456789/";

}  // namespace

// On a 1280 by 720 screen this is (640, 360) - (600, 320) = (40, 40). On a screen narrower than
// the canvas x is negative, so both sides overhang equally.
Vec2 canvasOrigin() { return visibleSize().center() - kCanvasSize.center(); }

Widget* addLayout(Node* window, std::string_view file) { return addLayout(window, file, canvasOrigin()); }

Widget* addLayout(Node* parent, std::string_view file, Vec2 corner) {
  Widget* root = loadLayout(file);
  root->setPosition(corner);
  parent->addChild(root);
  return root;
}

void expectGlyphsOfLayout(std::string_view file) {
  engine::Window* window = engine::Window::current();
  if (!window) return;
  Renderer& renderer = window->renderer();
  Widget* layout = addLayout(Node::create(), file, {});
  renderer.expectGlyphsOf(*layout);
  const auto visit = [&renderer](const auto& self, Node& node) -> void {
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
      const std::string& text = label->getStringValue();
      // An empty text would pass all_of, so it is ruled out first.
      if (!text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        renderer.expectGlyphsOf(*Label::create(std::string(kFigures), label->getFontSize()));
    }
    for (const RefPtr<Node>& child : node.getChildren()) self(self, *child);
  };
  visit(visit, *layout);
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
  // The closure keeps next from call to call. With a count of 3, the third call adds cell 2 and
  // also calls done.
  const auto step = [count, addCell = std::move(addCell), done = std::move(done), next = 0](float) mutable {
    if (next < count) addCell(next);
    if (++next >= count && done) done();
  };
  // At least one call, so that an empty list still reaches done.
  owner->schedule("fill", step, {.calls = std::max(count, 1)});
}

// Keeps the pointer, not a copy: the name must outlive the object, as a literal does.
LifetimeLog::LifetimeLog(const char* className) : m_className(className) {
  engine::log("--------DEBUG_LOG: %s start------------", m_className);
}

LifetimeLog::~LifetimeLog() { engine::log("--------DEBUG_LOG: %s end  ------------", m_className); }
