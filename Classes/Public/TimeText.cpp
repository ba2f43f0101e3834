/*
 * Reads the device's clock, does calendar sums in local time and writes durations as text.
 */
#include "Public/TimeText.h"

#include "data/TextFormat.h"
#include "engine/core/Clock.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;

std::string twoDigits(int value) { return (value > 9 ? "" : "0") + std::to_string(value); }

}  // namespace

std::int64_t getNowTime() { return engine::clock::wallTime(); }

// The cast keeps the low 32 bits, which repeat after about 49.7 days and are negative for half of
// that time.
int getCurrentTime() { return static_cast<std::int32_t>(engine::clock::wallMilliseconds()); }

std::tm localCalendar(std::int64_t secondsSinceEpoch) {
  const auto time = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm calendar{};
  localtime_r(&time, &calendar);
  return calendar;
}

bool isSameLocalDay(std::int64_t first, std::int64_t second) {
  const std::tm a = localCalendar(first);
  const std::tm b = localCalendar(second);
  // The day of the year alone would match the same day in different years.
  return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
}

std::int64_t nextLocalMidnight(std::int64_t secondsSinceEpoch) {
  // By the calendar, since the days on which summer time starts and ends do not last 24 hours.
  std::tm calendar = localCalendar(secondsSinceEpoch);
  // The day may run past the end of the month, as `mktime` carries it over: 32 January becomes 1
  // February.
  ++calendar.tm_mday;
  calendar.tm_hour = calendar.tm_min = calendar.tm_sec = 0;
  // Makes `mktime` find out whether summer time holds at that midnight, instead of taking it over
  // from the given moment.
  calendar.tm_isdst = -1;
  return std::mktime(&calendar);
}

std::string secToTime(int seconds) {
  return formatText("%02d:%02d:%02d", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string GetTimeString(int kind, int value) {
  switch (kind) {
    case kTwoDigits: return twoDigits(value);
    case kMinutesSeconds: return twoDigits(value / kMinute) + ':' + twoDigits(value % kMinute);
    // The remainder is below an hour, so the minutes stay below 60: 3661 gives "01" and then
    // "01:01" from the remaining 61.
    case kHoursMinutesSeconds: return twoDigits(value / kHour) + ':' + GetTimeString(kMinutesSeconds, value % kHour);
    default: return {};
  }
}
