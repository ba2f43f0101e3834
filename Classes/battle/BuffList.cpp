/*
 * Keeps a fighter's buffs sorted by id, one for each id, and skips the updates in which nothing is
 * due. `m_nextDue` may be too early, which costs only an idle pass, but must never be too late.
 * `m_effects` is rebuilt whenever a buff enters or leaves.
 */
#include "battle/BuffList.h"

void BuffList::add(PetWarriors& owner, const BuffData& data, const SkillData& skill, CalcSrc& giver) {
  auto place = std::ranges::lower_bound(m_buffs, data.buff_id, {}, &Buff::GetBuffId);
  if (place != m_buffs.end() && place->GetBuffId() == data.buff_id) {
    // The new giver and skill are ignored, and a worn shield is not refilled.
    place->Reset(m_updates);
  } else {
    place = m_buffs.insert(place, Buff(owner, data, skill, giver, m_updates));
    noteEffects();
  }
  m_nextDue = std::min(m_nextDue, place->nextDue(m_updates));
}

/// Every buff is run in its turn, as if each ran every frame: one that acts may spend a shield further on.
void BuffList::runDue(int update) {
  // Reset before the loop and not after it, because a tick may spend a shield already passed, and
  // `absorb` then lowers this to the next update.
  m_nextDue = INT_MAX;
  for (auto buff = m_buffs.begin(); buff != m_buffs.end();) {
    buff->RunBuff(update);
    if (!buff->IsEnd(update)) {
      m_nextDue = std::min(m_nextDue, buff->nextDue(update + 1));
      ++buff;
      continue;
    }
    buff->BuffEndEvent();
    buff->revert();
    buff = m_buffs.erase(buff);
    noteEffects();
  }
}

int BuffList::absorb(int damage) {
  if (!holds(battle::Effect::Shield)) return damage;
  for (Buff& buff : m_buffs) {
    if (!buff.holds(battle::Effect::Shield)) continue;
    // 50 damage on shields of 30 and 40 leaves 20 for the second, which keeps 20 points.
    damage = buff.SheldAbsorb(damage);
    if (buff.isSpentShield()) m_nextDue = std::min(m_nextDue, m_updates);
  }
  return damage;
}

void BuffList::clear() {
  for (Buff& buff : m_buffs) buff.revert();
  m_buffs.clear();
  noteEffects();
  m_nextDue = INT_MAX;
}

const Buff* BuffList::withId(int id) const {
  const auto found = std::ranges::find(m_buffs, id, &Buff::GetBuffId);
  return found == m_buffs.end() ? nullptr : &*found;
}

void BuffList::noteEffects() {
  // Rebuilt in full, because two buffs may share a bit. Effects outside 0 to 31 have no bit, so
  // `holds` denies them.
  m_effects = 0;
  for (const Buff& buff : m_buffs) m_effects |= bitOf(buff.GetBuffData().effect_1) | bitOf(buff.GetBuffData().effect_2);
}
