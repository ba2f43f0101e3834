/*
 * Keeps the process-wide hub: the event list that a frame fills, the player's super skills by wave
 * and frame, and the constants and callback of mega forms.
 */
#include "battle/IEvent.h"

#include "battle/TableRows.h"

IEvent IEvent::s_hub;

void IEvent::Release() { *GetInstance() = {}; }

void IEvent::appendGrowing(const FightPack& pack) { m_packs.push_back(pack); }

void IEvent::SetFightData(const std::vector<FightPack>& packs) {
  if (m_recording) m_packs.insert(m_packs.end(), packs.begin(), packs.end());
}

void IEvent::SetSSkill(int scene, int frame, int id) { m_sceneActMap[scene][frame].push_back(id); }

// Looks up with `find`, since `operator[]` would add empty waves and frames to the record.
bool IEvent::HaveRelease(int scene, int frame, int id) const {
  const auto frames = m_sceneActMap.find(scene);
  if (frames == m_sceneActMap.end()) return false;
  const auto ids = frames->second.find(frame);
  return ids != frames->second.end() && std::ranges::count(ids->second, id) > 0;
}

const MegaFightData* IEvent::GetMegaFightData(int kind) const {
  switch (kind) {
    case MegaData::kActive: return &m_initiativeMega;
    case MegaData::kTriggered: return &m_triggeredMega;
    default: return nullptr;
  }
}

void IEvent::GetMegaData(int megaPetId, int advance, MegaSkillInfo& skills) const {
  // Without a callback `skills` stays as the caller passed it.
  if (m_megaCallback) m_megaCallback(megaPetId, advance, skills);
}
