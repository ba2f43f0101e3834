#pragma once

#include <array>
#include <optional>

#include "battle/DamageCalc.h"
#include "battle/Rules.h"

/// One buff or debuff on one fighter: a row of the buff table with its two effect slots, and the snapshot of its giver.
/// The fighter's `PetFight` owns it, and calls `revert` before it lets go of it.
class Buff {
public:
  /// One effect (`battle::Effect`) with its two parameters.
  struct Slot {
    int effect;
    int p1;
    int p2;
  };

  /// Applies the effects that act at once. A shield leaves its own hurt factor in the giver's snapshot.
  Buff(PetWarriors& owner, const BuffData& data, const SkillData& skill, CalcSrc& giver, int update);

  int GetBuffId() const { return m_data->buff_id; }
  const BuffData& GetBuffData() const { return *m_data; }
  const SkillData& skillData() const { return *m_skill; }

  // A buff counts its frames by the updates of its list: `update` is the number of updates that the list had run before
  // the present one, and `start` that number when the buff landed.

  /// The same buff has landed again: only its time starts over.
  void Reset(int update) { m_start = update; }
  /// One frame of the periodic effects.
  void RunBuff(int update) {
    if (const int frames = update - m_start; m_isPeriodic && frames != 0) runPeriodicEffects(frames);
  }
  /// After that update. A buff runs for at least one frame; a shield ends early when it is spent.
  bool IsEnd(int update) const { return update + 1 - m_start >= m_lastingFrames || isSpentShield(); }
  /// The first update, from `update` on, in which the buff either acts or ends, as things stand. Only a shield that is
  /// spent brings that update closer.
  int nextDue(int update) const;
  bool isSpentShield() const { return m_shieldHp <= 0 && holds(battle::Effect::Shield); }
  /// Curse and beat-back, which strike only when the buff runs out by itself.
  void BuffEndEvent();
  /// Takes back the attribute changes and reports the buff's removal.
  void revert();

  /// The first slot that holds the effect, or null.
  const Slot* find(int effect) const {
    for (const Slot& slot : m_slots) {
      if (slot.effect == effect) return &slot;
    }
    return nullptr;
  }
  bool holds(int effect) const { return m_slots[0].effect == effect || m_slots[1].effect == effect; }

  /// Returns the damage that gets through.
  int SheldAbsorb(int damage);
  bool IsChargeShield(int element) const;
  std::optional<int> AngerImparied() const;
  int Support(int element) const;
  int ElementShield(int element, bool any) const;
  /// For a damage-up or damage-down effect: its percentage, or 0. Takes a draw when the buff holds the effect.
  int drawDamagePercent(int effect) const;

  void CurseCount(int damage);
  void BeatBackCount(int damage);

private:
  void stunOwner();
  void changeAttribute(const Slot& slot);
  void raiseShield(CalcSrc& giver);

  void runPeriodicEffects(int frames);
  void tick(const Slot& slot);
  void strikeWithAura();
  void chargeAtEnd(PetWarriors& victim, int damage);

  PetWarriors* m_owner;
  const BuffData* m_data;
  const SkillData* m_skill;
  std::array<Slot, 2> m_slots;
  CalcSrc m_src;
  std::array<int, 2> m_periods;  ///< Of the slots, in frames; 0 for one that is not periodic.
  bool m_isPeriodic;
  int m_lastingFrames;
  int m_start;
  int m_shieldHp = 0;
  int m_curseTotal = 0;
  int m_beatBackTotal = 0;
};
