#pragma once

#include <functional>

#include "engine/scene/TouchDispatcher.h"
#include "engine/ui/Lookup.h"

namespace engine {

enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// Calls a copy, because a listener may replace itself.
template <class Signature, class... Args>
void notify(std::function<Signature> listener, Args... args) {
  if (listener) listener(args...);
}

/// A node that can be touched, through the `TouchGroup` above it. Its children are placed from its anchor point, which starts
/// at its centre. Its parent owns it.
///
/// It has four independent switches. *Visible*: a hidden widget still takes touches. *Touch-enabled*: concerns it alone, not its
/// children. *Bright*: a dim button still answers. *Enabled*: off, it and its children are neither drawn nor touchable.
class Widget : public Node, public Lookup<Widget> {
public:
  using TouchListener = std::function<void(Widget* sender, TouchEvent event)>;

  static Widget* create() { return engine::create<Widget>(); }
  Widget();

  bool isTouchEnabled() const { return m_touchEnabled; }
  void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
  bool isBright() const { return m_bright; }
  void setBright(bool bright) { m_bright = bright; }
  bool isEnabled() const { return m_enabled; }
  void setEnabled(bool enabled) { m_enabled = enabled; }
  bool isDrawn() const override { return m_enabled && isVisible(); }

  /// A widget is as large as its picture or text until it is given a size; from then on the content is fitted to that.
  Size getSize() const { return getContentSize(); }
  void setSize(Size size) { setContentSize(size); }
  void setContentSize(Size size) override;
  /// Gives up the size that was set.
  void sizeToContent();
  /// Whether a text had to be cut short, being too long for the widget even in small letters.
  virtual bool overflowsBox() const { return false; }

  /// There is one listener: each of these replaces it, and none switches touches on. A target is held weakly.
  void addTouchEventListener(TouchListener listener) { m_listener = std::move(listener); }
  template <class T, class Base>
  void addTouchEventListener(T* target, void (Base::*handler)(Widget*, TouchEvent)) {
    addTouchEventListener(weakCallback(target, handler));
  }
  /// Hears of `TouchEvent::Ended` alone. The handler is a member function or a lambda, and may take the sender.
  template <class T, class Handler>
  void onTap(T* target, Handler handler) {
    addTouchEventListener(weakCallback(target, [target, handler](Widget* sender, TouchEvent event) {
      if (event != TouchEvent::Ended) return;
      if constexpr (std::is_invocable_v<Handler, T*, Widget*>) {
        std::invoke(handler, target, sender);
      } else if constexpr (std::is_member_function_pointer_v<Handler>) {
        std::invoke(handler, target);
      } else if constexpr (std::is_invocable_v<Handler, Widget*>) {
        handler(sender);
      } else {
        handler();
      }
    }));
  }

  /// Whether a point of the screen lies on the widget, whatever its switches say.
  virtual bool hitTest(Vec2 point) const;
  /// Whether a touch there could be this widget's: it is hit, touchable, and not disabled or clipped away from above.
  bool acceptsTouchAt(Vec2 point) const;
  /// Whether the finger is down and on the widget.
  bool isPressed() const { return m_pressed; }
  /// Where the latest touch began, and where it was last, on the screen.
  Vec2 getTouchStartPos() const { return m_touch.start; }
  Vec2 getTouchPos() const { return m_touch.location; }

  /// The touch group calls these on the widget that accepts the touch. False leaves the touch to other layers.
  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchMoved(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);
  virtual void onTouchCancelled(const Touch& touch);
  /// This widget had the last touch, and a new one has begun elsewhere.
  virtual void didNotSelectSelf() {}

  /// A copy with copies of the child widgets; listeners, actions and plain nodes are left out. See also `cloneOf`.
  Widget* clone() const;

  void onExit() override;

protected:
  /// A class with state of its own overrides both. `other` is of the class that `createCloneInstance` makes, or derives from it.
  virtual Widget* createCloneInstance() const { return create(); }
  virtual void copySpecialProperties(const Widget& /*other*/) {}

  const TouchListener& touchListener() const { return m_listener; }
  bool hasOwnSize() const { return m_hasOwnSize; }
  /// Follows a change of size. Overrides hand their content's size to `adaptTo`.
  virtual void layOut() {}
  void adaptTo(Size content);
  /// Follows the listener's `TouchEvent::Ended`.
  virtual void onTapped() {}

private:
  friend class TouchGroup;

  TouchListener m_listener;
  Touch m_touch;
  bool m_touchEnabled = false;
  bool m_bright = true;
  bool m_enabled = true;
  bool m_pressed = false;
  bool m_hasOwnSize = false;
};

/// `clone` with its type. Null for a subclass that does not override `createCloneInstance`.
template <class T>
T* cloneOf(const T* widget) {
  return dynamic_cast<T*>(widget->clone());
}

}  // namespace engine
