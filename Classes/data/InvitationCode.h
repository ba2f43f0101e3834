#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A player's invitation code. The server keeps it as "P#M#Q": a first number P of 12 bits, a middle number M = P × kSplit + U,
/// where U below kSplit is the player's own part, and a last number Q of 4 bits. Players pass it on as 20 hexadecimal digits that
/// carry P, U and Q masked, and three check fields, so that a mistyped code is caught before it is sent.
namespace invitation {

/// The factor that splits the middle number. Every P below 4096 keeps M below 2^31.
inline constexpr std::int32_t kSplit = 500009;

/// Only a newcomer enters a friend's code: from the next level on a player only passes codes on.
inline constexpr int kLastLevelToEnter = 39;

/// The server form of these three parts; `own` must be below `kSplit`.
std::string serverForm(std::int32_t first, std::int32_t own, std::int32_t last);

/// The 20 upper-case digits of a server form. Numbers are read by their leading digits, a missing one as 0.
std::string displayForm(std::string_view serverForm);
/// Whether a typed text is a display form whose checks hold, in either case.
bool isValid(std::string_view typed);
/// The server form of a valid display form; empty for a text that is not 20 bytes long.
std::string parse(std::string_view typed);

}  // namespace invitation
