#pragma once

// What a chat line can hold. The client can neither type nor draw more, and the server relays nothing else.

#include <cstddef>

/// The input box refuses a keystroke that would take its text past this many bytes.
inline constexpr std::size_t kMostChatBytes = 240;
/// A barrage line's red, green and blue are each drawn below this.
inline constexpr int kBarrageColorRange = 255;
/// The sender leaves the barrage's width to the receiver, and draws its height from 0 up to, but not including, 1.
inline constexpr float kBarrageWidth = 0;
