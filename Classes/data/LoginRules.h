#pragma once

/// What the client, the account server and the game server agree on about logging in.

/// The channel without an SDK for accounts or payments. The device logs in by itself, under the account number that the game
/// server gave it, and the game server sells diamonds itself.
inline constexpr int kChannelWithoutSdk = 0;

/// A pass that the account server gives out serves one login, within this many seconds of the verification.
inline constexpr int kLoginPassSeconds = 10 * 60;
