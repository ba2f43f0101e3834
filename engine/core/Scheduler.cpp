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

void Scheduler::unschedule(const Ref* target, const CallbackKey& key) {
  for (const auto& entry : m_entries) {
    if (entry->is(target, key)) entry->timing.calls = 0;
  }
}

void Scheduler::unscheduleAll(const Ref* target) {
  for (const auto& entry : m_entries) {
    if (entry->target.get() == target) entry->timing.calls = 0;
  }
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
}

void Scheduler::clear() {
  const auto entries = std::exchange(m_entries, {});
  for (const auto& entry : entries) entry->timing.calls = 0;
}

Scheduler& scheduler() {
  // Never destroyed: singletons unschedule themselves while the process exits.
  static auto& instance = *new Scheduler;
  return instance;
}

}  // namespace engine
