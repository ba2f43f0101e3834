#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {

class ScrollArea;

/// The layer that hosts widgets: it claims the touches that land on them, and hands each to the topmost one. Windows derive
/// from it. Touches are on from the start. A touch group inside another serves its own widgets, at its own priority.
class TouchGroup : public Layer, public Lookup<TouchGroup> {
public:
  static TouchGroup* create() { return engine::create<TouchGroup>(); }
  TouchGroup();

  void addWidget(Widget* widget) { addChild(widget); }
  /// The widget that a touch at this point of the screen would go to, or null.
  Widget* widgetAt(Vec2 point) const;

  bool ccTouchBegan(const Touch& touch) override;
  void ccTouchMoved(const Touch& touch) override;
  void ccTouchEnded(const Touch& touch) override;
  void ccTouchCancelled(const Touch& touch) override;

  void setTouchEnabled(bool enabled) override;
  void onExit() override;

private:
  Widget* pressedWidget() const;
  void startDragIfWanted(const Touch& touch);
  /// Lets go of everything that the finger held, and returns the widget that has yet to hear how the touch ended.
  RefPtr<Widget> letGo();
  void dropTouch();

  WeakPtr<Widget> m_pressed;
  std::vector<WeakPtr<ScrollArea>> m_held;  ///< The scroll areas under the finger, innermost first.
  WeakPtr<ScrollArea> m_dragged;
};

}  // namespace engine
