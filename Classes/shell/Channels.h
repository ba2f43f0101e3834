#pragma once

#include "data/LoginRules.h"

/// The distribution channels ("SDK_platform") whose screens differ. Channel 0 (`kChannelWithoutSdk`) has no payment SDK and
/// replaces the in-game chat by the outside chat SDK.
inline constexpr int kChannelPlain = 33;  ///< Pays through the SDK, with the in-game chat and the question box.
inline constexpr int kChannelWithPrices = 39;
inline constexpr int kChannelPayButton = 110;
inline constexpr int kChannelGiftsSecond = 114;
inline constexpr int kChannelGiftsFirst = 119;
inline constexpr int kChannelOwnPayPage = 120;
