/*
 * Turns clock time into fight windows, rounds and countdowns, and head counts into a percentage.
 * The functions keep no state: start hours come from `parseStartHours` and are passed in again
 * with each call. `windowStart` gives the base from which `roundOf` counts.
 */
#include "data/TeamBattleRules.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

namespace teambattle {

TimeOfDay localTimeOfDay(std::int64_t time) {
  const std::time_t t = static_cast<std::time_t>(time);
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

std::vector<int> parseStartHours(std::string_view text) {
  std::vector<int> hours;
  std::string token;
  for (const char c : text) {
    // A slash drops what was gathered so far, so "1/12#2/20#" gives 12 and 20. A token without a
    // leading number gives 0.
    if (c == '/') {
      token.clear();
    } else if (c == '#') {
      hours.push_back(std::atoi(token.c_str()));
      token.clear();
    } else {
      token += c;
    }
  }
  return hours;
}

bool isFightWindow(const std::vector<int>& startHours, TimeOfDay time) {
  return time.minute <= kLastWindowMinute && std::ranges::find(startHours, time.hour) != startHours.end();
}

int timeRemaining(const std::vector<int>& startHours, TimeOfDay time, bool anyFight, int& state) {
  if (startHours.empty()) return 0;
  if (anyFight && isFightWindow(startHours, time)) {
    state = 1;
    return secondsLeftInRound(time.minute, time.second);
  }
  state = 2;
  const int intoHour = 60 * time.minute + time.second;
  // The first later hour is taken as the next one, so the hours must ascend. With 12 and 20,
  // 12:40:00 gives 8 * 3600 - 2400 - 1 = 26399.
  for (const int hour : startHours) {
    if (hour > time.hour) return (hour - time.hour) * 3600 - intoHour - 1;
  }
  // Past the last start hour the count goes to tomorrow's first: at 21:00:00 with 12 in front it
  // is 43200 - 75600 + 86399 = 53999.
  return startHours.front() * 3600 - time.hour * 3600 - intoHour + 86399;
}

int peoplePercent(int state, int their, int white, int black) {
  if (state == kDecided) return their == kWhite ? 100 : 0;
  // Widened so that neither the sum nor the product with 100 overflows an int.
  const long long w = std::max(white, 0);
  const long long b = std::max(black, 0);
  if (w == 0 && b == 0) return 50;
  if (w == 0) return 0;
  if (b == 0) return 100;
  return static_cast<int>(w * 100 / (w + b));
}

std::int64_t windowStart(const std::vector<int>& startHours, std::int64_t time) {
  const TimeOfDay now = localTimeOfDay(time);
  if (!isFightWindow(startHours, now)) return 0;
  return time - 60 * now.minute - now.second;
}

int roundOf(std::int64_t windowStart, std::int64_t time) {
  // 400 seconds into the window is round 2. The clamp also turns a start of 0 into round 9 for a
  // present-day time, so callers must test for "no window" first.
  return std::clamp(static_cast<int>((time - windowStart) / kRoundSeconds), 0, kWindowSeconds / kRoundSeconds - 1);
}

}  // namespace teambattle
