/*
 * Keeps one list of listeners for each event, sorted by a serial that rises with every
 * registration. A dispatch remembers the last serial it served instead of an iterator, so a
 * callback may add or remove listeners while it runs. Entries whose targets have gone are swept
 * out when a list is added to or removed from.
 */
#include "ui/QorEventCenter.h"

#include <algorithm>

void QorEventCenter::add(QorEvent event, QorEventData listener) {
  std::vector<QorEventData>& list = m_listeners[event];
  std::erase_if(list, [](const QorEventData& known) { return !known.target; });
  const auto isSame = [&](const QorEventData& known) {
    return known.target.get() == listener.target.get() && known.selector == listener.selector;
  };
  if (std::ranges::any_of(list, isSame)) return;
  // Appending with the highest serial so far keeps the list sorted, which the binary search in
  // `listenerAfter` relies on.
  listener.serial = ++m_lastSerial;
  list.push_back(std::move(listener));
}

void QorEventCenter::deleteQorEvent(QorEvent event, const engine::Ref* target, const engine::CallbackKey& selector) {
  removeIf(event, [&](const QorEventData& listener) { return listener.target == target && listener.selector == selector; });
}

void QorEventCenter::deleteQorEvent(QorEvent event, const engine::Ref* target) {
  removeIf(event, [&](const QorEventData& listener) { return listener.target == target; });
}

void QorEventCenter::removeIf(QorEvent event, const std::function<bool(const QorEventData&)>& isUnwanted) {
  const auto list = m_listeners.find(event);
  if (list == m_listeners.end()) return;
  std::erase_if(list->second, [&](const QorEventData& listener) { return !listener.target || isUnwanted(listener); });
  if (list->second.empty()) m_listeners.erase(list);
}

void QorEventCenter::dispatchEvent(QorEvent event) {
  // Lies below the first serial, which is 1. With serials 3, 5 and 8, if the call for 3 removes 5,
  // the search above 3 finds 8 next.
  std::uint64_t served = 0;
  while (const QorEventData* listener = listenerAfter(event, served)) {
    served = listener->serial;
    // A copy, because the listener may change the list.
    const std::function<void()> call = listener->call;
    call();
  }
}

const QorEventCenter::QorEventData* QorEventCenter::listenerAfter(QorEvent event, std::uint64_t serial) const {
  const auto list = m_listeners.find(event);
  if (list == m_listeners.end()) return nullptr;
  const auto next = std::ranges::upper_bound(list->second, serial, {}, &QorEventData::serial);
  return next == list->second.end() ? nullptr : &*next;
}
