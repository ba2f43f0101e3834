#pragma once

#include <cstdint>
#include <ctime>
#include <string>

/// The device's clock, in seconds since the epoch. The server's is `TimeSyn`.
std::int64_t getNowTime();
/// The device's clock in milliseconds, wrapped to 32 bits: good for short differences only.
int getCurrentTime();

/// These three are in the device's time zone.
std::tm localCalendar(std::int64_t secondsSinceEpoch);
bool isSameLocalDay(std::int64_t first, std::int64_t second);
std::int64_t nextLocalMidnight(std::int64_t secondsSinceEpoch);

/// "01:01:01"; the hours take as many digits as they need.
std::string secToTime(int seconds);

enum TimeStringKind : int { kTwoDigits = 1, kMinutesSeconds, kHoursMinutesSeconds };
/// "07", "125:00" or "01:01:01", by `TimeStringKind`; empty for any other kind.
std::string GetTimeString(int kind, int value);
