#include "battle/BuffList.h"

void BuffList::add(PetWarriors& owner, const BuffData& data, const SkillData& skill, CalcSrc& giver) {
  const auto place = std::ranges::lower_bound(m_buffs, data.buff_id, {}, &Buff::GetBuffId);
  if (place != m_buffs.end() && place->GetBuffId() == data.buff_id) return place->Reset();
  m_buffs.insert(place, Buff(owner, data, skill, giver));
  noteEffects();
}

void BuffList::update() {
  for (auto buff = m_buffs.begin(); buff != m_buffs.end();) {
    buff->RunBuff();
    if (!buff->IsEnd()) {
      ++buff;
      continue;
    }
    buff->BuffEndEvent();
    buff->revert();
    buff = m_buffs.erase(buff);
    noteEffects();
  }
}

void BuffList::clear() {
  for (Buff& buff : m_buffs) buff.revert();
  m_buffs.clear();
  noteEffects();
}

const Buff* BuffList::withId(int id) const {
  const auto found = std::ranges::find(m_buffs, id, &Buff::GetBuffId);
  return found == m_buffs.end() ? nullptr : &*found;
}

void BuffList::noteEffects() {
  m_effects = 0;
  for (const Buff& buff : m_buffs) m_effects |= bitOf(buff.GetBuffData().effect_1) | bitOf(buff.GetBuffData().effect_2);
}
