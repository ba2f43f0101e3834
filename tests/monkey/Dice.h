#pragma once

#include <iterator>
#include <random>

/// Chance that a seed decides, the same with every standard library.
class Dice {
public:
  explicit Dice(unsigned seed) : m_engine(seed) {}

  int below(std::size_t limit) { return static_cast<int>(m_engine() % limit); }
  bool oneIn(int cases) { return below(cases) == 0; }
  const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

private:
  std::mt19937 m_engine;
};
