#pragma once

#include <algorithm>
#include <array>

// The rules of seating that the team screen and the server both keep.

inline constexpr int kTeamSize = 5;

/// The one kind that is never offered a seat.
inline constexpr int kNeverInTeam = 6062;

/// Whether `grid` names one of the five seats.
constexpr bool isTeamSeat(int grid) { return grid >= 0 && grid < kTeamSize; }

/// The families (evolution groups) of the pets in the seats, 0 for an empty seat.
using SeatedFamilies = std::array<int, kTeamSize>;

/// A family has one seat at most: a pet may take `seat` unless a pet of its family sits in another one. The pet it replaces
/// does not stand in its way.
constexpr bool mayTakeSeat(int family, int seat, const SeatedFamilies& seated) {
  for (int other = 0; other < kTeamSize; ++other) {
    if (other != seat && seated[static_cast<std::size_t>(other)] == family) return false;
  }
  return true;
}
