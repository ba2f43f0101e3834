/*
 * Reads the system's clocks through a shift that has two meanings: running, it is added to the
 * system's time; frozen, it is the time itself. So `step` and `setWallTime` only change shifts,
 * and work in both states.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>

namespace engine::clock {
namespace {

using Nanoseconds = std::int64_t;
constexpr Nanoseconds kSecond = 1'000'000'000;

std::atomic<bool> frozen = false;
std::atomic<Nanoseconds> steadyShift = 0;
std::atomic<Nanoseconds> wallShift = 0;

template <class SystemClock>
Nanoseconds read(Nanoseconds shift) {
  return frozen ? shift : shift + std::chrono::nanoseconds(SystemClock::now().time_since_epoch()).count();
}

Nanoseconds steady() { return read<std::chrono::steady_clock>(steadyShift); }
Nanoseconds wall() { return read<std::chrono::system_clock>(wallShift); }

}  // namespace

double now() { return static_cast<double>(steady()) / kSecond; }

std::int64_t wallTime() { return wall() / kSecond; }

std::int64_t wallMilliseconds() { return wall() / (kSecond / 1000); }

void freeze() {
  if (frozen) return;
  steadyShift = 0;
  // Must come before `frozen` is set, since `wall` then returns the bare shift.
  wallShift = wall();
  frozen = true;
}

void step(double seconds) {
  const auto amount = static_cast<Nanoseconds>(seconds * kSecond + 0.5);
  steadyShift += amount;
  wallShift += amount;
}

// Adds the difference: at 100.4 s, setting 250 adds 149.6 s.
void setWallTime(std::int64_t secondsSinceEpoch) { wallShift += secondsSinceEpoch * kSecond - wall(); }

}  // namespace engine::clock
