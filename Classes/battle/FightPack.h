#pragma once

#include <array>
#include <bit>
#include <cstdint>

/// The kinds of battle event, each with its payload. Coordinates, the speed and anger are floats, the rest integers.
enum EnumFightPack : int {
  FP_HP_LOSS = 0,    ///< damage, HP after, critical
  FP_HP_GAIN = 1,    ///< amount, HP after, `battle::HealSource`
  FP_SKILL_USE = 2,  ///< skill id, `battle::SkillUse`
  FP_MOVE = 3,       ///< x, y, `battle::Direction`
  FP_DEATH = 4,
  FP_ANGER_GAIN = 5,          ///< amount, anger after, `battle::AngerSource`
  FP_ANGER_LOSS = 6,          ///< amount, whether an automatic super skill took it
  FP_STATE_ENTER = 7,         ///< `AIStateType`, whether palsy caused it
  FP_ENTITY_LAUNCH = 8,       ///< target's sole id, its camp, entity id, skill id, start x, y, end x, y, units a frame
  FP_ENTITY_END = 9,          ///< entity id
  FP_SKILL_HIT = 11,          ///< skill id, x, y; the fighter is the target
  FP_BUFF_ADD = 12,           ///< buff id
  FP_BUFF_REMOVE = 13,        ///< buff id
  FP_KNOCKBACK = 14,          ///< x, y
  FP_MISS = 15,               ///< the fighter is the one that dodged
  FP_SSKILL_READY = 16,       ///< whether the super skill may be fired now
  FP_STAND = 17,              ///< x, y after stepping aside
  FP_DAMAGE_NOTE = 18,        ///< `battle::DamageNote`
  FP_ATTR_CHANGE = 19,        ///< `battle::Attr`, whether it was lowered; `soleId` is the fighter's index
  FP_RELEASE_END = 20,        ///< x, y after a dash
  FP_DIRECTION = 21,          ///< reserved
  FP_FULLSCREEN_EFFECT = 22,  ///< x, y, skill id
  FP_WEATHER = 23,            ///< whether it changed, element, caster's level, boost; `soleId` is the caster's index
  FP_MEGA = 24,               ///< whether the form was taken
};

namespace battle {

enum HealSource : int { kOrdinaryHeal = 0, kLifeStealHeal = 1 };
enum AngerSource : int { kOrdinaryAnger = 0, kKillAnger = 1 };
enum SkillUse : int { kSuperSkillUse = 1, kOrdinarySkillUse = 2 };
enum DamageNote : int { kDamageAbsorbed = 1, kDamageReduced = 2, kDamageRaised = 3 };
enum Direction : int { kFacingLeft = 0, kFacingRight = 1 };

/// Thirty-two bits of an event's payload. The event's type says how to read them.
class PayloadWord {
public:
  constexpr PayloadWord() = default;
  constexpr PayloadWord(int value) : m_bits(static_cast<std::uint32_t>(value)) {}
  constexpr PayloadWord(float value) : m_bits(std::bit_cast<std::uint32_t>(value)) {}

  constexpr int asInt() const { return static_cast<int>(m_bits); }
  constexpr float asFloat() const { return std::bit_cast<float>(m_bits); }
  constexpr bool asBool() const { return m_bits != 0; }
  constexpr std::uint32_t bits() const { return m_bits; }

  bool operator==(const PayloadWord&) const = default;

private:
  std::uint32_t m_bits = 0;
};

}  // namespace battle

/// One thing that happened in a logic frame. The simulation writes these into `IEvent`, and the screen shows them.
struct FightPack {
  using Payload = std::array<battle::PayloadWord, 10>;

  EnumFightPack type = FP_HP_LOSS;
  int soleId = 0;
  int camp = 0;
  Payload payload{};

  bool operator==(const FightPack&) const = default;
};
