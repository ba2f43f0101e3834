#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "battle/Buff.h"

/// The buffs, or the debuffs, of one fighter, in ascending order of id. `PetFight` owns one of each.
class BuffList {
public:
  /// Creates the buff, or restarts the one with its id.
  void add(PetWarriors& owner, const BuffData& data, const SkillData& skill, CalcSrc& giver);
  /// Runs each buff for one frame, and ends those that are over.
  void update() {
    if (m_updates++ >= m_nextDue) runDue(m_updates - 1);
  }
  /// Takes the damage off the shields in turn, and returns what gets through.
  int absorb(int damage);
  /// Removes them all, without the effects that act at the end.
  void clear();

  const Buff* withId(int id) const;
  /// Whether any of them holds that `battle::Effect`. The AI asks many times a frame.
  bool holds(int effect) const { return (m_effects & bitOf(effect)) != 0; }

  std::size_t size() const { return m_buffs.size(); }
  auto begin() { return m_buffs.begin(); }
  auto end() { return m_buffs.end(); }
  auto begin() const { return m_buffs.begin(); }
  auto end() const { return m_buffs.end(); }

private:
  static constexpr std::uint32_t bitOf(int effect) { return effect >= 0 && effect < 32 ? 1u << effect : 0; }
  void noteEffects();
  void runDue(int update);

  std::vector<Buff> m_buffs;
  std::uint32_t m_effects = 0;
  int m_updates = 0;
  /// No buff acts or ends before this update: a buff acts only on the ticks of its periods, ends when its time is over
  /// or its shield is spent, and whatever else it does happens where it lands or is asked. Most frames touch none.
  int m_nextDue = INT_MAX;
};
