#pragma once

#include "data/GlobalUserInfo.h"
#include "ui/Window.h"

/// The tutorial's overlay: a finger points at one control, the guide gives the step's hint, and no touch gets through except on
/// that control. The scene owns it, and that touch removes it.
class CCNewbieGuideLayer : public engine::Layer {
public:
  /// A member function of the target, or a lambda. It runs when the hole is touched, before the control hears of the touch, and
  /// only while the target lives.
  struct Callback : std::function<void(engine::Ref*)> {
    Callback(std::nullptr_t = nullptr) {}
    template <class T>
    Callback(void (T::*method)()) : function([method](engine::Ref* target) { (static_cast<T*>(target)->*method)(); }) {}
    Callback(std::invocable auto action) : function([action](engine::Ref*) { action(); }) {}
  };

  /// Reports the profile's step to the server and adds an overlay for it. `x` is in a frame of 960 points centred on the
  /// screen, except for the two steps that point at the quick menu. `picture` is not used.
  static void show(float x, float y, std::string_view picture = {}, engine::Ref* target = nullptr, Callback callback = {});
  static CCNewbieGuideLayer* create(float x, float y, std::string_view picture, engine::Ref* target, Callback callback);
  /// Has a helper read the finger's armature, which would be most of the frame in which the first overlay shows: for a
  /// screen that may open onto a step of the tutorial.
  static void readyAhead();
  CCNewbieGuideLayer(engine::Vec2 point, engine::Ref* target, Callback callback);

  /// On the screen.
  engine::Rect getHole() const { return m_hole; }

  bool ccTouchBegan(const engine::Touch& touch) override;

private:
  LifetimeLog m_log{"CCNewbieGuideLayer"};
  engine::Rect m_hole;
  engine::WeakPtr<engine::Ref> m_target;
  Callback m_callback;
};

/// Moves the tutorial on to `step`, and shows the overlay for it.
void guideTo(Enum_NewbieGuide step, engine::Vec2 point, engine::Ref* target = nullptr,
             CCNewbieGuideLayer::Callback callback = {});

/// The same, with the finger on the middle of `widget` as the screen shows it now, for a window whose layout moves with the
/// screen's width.
void guideToWidget(Enum_NewbieGuide step, const engine::Widget& widget);
