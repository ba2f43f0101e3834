#pragma once

#include <functional>
#include <list>

#include "data/Singleton.h"
#include "engine/core/Scheduler.h"

/// The game server's clock, in seconds since the epoch, and calls that wait for one of its times. It lives for the whole run.
/// Countdowns and daily windows ask it, never the device, whose clock the player can set.
class TimeSyn : public engine::Ref {
public:
  static TimeSyn* getInstence() { return Singleton<TimeSyn>::get(); }
  /// Back to the device's time, with no call waiting.
  static void reset();

  void setServerTime(int serverSeconds);
  int getNowServerTime() const;
  /// The hour of the server's time in the device's time zone.
  int localHour() const;
  bool isDaytime() const;

  /// Calls `selector` once the server's time has reached `dueTime`: before returning, if it already has. This replaces the
  /// pair's earlier call. The target is held weakly.
  template <class T, class Base>
  void addTimeListener(int dueTime, T* target, void (Base::*selector)()) {
    addListener({dueTime, target, selector, engine::weakCallback(target, selector)});
  }
  void removeListener(const engine::Ref* target, const engine::CallbackKey& selector);
  void removeAllListener();

private:
  struct timeListener {
    int dueTime;
    engine::WeakPtr<engine::Ref> target;
    engine::CallbackKey selector;
    std::function<void()> call;
  };

  void addListener(timeListener listener);
  void addListenerToList(timeListener listener);
  bool isWorking() const;
  void startWork();
  void stopWork();
  void updateTime(float);

  int m_offset = 0;
  /// The next one due is the last.
  std::list<timeListener> m_listeners;
};
