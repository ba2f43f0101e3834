/*
 * Handles the size, touches and copying that widgets share. layOut offers the content's size
 * through adaptTo, which takes effect only while no size of the widget's own is set. Between touch
 * calls, m_touch keeps the last location and m_pressed whether the finger counts as on the widget;
 * both are updated before the listener is told.
 */
#include "engine/ui/Widget.h"

namespace engine {

Widget::Widget() {
  setPlacement(Placement::OriginAtAnchor);
  setAnchorPoint({0.5f, 0.5f});
}

void Widget::setContentSize(Size size) {
  // Set before layOut, so that adaptTo does not replace the size just given.
  m_hasOwnSize = true;
  Node::setContentSize(size);
  layOut();
}

void Widget::sizeToContent() {
  m_hasOwnSize = false;
  layOut();
}

void Widget::adaptTo(Size content) {
  if (!m_hasOwnSize) Node::setContentSize(content);
}

bool Widget::hitTest(Vec2 point) const { return !localBounds().isEmpty() && localBounds().contains(convertToNodeSpace(point)); }

bool Widget::acceptsTouchAt(Vec2 point) const {
  if (!m_touchEnabled || !hitTest(point)) return false;
  // A disabled ancestor or a clip that leaves the point out rejects the touch, so a button
  // scrolled out of its list cannot be hit. Whether touches are on is asked of this widget alone,
  // not of its ancestors.
  for (const Node* node = this; node; node = node->getParent()) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (widget && !widget->m_enabled) return false;
    const std::optional<Rect> clip = node->clipRect();
    if (clip && !clip->contains(node->convertToNodeSpace(point))) return false;
  }
  return true;
}

bool Widget::onTouchBegan(const Touch& touch) {
  m_touch = touch;
  m_pressed = true;
  notify(m_listener, this, TouchEvent::Began);
  return true;
}

void Widget::onTouchMoved(const Touch& touch) {
  m_touch = touch;
  m_pressed = acceptsTouchAt(touch.location);
  notify(m_listener, this, TouchEvent::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
  // A finger that has not moved is still on the widget, even if the widget is sliding or shrinking away under it.
  const bool isOnWidget = touch.location == m_touch.location ? m_pressed : acceptsTouchAt(touch.location);
  // A handler may have disabled the widget since the touch began; it then ends as cancelled,
  // without a tap.
  if (!isOnWidget || !m_touchEnabled || !m_enabled) return onTouchCancelled(touch);
  m_touch = touch;
  m_pressed = false;
  notify(m_listener, this, TouchEvent::Ended);
  onTapped();
}

void Widget::onTouchCancelled(const Touch& touch) {
  m_touch = touch;
  m_pressed = false;
  notify(m_listener, this, TouchEvent::Cancelled);
}

void Widget::onExit() {
  m_pressed = false;
  Node::onExit();
}

// Copies the widget and, recursively, its direct children that are widgets; other nodes are left
// out. The touch listener is not carried over here.
Widget* Widget::clone() const {
  Widget* copy = createCloneInstance();
  copy->setName(getName());
  copy->setTag(getTag());
  copy->setZOrder(getZOrder());
  copy->setPosition(getPosition());
  copy->setAnchorPoint(getAnchorPoint());
  copy->setScaleX(getScaleX());
  copy->setScaleY(getScaleY());
  copy->setRotation(getRotation());
  copy->setColor(getColor());
  copy->setOpacity(getOpacity());
  copy->setShaderProgram(isGrey() ? kGreyProgram : kColorProgram);
  copy->setVisible(isVisible());
  copy->m_touchEnabled = m_touchEnabled;
  copy->m_bright = m_bright;
  copy->m_enabled = m_enabled;
  copy->m_hasOwnSize = m_hasOwnSize;
  // Node's version is called because Widget's would mark the size as the copy's own and lay it out
  // too early. The size is in place before copySpecialProperties runs.
  copy->Node::setContentSize(getSize());
  copy->copySpecialProperties(*this);
  for (const Node* node : getChildren()) {
    if (const auto* widget = dynamic_cast<const Widget*>(node)) copy->addChild(widget->clone());
  }
  return copy;
}

}  // namespace engine
