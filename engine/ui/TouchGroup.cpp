/*
 * Carries a touch from its beginning to its end, shared between one widget and the scroll areas
 * around it. The widget is pressed and the areas are held at the start; once an area takes a move
 * as a drag, the widget is cancelled and later moves go to that area alone. The references are
 * weak because handlers may remove widgets during the touch, and letGo clears them however it
 * ends.
 */
#include "engine/ui/TouchGroup.h"

#include "engine/ui/ScrollArea.h"

namespace engine {
namespace {

Widget* topmostAt(const Node& parent, Vec2 point) {
  const auto& children = parent.getChildren();
  // Goes from the last child to the first, and into each child before the child itself. A disabled
  // widget or a nested touch group is skipped with all it contains, while other nodes are searched
  // through.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    auto* widget = dynamic_cast<Widget*>(child->get());
    if (widget ? !widget->isEnabled() : dynamic_cast<TouchGroup*>(child->get()) != nullptr) continue;
    if (Widget* inner = topmostAt(**child, point)) return inner;
    if (widget && widget->acceptsTouchAt(point)) return widget;
  }
  return nullptr;
}

/// The selection spans all groups. One that finds nothing at the point cannot tell whether the touch is on its way to the
/// selected widget in another group, so it asks that widget.
void select(Widget* touched, Vec2 point) {
  static WeakPtr<Widget> selected;
  const RefPtr<Widget> previous = selected.get();
  if (previous && !touched && previous->acceptsTouchAt(point)) return;
  selected = touched;
  if (previous && previous != touched) previous->didNotSelectSelf();
}

}  // namespace

TouchGroup::TouchGroup() { Layer::setTouchEnabled(true); }

Widget* TouchGroup::widgetAt(Vec2 point) const { return topmostAt(*this, point); }

bool TouchGroup::ccTouchBegan(const Touch& touch) {
  // Releases whatever an earlier touch still holds before the new one is recorded.
  dropTouch();
  const RefPtr<Widget> widget = widgetAt(touch.location);
  select(widget, touch.location);
  if (!widget) return false;

  m_pressed = widget.get();
  // Starts at the widget itself, so a scroll area touched on its bare ground is held too. Walking
  // upwards puts the innermost first, which gives it the first chance to drag.
  for (Node* node = widget; node; node = node->getParent()) {
    auto* area = dynamic_cast<ScrollArea*>(node);
    if (!area || !area->isTouchEnabled()) continue;
    area->hold();
    m_held.emplace_back(area);
  }
  if (widget->onTouchBegan(touch)) return true;
  dropTouch();
  return false;
}

void TouchGroup::ccTouchMoved(const Touch& touch) {
  if (const RefPtr<ScrollArea> area = m_dragged.get()) return area->drag(touch.previous, touch.location);
  startDragIfWanted(touch);
  if (const RefPtr<Widget> widget = pressedWidget()) widget->onTouchMoved(touch);
}

void TouchGroup::ccTouchEnded(const Touch& touch) {
  if (const RefPtr<Widget> widget = letGo()) widget->onTouchEnded(touch);
}

void TouchGroup::ccTouchCancelled(const Touch& touch) {
  if (const RefPtr<Widget> widget = letGo()) widget->onTouchCancelled(touch);
}

void TouchGroup::setTouchEnabled(bool enabled) {
  if (!enabled) dropTouch();
  Layer::setTouchEnabled(enabled);
}

void TouchGroup::onExit() {
  dropTouch();
  Layer::onExit();
}

Widget* TouchGroup::pressedWidget() const { return m_pressed && m_pressed->isRunning() ? m_pressed.get() : nullptr; }

void TouchGroup::startDragIfWanted(const Touch& touch) {
  for (const WeakPtr<ScrollArea>& held : m_held) {
    const RefPtr<ScrollArea> area = held.get();
    if (!area || !area->isDrag(touch)) continue;
    m_dragged = area.get();
    const RefPtr<Widget> widget = pressedWidget();
    // Forgotten before the drag, whose listeners may end the touch and would otherwise reach this
    // widget through m_pressed.
    m_pressed = nullptr;
    // Starts from where the touch began, so the area catches up with the way covered before the
    // threshold.
    area->drag(touch.start, touch.location);
    if (widget && widget->isRunning()) widget->onTouchCancelled(touch);
    return;
  }
}

RefPtr<Widget> TouchGroup::letGo() {
  const RefPtr<Widget> widget = pressedWidget();
  m_pressed = nullptr;
  m_dragged = nullptr;
  // The list is emptied first, so each area is let go once even if onLetGo leads back here.
  for (ScrollArea* area : std::exchange(m_held, {})) {
    if (area) area->letGo();
  }
  return widget;
}

void TouchGroup::dropTouch() {
  // Only resets the flag: a dropped touch sends the widget's listener no event.
  if (const RefPtr<Widget> widget = letGo()) widget->m_pressed = false;
}

}  // namespace engine
