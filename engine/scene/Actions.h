#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace engine {

/// A change of one node over time. The node that runs it owns it. Subclasses override `update`, and `onStart` to note where
/// they start from.
class Action {
public:
  explicit Action(float duration) : m_duration(duration) {}
  virtual ~Action() = default;

  float duration() const { return m_duration; }
  /// Also starts it over.
  void start(Node& target);
  /// True when the action has ended.
  virtual bool step(Node& target, float seconds);
  /// `progress` goes from 0 to exactly 1; under an easing it may overshoot on the way.
  virtual void update(Node& target, float progress) = 0;

protected:
  virtual void onStart(Node&) {}

private:
  float m_duration;
  float m_elapsed = 0;
};

/// The stock actions: `node->runAction(act::sequence({act::fadeOut(0.3f), act::removeSelf()}))`.
namespace act {

/// Moves and jumps that overlap in time add up.
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
ActionPtr rotateBy(float seconds, float degrees);
/// Turns the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr fadeTo(float seconds, int opacity);
/// From clear to opaque and from opaque to clear, whatever the node's opacity was.
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color tint);
/// Shows the frames one after another on a `Sprite`.
ActionPtr animate(std::vector<Picture> frames, float secondsPerFrame);
/// Calls `apply` with the progress on every frame.
ActionPtr tween(float seconds, std::function<void(Node&, float progress)> apply);
ActionPtr delay(float seconds);

/// The callback may use the node that runs it and whatever owns that node; anything else it should hold weakly.
ActionPtr call(std::function<void()> callback);
template <class T, class Base>
ActionPtr call(T* target, void (Base::*method)()) {
  return call(weakCallback(target, method));
}
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> steps);
/// All at once, for as long as the longest lasts.
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
/// It never ends, so it cannot be a part of another action.
ActionPtr repeatForever(ActionPtr action);

/// Progress to the power of `rate`, and of 1 / `rate`.
ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr easeSineInOut(ActionPtr action);
/// Overshoots a little and settles.
ActionPtr easeBackOut(ActionPtr action);
ActionPtr easeElasticInOut(ActionPtr action, float period = 0.3f);

}  // namespace act
}  // namespace engine
