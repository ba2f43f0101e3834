#pragma once

#include <cstdint>
#include <vector>

#include "battle/Buff.h"

/// The buffs, or the debuffs, of one fighter, in ascending order of id. `PetFight` owns one of each.
class BuffList {
public:
  /// Creates the buff, or restarts the one with its id.
  void add(PetWarriors& owner, const BuffData& data, const SkillData& skill, CalcSrc& giver);
  /// Runs each buff for one frame, and ends those that are over.
  void update();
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

  std::vector<Buff> m_buffs;
  std::uint32_t m_effects = 0;
};
