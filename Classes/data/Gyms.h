#pragma once

// The gyms are numbered from 1, and one is open each day.

inline constexpr int kGymCount = 6;
/// On the wire a gym goes by the type of its stages, which is its number plus this.
inline constexpr int kGymTypeOffset = 4;

constexpr int firstStageOfGym(int gym) { return 49991 + 10 * gym; }
