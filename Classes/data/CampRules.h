#pragma once

/// The two camps that a player may follow. 0 is none, which only the camp-change item leaves behind.
namespace camps {

inline constexpr int kKamrotel = 1;
inline constexpr int kVuspanor = 2;
/// Asked for, never held: the server picks one of the two.
inline constexpr int kRandom = 3;

inline constexpr bool isCamp(int camp) { return camp == kKamrotel || camp == kVuspanor; }

}  // namespace camps
