#pragma once

/// The `result` of the replies that say only whether the request was done.

/// Most such replies give 1 for a request done and 0 for a refusal.
inline constexpr int kReplyAccepted = 1;
inline constexpr int kReplyRefused = 0;

/// The shops that sell for points (the feed tab's food shop, the potential shop) give 0 for a sale done instead.
inline constexpr int kSaleAccepted = 0;

/// The `result` of `SRewardPack`.
enum RedeemResult : int { kGranted = 1, kUsed = 2, kServerError = 3, kWrongKind = 4 };
