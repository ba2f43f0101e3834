#pragma once

#include <cstdint>

/// `part` of `whole` in whole percent, as a bar shows it, or `ifNoWhole` where the whole is not positive. It is worked out
/// in 64 bits, so that no figure that a server sends can overflow it; the bar keeps the result within its bounds.
constexpr float percentOf(std::int64_t part, std::int64_t whole, float ifNoWhole = 0) {
  return whole > 0 ? static_cast<float>(part * 100 / whole) : ifNoWhole;
}
