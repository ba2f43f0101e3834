#pragma once

#include <cstdint>

/// The battle's only source of chance, one for the process. The order of the draws is part of the rules: none is skipped,
/// even where its result cannot matter.
class RandomUtil {
public:
  static RandomUtil* GetInstance() {
    static constinit RandomUtil generator;
    return &generator;
  }

  void setSeed(int seed) { m_seed = static_cast<std::uint32_t>(seed); }
  void Reset() { m_count = 0; }
  /// The number of draws since `Reset`.
  std::uint32_t count() const { return m_count; }

  /// One draw. Despite the name it is always a whole number.
  std::uint32_t nextDouble() {
    ++m_count;
    return m_seed += m_count * m_count;
  }

  /// One draw, true in `threshold` of `mod` cases. The comparison is unsigned, so a negative threshold always succeeds.
  bool Random(std::uint32_t mod, int threshold) { return nextDouble() % mod < static_cast<std::uint32_t>(threshold); }

private:
  std::uint32_t m_seed = 0;
  std::uint32_t m_count = 0;
};

namespace battle {

/// Takes one draw.
inline bool drawChance(int percent) { return RandomUtil::GetInstance()->Random(100, percent); }

/// Takes one draw.
inline bool drawCoin() { return drawChance(50); }

}  // namespace battle
