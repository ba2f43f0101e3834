#pragma once

#include <cstdint>

/// The one clock, for frames and for the wall. Nothing else asks the system for the time, so tests can step and set it.
namespace engine::clock {

/// Seconds from an arbitrary start; never goes back.
double now();

/// Seconds since the epoch.
std::int64_t wallTime();
std::int64_t wallMilliseconds();

/// Stops the clock: from here on only `step` moves it.
void freeze();
void step(double seconds);
/// Moves the wall clock alone.
void setWallTime(std::int64_t secondsSinceEpoch);

}  // namespace engine::clock
