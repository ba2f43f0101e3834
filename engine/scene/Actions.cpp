/*
 * Implements the stock actions, nearly all of them as a Tween: a prepare function reads the node
 * at the start and returns the function that is applied with the progress on each frame. Sequence
 * and Forever are classes of their own because they keep track of time across their parts. A
 * running action keeps its state in itself, and starting it resets that state, so one object can
 * be run again but not twice at once. Composite actions drive their parts through start and
 * update, never through step.
 */
#include "engine/scene/Actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// Eighteen frames of 1/60 s must make 0.3 s, although their sum in floats may fall just short of it.
constexpr float kTolerance = 1e-4f;
constexpr float kPi = std::numbers::pi_v<float>;

using Apply = std::function<void(Node&, float)>;

/// An action made of a function that looks at the node when it starts, and returns what to do on each frame.
class Tween : public Action {
public:
  Tween(float seconds, std::function<Apply(Node&)> prepare) : Action(seconds), m_prepare(std::move(prepare)) {}
  void update(Node& target, float progress) override { m_apply(target, progress); }

private:
  // Preparing anew on each start lets a repeated action begin from where the node is by then.
  void onStart(Node& target) override { m_apply = m_prepare(target); }

  std::function<Apply(Node&)> m_prepare;
  Apply m_apply;
};

ActionPtr prepared(float seconds, std::function<Apply(Node&)> prepare) {
  return std::make_shared<Tween>(seconds, std::move(prepare));
}

// With a duration of zero, the first step already ends it, so the deed is done once, at progress
// 1.
ActionPtr instant(std::function<void(Node&)> deed) {
  return act::tween(0, [deed = std::move(deed)](Node& node, float) { deed(node); });
}

/// Follows `path` from where the node stands, and keeps whatever else moves it meanwhile.
Apply follow(Node& start, std::function<Vec2(float)> path) {
  return [origin = start.getPosition(), last = start.getPosition(), path = std::move(path)](Node& node, float progress) mutable {
    // Whatever moved the node since the last frame is added to the origin. If this action left it
    // at (10, 0) and another moved it to (10, 5), the whole path shifts by (0, 5).
    origin += node.getPosition() - last;
    last = origin + path(progress);
    node.setPosition(last);
  };
}

Apply jump(Node& node, Vec2 offset, float height, int jumps) {
  return follow(node, [=](float progress) {
    // The fraction within the current jump. With two jumps, progress 0.25 gives 0.5, where 4 * arc
    // * (1 - arc) peaks at 1 and the node is at full height; progress 1 gives 0, so it lands
    // exactly on the offset.
    const float arc = std::fmod(progress * jumps, 1.f);
    return offset * progress + Vec2{0, height * 4 * arc * (1 - arc)};
  });
}

Apply turn(float from, float by) {
  return [=](Node& node, float progress) { node.setRotation(from + by * progress); };
}

Apply fade(int from, int to) {
  return [=](Node& node, float progress) { node.setOpacity(static_cast<int>(from + (to - from) * progress)); };
}

class Sequence : public Action {
public:
  // The base is initialised before the member, so the total is taken while the steps are still in
  // the argument.
  explicit Sequence(std::vector<ActionPtr> steps) : Action(total(steps)), m_steps(std::move(steps)) {}

  // Finishes each step that the time has passed, then updates the one it falls in. With steps of
  // 0.2 s and 0.3 s, time 0.25 gives the first step progress 1 and the second 0.05 / 0.3. Several
  // short or instant steps can thus run in a single frame, in order.
  void update(Node& target, float progress) override {
    const float time = progress * duration();
    for (; m_current < m_steps.size(); ++m_current) {
      Action& current = *m_steps[m_current];
      // A step starts only when its turn comes, so that it sees the node as the steps before it
      // left it.
      if (!std::exchange(m_currentHasStarted, true)) current.start(target);
      const float within = time - m_currentStart;
      // At progress 1 every remaining step is completed, whatever rounding has done to the sums of
      // durations.
      if (progress < 1 && within < current.duration() - kTolerance)
        return current.update(target, std::max(0.f, within) / current.duration());
      current.update(target, 1);
      m_currentStart += current.duration();
      m_currentHasStarted = false;
    }
  }

private:
  static float total(const std::vector<ActionPtr>& steps) {
    float seconds = 0;
    for (const ActionPtr& step : steps) seconds += step->duration();
    return seconds;
  }

