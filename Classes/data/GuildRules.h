#pragma once

/// What the client and the server agree on about guilds.

/// The chairman's sign-in gives this much energy on top of the guild level's.
inline constexpr int kChairmanSigninEnergy = 10;
