#pragma once

#include <functional>

#include "engine/scene/Director.h"
#include "engine/ui/TouchGroup.h"

// The conventions of every window: it is a child of the running scene under a fixed tag, which is also its z-order; its layout
// is a canvas of 1200 by 640, centred on the screen; and its body pops in and out.

inline constexpr engine::Size kCanvasSize{1200, 640};
inline constexpr float kPopSeconds = 0.3f;

/// Null only before the first frame.
inline engine::Scene* runningScene() { return engine::director().getRunningScene(); }
inline engine::Size visibleSize() { return engine::director().getVisibleSize(); }

/// The first `T` under this tag, or null.
template <class T>
T* findWindow(int tag) {
  return runningScene() ? runningScene()->getChildByTag<T>(tag) : nullptr;
}

/// Adds the window beside any others under the tag, and returns it. Null is passed through.
template <class T>
T* addWindow(T* window, int tag) {
  if (runningScene()) runningScene()->addChild(window, tag, tag);
  return window;
}

/// The `T` that is open under the tag, or else a new one: the body of every `createAndAddToCurrentScene`.
template <class T>
T* findOrAddWindow(int tag) {
  T* open = findWindow<T>(tag);
  return open ? open : addWindow(T::create(), tag);
}

/// Removes the first `T` under the tag, if there is one.
template <class T>
void removeWindow(int tag) {
  if (T* open = findWindow<T>(tag)) open->removeFromParent();
}

/// Where a canvas's corner goes, so that the canvas is centred on the screen.
engine::Vec2 canvasOrigin();
/// Builds a layout, adds it to the window with its canvas centred, and returns its root. This is how every layout is loaded.
engine::Widget* addLayout(engine::Node* window, std::string_view file);
/// The same with the layout's corner at `corner` of the parent: for a layout inside another, or one that follows its parent.
engine::Widget* addLayout(engine::Node* parent, std::string_view file, engine::Vec2 corner);

/// Builds the layout off the screen and has the renderer note the glyphs of its texts, and those of every figure that a label
/// which shows a number may show, since the layout holds only a 0 or a 1 there: the frames that follow raster them a few at
/// a time (`Renderer::expectGlyphsOf`), so that the screen to come, which builds that layout, only draws them. Nothing
/// without a window.
void expectGlyphsOfLayout(std::string_view file);

/// Grows the body from nothing, with a small overshoot.
void popIn(engine::Node* body);
/// Shrinks the body to nothing and then calls `closed`, unless the window has been removed by then.
void popOut(engine::Node* body, std::function<void()> closed);
void popOutAndRemove(engine::Node* body, engine::Node* window);

/// Calls `addCell(0)`, `addCell(1)`, ... one a frame, and then `done`, so that a long list never stalls a frame. It stops when
/// `owner` is removed. Starting again for the same owner abandons the earlier fill.
void fillOneCellPerFrame(engine::Node* owner, int count, std::function<void(int index)> addCell, std::function<void()> done = {});

/// As a member, it logs the construction and the destruction of its window.
class LifetimeLog {
public:
  explicit LifetimeLog(const char* className);
  LifetimeLog(const LifetimeLog&) = delete;
  LifetimeLog& operator=(const LifetimeLog&) = delete;
  ~LifetimeLog();

private:
  const char* m_className;
};