  void onStart(Node&) override {
    m_current = 0;
    m_currentStart = 0;
    m_currentHasStarted = false;
  }

  std::vector<ActionPtr> m_steps;
  std::size_t m_current = 0;
  float m_currentStart = 0;
  bool m_currentHasStarted = false;
};

class Forever : public Action {
public:
  explicit Forever(ActionPtr round) : Action(round->duration()), m_round(std::move(round)) {}

  bool step(Node& target, float seconds) override {
    m_time += seconds;
    if (m_time < duration() - kTolerance) {
      update(target, m_time / duration());
      return false;
    }
    update(target, 1);
    // The time beyond the end counts towards the next round: with rounds of 0.5 s, reaching 0.53 s
    // leaves 0.03 s. The maximum covers a round that ended within the tolerance, just short of its
    // duration. A round of zero length runs once a frame, and must not reach fmod with a zero
    // divisor.
    m_time = duration() > 0 ? std::fmod(std::max(0.f, m_time - duration()), duration()) : 0;
    m_round->start(target);
    return false;
  }
  void update(Node& target, float progress) override { m_round->update(target, progress); }

private:
  void onStart(Node& target) override {
    m_time = 0;
    m_round->start(target);
  }

  ActionPtr m_round;
  float m_time = 0;
};

ActionPtr eased(ActionPtr action, std::function<float(float)> curve) {
  return prepared(action->duration(), [=](Node& start) -> Apply {
    action->start(start);
    // The end bypasses the curve, so the action finishes at exactly 1 even where the curve only
    // comes close. Negative progress, which an outer easing can pass in, is raised to 0 before a
    // curve such as a power sees it.
    return [=](Node& node, float progress) { action->update(node, progress >= 1 ? 1 : curve(std::max(0.f, progress))); };
  });
}

}  // namespace

void Action::start(Node& target) {
  m_elapsed = 0;
  onStart(target);
}

bool Action::step(Node& target, float seconds) {
  m_elapsed += seconds;
  const bool ended = m_elapsed >= m_duration - kTolerance;
  // An ended action gets exactly 1, which also keeps a duration of zero out of the division.
  update(target, ended ? 1 : m_elapsed / m_duration);
  return ended;
}

namespace act {

ActionPtr moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0); }

ActionPtr moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0); }

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return prepared(seconds, [=](Node& node) { return jump(node, offset, height, jumps); });
}

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
  // The offset is worked out at the start, not on creation, so inside a sequence it counts from
  // where the earlier steps left the node.
  return prepared(seconds, [=](Node& node) { return jump(node, position - node.getPosition(), height, jumps); });
}

ActionPtr scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

ActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
  return prepared(seconds, [=](Node& start) -> Apply {
    return [=, x = start.getScaleX(), y = start.getScaleY()](Node& node, float progress) {
      node.setScaleX(std::lerp(x, scaleX, progress));
      node.setScaleY(std::lerp(y, scaleY, progress));
    };
  });
}

ActionPtr rotateBy(float seconds, float degrees) {
  return prepared(seconds, [=](Node& node) { return turn(node.getRotation(), degrees); });
}

ActionPtr rotateTo(float seconds, float degrees) {
  return prepared(seconds, [=](Node& node) {
    // The remainder lies between -180 and 180. From 350 to 10 degrees the difference is -340 and
    // the way 20, so the turn runs from -10, the same direction as 350, and ends on exactly the
    // angle asked for.
    const float way = std::remainder(degrees - node.getRotation(), 360.f);
    return turn(degrees - way, way);
  });
}

ActionPtr fadeTo(float seconds, int opacity) {
  return prepared(seconds, [=](Node& node) { return fade(node.getOpacity(), opacity); });
}

ActionPtr fadeIn(float seconds) { return tween(seconds, fade(0, 255)); }

