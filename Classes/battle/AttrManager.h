#pragma once

#include <array>
#include <map>

#include "battle/PetData.h"
#include "battle/Rules.h"

/// A fighter's attributes (`battle::Attr`), with the limits that hold when they are stored and when they are read.
/// Each `PetWarriors` owns one.
class AttrManager {
public:
  explicit AttrManager(const PetData& pet);

  /// Both return the stored value.
  int AddAttr(int id, int amount);
  int SubAttr(int id, int amount) { return AddAttr(id, -amount); }

  /// Every value is read through a float, so one above 2^24 comes back rounded.
  int GetAttr(int id) const { return isPlain(id) ? m_readings[id] : read(id); }

private:
  static constexpr int kPlainCount = battle::kResidualAnger + 1;

  static constexpr bool isPlain(int id) { return id >= 0 && id < kPlainCount; }

  int stored(int id) const;
  int read(int id) const;
  int limitStore(int id, int value) const;

  std::array<int, kPlainCount> m_plain{};
  std::map<int, int> m_others;  ///< The three percentages, and any other id that a buff names.
  /// What `read` gives for the plain attributes, which are read far more often than they change.
  std::array<int, kPlainCount> m_readings{};
};
