#pragma once

#include "data/DataTable.h"
#include "data/JsonRow.h"

/// The territory occupation's numbers, which the client and the server both apply. Nine lands make an area; land `slot`
/// (0 to 8) of area `area` (from 1) is domain (area - 1) * 9 + slot + 1, and a hold lasts a day.
namespace occupation {

inline constexpr int kLandsPerArea = 9;
inline constexpr int kAreaCount = 6;
inline constexpr int kHoldSeconds = 86400;  // OCC_HOLD_SECONDS
inline constexpr int kLockSeconds = 300;    // OCC_LIMIT_SECONDS
/// The tutorial's land: it shows the player's own team, and the server always leaves it free.
inline constexpr int kOwnTeamDomain = 54;  // OCC_DOMAIN_OWN_TEAM
/// Occupying and robbing need more arena points than this.
inline constexpr int kFewestPointsRefused = 4;

/// `COccupy`'s types and `SOccupy`'s results.
enum OccupyType { kOccupyEmpty = 1, kRob = 2 };
enum OccupyResult { kOccupied = 1, kChangedHands = 2, kRobWon = 3, kRobLost = 4, kChangedHandsAgain = 5 };

constexpr int domainOf(int area, int slot) { return (area - 1) * kLandsPerArea + slot + 1; }
constexpr bool isDomain(int domain) { return domain >= 1 && domain <= kAreaCount * kLandsPerArea; }
/// Meaningful only for a valid domain.
constexpr int slotOf(int domain) { return (domain - 1) % kLandsPerArea; }
constexpr int areaOf(int domain) { return (domain - 1) / kLandsPerArea + 1; }

/// 1 to 4, from the time since the land was taken: a robbed land passes through 1 and 2 first, an occupied one starts at 3.
constexpr int occupationState(bool isOccupy, long long elapsed) {
  if (!isOccupy) {
    if (elapsed <= 899) return 1;
    if (elapsed <= 7199) return 2;
  }
  return elapsed <= 21599 ? 3 : 4;
}

/// A hold runs out when its day has passed, the moment that the client's countdown reaches zero.
constexpr bool isHeld(long long occupyTime, long long now) { return now - occupyTime < kHoldSeconds; }

/// A land's row of st_rascal, found by its `domain_id`; blank (every yield 0) for a land that the table lacks.
inline JsonRow landRow(const DataTable& table, int domain) { return table.rowWhere("domain_id", domain); }

}  // namespace occupation
