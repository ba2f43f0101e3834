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
  int GetAttr(int id) const {
    const int slot = slotOf(id);
    return slot >= 0 ? m_readings[slot] : read(id);
  }

private:
  static constexpr int kFirstPercentageSlot = battle::kResidualAnger + 1;
  static constexpr int kSlotCount = kFirstPercentageSlot + battle::kDefencePercent - battle::kHpPercent + 1;

  /// The place of an attribute of the table in the arrays, or -1 for any other id.
  static constexpr int slotOf(int id) {
    if (id >= 0 && id < kFirstPercentageSlot) return id;
    if (id >= battle::kHpPercent && id <= battle::kDefencePercent) return id - battle::kHpPercent + kFirstPercentageSlot;
    return -1;
  }

  int stored(int id) const;
  int read(int id) const;
  int limitStore(int id, int value) const;

  std::array<int, kSlotCount> m_stored{};
  std::map<int, int> m_others;  ///< Any other id that a buff names.
  /// What `read` gives for the attributes of the table, which are read far more often than they change.
  std::array<int, kSlotCount> m_readings{};
};
