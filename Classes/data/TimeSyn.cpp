/*
 * Keeps the server's clock as an offset from the device's, and runs calls when that clock reaches
 * their time. `addListener` either calls at once or queues the listener, with the soonest at the
 * back, and a tick each second takes the due ones off that end. The tick is scheduled only while
 * the queue holds something: adding starts it and emptying the queue stops it.
 */
#include "data/TimeSyn.h"

#include <algorithm>

#include "Public/TimeText.h"
#include "engine/core/Log.h"

namespace {

constexpr int kFirstDayHour = 6;
constexpr int kLastDayHour = 17;

}  // namespace

void TimeSyn::reset() {
  if (!Singleton<TimeSyn>::exists()) return;
  getInstence()->removeAllListener();
  getInstence()->m_offset = 0;
}

// If the device says 1000 and the server 1300, the offset is 300, and ten seconds later the clock
// gives 1310.
void TimeSyn::setServerTime(int serverSeconds) { m_offset = static_cast<int>(serverSeconds - getNowTime()); }

int TimeSyn::getNowServerTime() const { return static_cast<int>(getNowTime() + m_offset); }

int TimeSyn::localHour() const { return localCalendar(getNowServerTime()).tm_hour; }

bool TimeSyn::isDaytime() const {
  const int hour = localHour();
  // Both hours count, so the day lasts from 6:00 to 17:59.
  return hour >= kFirstDayHour && hour <= kLastDayHour;
}

void TimeSyn::addListener(timeListener listener) {
  removeListener(listener.target, listener.selector);
  if (getNowServerTime() < listener.dueTime) {
    addListenerToList(std::move(listener));
    engine::log("add to list,size:%d", static_cast<int>(m_listeners.size()));
  } else {
    listener.call();
    engine::log("exe right now");
  }
}

void TimeSyn::addListenerToList(timeListener listener) {
  // Keeps the list in falling order. A new 20 among 30, 20, 10 goes between the old 20 and the 10,
  // so of two equal times the later added is called first.
  const auto sooner =
      std::ranges::find_if(m_listeners, [&](const timeListener& other) { return other.dueTime < listener.dueTime; });
  m_listeners.insert(sooner, std::move(listener));
  startWork();
}

void TimeSyn::removeListener(const engine::Ref* target, const engine::CallbackKey& selector) {
  m_listeners.remove_if([&](const timeListener& other) { return other.target == target && other.selector == selector; });
  if (m_listeners.empty()) stopWork();
}

void TimeSyn::removeAllListener() {
  m_listeners.clear();
  stopWork();
}

bool TimeSyn::isWorking() const { return engine::scheduler().isScheduled(this, &TimeSyn::updateTime); }

void TimeSyn::startWork() {
  if (isWorking()) return;
  engine::log("work time syn");
  engine::scheduler().schedule(this, &TimeSyn::updateTime, {.interval = 1});
}

void TimeSyn::stopWork() {
  if (!isWorking()) return;
  engine::log("stop work");
  engine::scheduler().unschedule(this, &TimeSyn::updateTime);
}

void TimeSyn::updateTime(float) {
  const int now = getNowServerTime();
  // A call may add and remove listeners, so its own leaves the list first.
  while (!m_listeners.empty() && m_listeners.back().dueTime <= now) {
    const timeListener due = std::move(m_listeners.back());
    m_listeners.pop_back();
    due.call();
    // Checked after the call, which may itself have queued a new listener that still needs the
    // tick.
    if (m_listeners.empty()) stopWork();
  }
  engine::log("update time :%d", now);
}
