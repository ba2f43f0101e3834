#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "data/QorEvent.h"
#include "data/Singleton.h"
#include "engine/core/Scheduler.h"

/// The event bus, by which stores and windows tell the open screens that something changed. It lives for the whole run and holds
/// its listeners weakly, so a window that ends need not remove itself.
class QorEventCenter {
public:
  static QorEventCenter* getInstence() { return Singleton<QorEventCenter>::get(); }

  /// Registering the same target and selector again does nothing.
  template <class T, class Base>
  void registerQorEvent(QorEvent event, T* target, void (Base::*selector)()) {
    if (selector) add(event, {target, selector, engine::weakCallback(target, selector)});
  }
  void deleteQorEvent(QorEvent event, const engine::Ref* target, const engine::CallbackKey& selector);
  void deleteQorEvent(QorEvent event, const engine::Ref* target);

  /// Calls the listeners in the order of their registration. One that is added meanwhile is called too, and one that is removed
  /// before its turn is not.
  void dispatchEvent(QorEvent event);

private:
  struct QorEventData {
    engine::WeakPtr<engine::Ref> target;
    engine::CallbackKey selector;
    std::function<void()> call;
    std::uint64_t serial = 0;  ///< Rises along each list, so a dispatch can find its place again after any change.
  };

  void add(QorEvent event, QorEventData listener);
  /// Also drops the listeners whose targets have gone.
  void removeIf(QorEvent event, const std::function<bool(const QorEventData&)>& isUnwanted);
  const QorEventData* listenerAfter(QorEvent event, std::uint64_t serial) const;

  std::map<QorEvent, std::vector<QorEventData>> m_listeners;
  std::uint64_t m_lastSerial = 0;
};
