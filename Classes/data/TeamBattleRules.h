#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// The camp team battle's clock and numbers, which the client and the server both apply. A fight window is the first 30
/// minutes of each start hour of the constant "team_time", cut into ten rounds of 180 seconds; times are broken down in the
/// local time zone.
namespace teambattle {

inline constexpr int kAreas = 6;
inline constexpr int kRoundSeconds = 180;
inline constexpr int kLastWindowMinute = 29;
inline constexpr int kWindowSeconds = (kLastWindowMinute + 1) * 60;
/// A move into an area locks the next move for this long.
inline constexpr int kMoveCooldown = 360;
/// Camp 1 is white, camp 2 black.
inline constexpr int kWhite = 1;
inline constexpr int kBlack = 2;

/// The values of an area's `state` on the wire; the client stores `kNoPart` as -1.
enum AreaState : int { kNoPart = 0, kFighting = 1, kDecided = 2 };
inline constexpr int kStoredNoPart = -1;

/// `SMove`'s results.
enum MoveResult : int { kBattleOver = 0, kMoved = 1, kCoolingDown = 2 };
/// `ReplayerData`'s results.
enum FightResult : int { kDraw = 0, kAttackerWon = 1, kDefenderWon = 2 };

constexpr bool isArea(int areaId) { return areaId >= 1 && areaId <= kAreas; }
/// A place of the map: 0 is the camp's base.
constexpr bool isPlace(int areaId) { return areaId >= 0 && areaId <= kAreas; }
/// Who holds an area that takes no part: camp 1 the odd ones, camp 2 the even ones.
constexpr int defaultHolder(int areaId) { return areaId % 2 == 1 ? kWhite : kBlack; }

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
};
TimeOfDay localTimeOfDay(std::int64_t time);

/// The start hours: each '#'-terminated token gives the number after its last '/'; text after the last '#' is ignored.
std::vector<int> parseStartHours(std::string_view text);

/// The seconds left in the running 180-second round, from 179 down to 0.
constexpr int secondsLeftInRound(int minute, int second) { return (1799 - 60 * minute - second) % kRoundSeconds; }

bool isFightWindow(const std::vector<int>& startHours, TimeOfDay time);

/// What the map's clock counts down: with a fight running in a window, the round (`state` 1); otherwise the next window,
/// one second short (`state` 2). Without hours it answers 0 and leaves `state` alone.
int timeRemaining(const std::vector<int>& startHours, TimeOfDay time, bool anyFight, int& state);

/// Camp 1's share of an area's people, 0 to 100. A decided area shows its holder whole. Counts below 0 count as 0.
int peoplePercent(int state, int their, int white, int black);

/// The window that `time` falls in, as the local time of its start hour; 0 outside any window.
std::int64_t windowStart(const std::vector<int>& startHours, std::int64_t time);
/// The round of the window that `time` falls in, from 0 to 9.
int roundOf(std::int64_t windowStart, std::int64_t time);

}  // namespace teambattle
