#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

/// Four frames of 1/60 s must make 1/15 s, although their sum in floats falls just short of it.
constexpr float kTolerance = 1e-4f;

}  // namespace

struct Scheduler::Entry {
  WeakPtr<Ref> target;
  CallbackKey key;
  Callback callback;
  Timing timing;
  bool paused;
  float untilDue = timing.delay > 0 ? timing.delay : timing.interval;
  float sinceLastCall = 0;

  bool isOver() const { return timing.calls == 0 || !target; }
  bool is(const Ref* owner, const CallbackKey& name) const { return target.get() == owner && key == name && !isOver(); }

  void advance(float seconds) {
    untilDue -= seconds;
    sinceLastCall += seconds;
    if (untilDue > kTolerance) return;

    // Lateness within one interval is made up, which keeps the rate true on uneven frames; anything more is forgotten.
    untilDue = -untilDue < timing.interval ? untilDue + timing.interval : timing.interval;
    if (timing.calls > 0) --timing.calls;
    const AutoreleasePool pool;
    const RefPtr<Ref> alive = target.get();
    callback(std::exchange(sinceLastCall, 0));
  }
};

void Scheduler::schedule(Ref* target, CallbackKey key, Callback callback, Timing timing, bool paused) {
  unschedule(target, key);
  m_entries.push_back(std::make_shared<Entry>(Entry{target, std::move(key), std::move(callback), timing, paused}));
}

void Scheduler::scheduleAtFrameEnd(Ref* target, CallbackKey key, std::function<void()> callback) {
  const auto isSame = [&](const FrameEndCall& call) { return call.target.get() == target && call.key == key; };
  if (std::ranges::none_of(m_frameEnd, isSame)) m_frameEnd.push_back({target, std::move(key), std::move(callback)});
}

template <class Test>
void Scheduler::drop(Test test) {
  std::vector<std::shared_ptr<Entry>> dropped;
  std::erase_if(m_entries, [&](const auto& entry) {
    if (!test(*entry)) return false;
    // A frame that is running may still hold it in its copy, and must pass it by.
    entry->timing.calls = 0;
    dropped.push_back(entry);
    return true;
  });
}

void Scheduler::unschedule(const Ref* target, const CallbackKey& key) {
  drop([&](const Entry& entry) { return entry.is(target, key); });
}

void Scheduler::unscheduleAll(const Ref* target) {
  drop([&](const Entry& entry) { return entry.target.get() == target; });
  std::vector<FrameEndCall> dropped;
  std::erase_if(m_frameEnd, [&](FrameEndCall& call) {
    if (call.target.get() != target) return false;
    dropped.push_back(std::move(call));
    return true;
  });
}

bool Scheduler::isScheduled(const Ref* target, const CallbackKey& key) const {
  return std::ranges::any_of(m_entries, [&](const auto& entry) { return entry->is(target, key); });
}

void Scheduler::setPaused(const Ref* target, bool paused) {
  for (const auto& entry : m_entries) {
    if (entry->target.get() == target) entry->paused = paused;
  }
}

void Scheduler::update(float seconds) {
  // A copy, because callbacks schedule more, and because dropping a callback may destroy objects that unschedule.
  const auto entries = m_entries;
  for (const auto& entry : entries) {
    if (!entry->paused && !entry->isOver()) entry->advance(seconds);
  }
  std::erase_if(m_entries, [&](const auto& entry) { return entry.use_count() > 1 && entry->isOver(); });
  runFrameEnd();
}

void Scheduler::runFrameEnd() {
  // What these ask for runs at the end of the next frame.
  const auto calls = std::exchange(m_frameEnd, {});
  for (const FrameEndCall& call : calls) {
    const AutoreleasePool pool;
    if (const RefPtr<Ref> alive = call.target.get()) call.callback();
  }
}

void Scheduler::clear() {
  const auto frameEnd = std::exchange(m_frameEnd, {});
  const auto entries = std::exchange(m_entries, {});
  for (const auto& entry : entries) entry->timing.calls = 0;
}

Scheduler& scheduler() {
  // Never destroyed: singletons unschedule themselves while the process exits.
  static auto& instance = *new Scheduler;
  return instance;
}

}  // namespace engine
