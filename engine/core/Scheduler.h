#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// When a scheduled callback runs.
struct Timing {
  static constexpr int kForever = -1;

  float interval = 0;    ///< Seconds between calls; 0 is every frame.
  int calls = kForever;  ///< How many calls there are in all.
  float delay = 0;       ///< Seconds before the first call, in place of the first interval.

  static constexpr Timing once(float delay = 0) { return {.calls = 1, .delay = delay}; }
};

/// Names one of a target's callbacks: by a member function, or by a word for a lambda.
class CallbackKey {
public:
  CallbackKey(const char* name) : m_bytes(name) {}
  template <class Method>
  requires std::is_member_function_pointer_v<Method> CallbackKey(Method method)
      : m_bytes(reinterpret_cast<const char*>(&method), sizeof method) {}

  bool operator==(const CallbackKey&) const = default;

private:
  std::string m_bytes;
};

/// Calls nodes and plain objects back as the frames go by, in the order in which they were scheduled. It holds its targets
/// weakly. A callback that is scheduled during a frame first runs in the next, and missed ticks are not caught up. An
/// unscheduled callback is let go at once, so that scheduling and unscheduling in a burst costs the same at its end as at
/// its start.
class Scheduler {
public:
  /// Is given the seconds since its last call.
  using Callback = std::function<void(float)>;

  /// Replaces the target's callback under the same key.
  void schedule(Ref* target, CallbackKey key, Callback callback, Timing timing = {}, bool paused = false);

  template <class T, class Base>
  void schedule(T* target, void (Base::*method)(float), Timing timing = {}) {
    schedule(
        target, method, [target, method](float seconds) { (target->*method)(seconds); }, timing);
  }

  /// Runs once, after the callbacks of this frame, or of the next one when called between frames. Asking again for the same
  /// target and key before then changes nothing, so that a burst of changes is drawn up once, before the frame is drawn.
  void scheduleAtFrameEnd(Ref* target, CallbackKey key, std::function<void()> callback);

  void unschedule(const Ref* target, const CallbackKey& key);
  void unscheduleAll(const Ref* target);
  bool isScheduled(const Ref* target, const CallbackKey& key) const;
  void setPaused(const Ref* target, bool paused);

  void update(float seconds);
  void clear();

private:
  struct Entry;
  struct FrameEndCall {
    WeakPtr<Ref> target;
    CallbackKey key;
    std::function<void()> callback;
  };

  /// Takes out the entries that the test picks, and lets them go once the list is whole again, since a callback's captures
  /// may unschedule more as they are destroyed.
  template <class Test>
  void drop(Test test);
  void runFrameEnd();

  std::vector<std::shared_ptr<Entry>> m_entries;
  std::vector<FrameEndCall> m_frameEnd;
};

Scheduler& scheduler();

}  // namespace engine
