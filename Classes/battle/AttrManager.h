#pragma once

#include <array>
#include <map>

#include "battle/Arithmetic.h"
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
    float value = battle::toFloat(stored(id));
    if (id >= battle::kHp && id <= battle::kDefence) {
      // These three have a percentage each, whose limits lie well within what a float holds exactly.
      const int percentId = id - battle::kHp + battle::kHpPercent;
      const int percent = limitRead(percentId, stored(percentId));
      if (percent != 0) value = value + (battle::toFloat(percent) * value) / 100.0f;
    }
    return limitRead(id, battle::toInt(value));
  }

private:
  static constexpr int kPlainCount = battle::kResidualAnger + 1;

  static constexpr bool isPlain(int id) { return id >= 0 && id < kPlainCount; }
  static constexpr bool isPercent(int id) { return id >= battle::kHpPercent && id <= battle::kDefencePercent; }

  static constexpr int limitRead(int id, int value) {
    using namespace battle;
    constexpr int kLargestBonus = 10000;
    switch (id) {
      case kAttack:
      case kDefence: return std::max(value, 0);
      case kCritRate:
      case kElementStrength: return std::clamp(value, 0, 100);
      case kAvoidance: return std::clamp(value, 0, 70);
      case kSpeed: return std::max(value, 3000);
      case kCureEnhance: return std::min(value, kLargestBonus);
      case kResidualAnger: return std::clamp(value, 0, 700);
      case kCritDamage:
      case kDamageBonus:
      case kFireEnhance:
      case kWaterEnhance:
      case kGrassEnhance:
      case kWindEnhance:
      case kElectricEnhance:
      case kGroundEnhance:
      case kHpPercent: return std::clamp(value, 0, kLargestBonus);
      case kAttackPercent:
      case kDefencePercent: return std::clamp(value, -100, kLargestBonus);
      default: return value;
    }
  }

  int limitStore(int id, int value) const;

  int stored(int id) const {
    if (isPlain(id)) return m_plain[id];
    if (isPercent(id)) return m_percents[id - battle::kHpPercent];
    const auto found = m_others.find(id);
    return found == m_others.end() ? 0 : found->second;
  }

  std::array<int, kPlainCount> m_plain{};
  std::array<int, 3> m_percents{};
  std::map<int, int> m_others;  ///< A buff may name any id.
};
