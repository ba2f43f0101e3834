#pragma once

// Items that the code names, rather than finds in the tables.

/// Restores energy; the energy pop-up drinks it, and a beaten tower trainer leaves one behind.
inline constexpr int kStaminaPotion = 30001;

/// One draw at the capsule machine, on the gold side.
inline constexpr int kLuckyTicket = 30041;