ActionPtr fadeOut(float seconds) { return tween(seconds, fade(255, 0)); }

ActionPtr tintTo(float seconds, Color tint) {
  return prepared(seconds, [=](Node& start) -> Apply {
    return [=, from = start.getColor()](Node& node, float progress) {
      const auto mix = [=](float a, float b) {
        // Under an overshooting easing the mix can leave 0 to 255, which a byte cannot hold.
        return static_cast<std::uint8_t>(std::clamp(std::lerp(a, b, progress), 0.f, 255.f));
      };
      node.setColor({mix(from.r, tint.r), mix(from.g, tint.g), mix(from.b, tint.b)});
    };
  });
}

ActionPtr animate(std::vector<Picture> frames, float secondsPerFrame) {
  const int count = static_cast<int>(frames.size());
  return tween(count * secondsPerFrame, [count, frames = std::move(frames)](Node& node, float progress) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    // Of four frames, progress 0.5 shows the one at index 2. Progress 1 would give index 4 and is
    // clamped to 3, the last. Without frames, or on a node that is no Sprite, nothing happens.
    if (sprite && count > 0) sprite->setPicture(frames[std::clamp(static_cast<int>(progress * count), 0, count - 1)]);
  });
}

ActionPtr tween(float seconds, Apply apply) {
  // Each start takes a fresh copy of the function, so any state it carries begins again.
  return prepared(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

ActionPtr delay(float seconds) {
  return tween(seconds, [](Node&, float) {});
}

ActionPtr call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr show() {
  return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_shared<Sequence>(std::move(steps)); }

ActionPtr spawn(std::vector<ActionPtr> parts) {
  float longest = 0;
  for (const ActionPtr& part : parts) longest = std::max(longest, part->duration());
  // Padding each part to the longest duration lets all of them share one progress: beside a part
  // of 0.5 s, one of 0.2 s gets a delay of 0.3 s and ends at progress 0.4. The sequence also moves
  // past a finished part, so an instant one is not repeated on every frame.
  for (ActionPtr& part : parts) part = sequence({part, delay(longest - part->duration())});
  return prepared(longest, [parts](Node& start) -> Apply {
    for (const ActionPtr& part : parts) part->start(start);
    return [parts](Node& node, float progress) {
      for (const ActionPtr& part : parts) part->update(node, progress);
    };
  });
}

// The same object fills every place, which works because a sequence runs one step at a time and
// starts each anew. Zero or fewer times gives an empty sequence that ends on its first step.
ActionPtr repeat(ActionPtr action, int times) { return sequence(std::vector(std::max(times, 0), action)); }

ActionPtr repeatForever(ActionPtr action) { return std::make_shared<Forever>(std::move(action)); }

ActionPtr easeIn(ActionPtr action, float rate) {
  return eased(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

// With rate 2, halfway through the time easeIn has reached 0.25 and this about 0.71.
ActionPtr easeOut(ActionPtr action, float rate) { return easeIn(std::move(action), 1 / rate); }

ActionPtr easeSineInOut(ActionPtr action) {
  return eased(std::move(action), [](float t) { return (1 - std::cos(kPi * t)) / 2; });
}

ActionPtr easeBackOut(ActionPtr action) {
  return eased(std::move(action), [](float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    const float left = t - 1;
    // At t = 0 this gives 0; at t = 0.5 it is already about 1.09, past the target, and it returns
    // to 1 at the end.
    return 1 + left * left * ((kTenPercentOvershoot + 1) * left + kTenPercentOvershoot);
  });
}

ActionPtr easeElasticInOut(ActionPtr action, float period) {
  return eased(std::move(action), [period](float t) {
    const float fromMiddle = 2 * t - 1;
    // The swing fades with the distance from the middle, where it is 0.5, so both halves meet
    // there.
    const float swing = std::exp2(-10 * std::abs(fromMiddle)) * std::cos(2 * kPi * fromMiddle / period) / 2;
    return fromMiddle < 0 ? swing : 1 - swing;
  });
}

}  // namespace act
}  // namespace engine
