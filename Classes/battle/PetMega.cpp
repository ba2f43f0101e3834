/*
 * Switches a fighter between its two forms, swapping the skills first and then resetting what
 * depends on them.
 */
#include "battle/PetMega.h"

#include "battle/PetWarriors.h"

bool PetMega::PetMegaEvolve() {
  if (m_megaType != Ordinary || !m_megaData) return false;
  m_owner.GetPetFight().MegaEvolve(*m_megaData);
  enter(Mega);
  return true;
}

bool PetMega::PetMegaDegeneration() {
  if (m_megaType != Mega) return false;
  m_owner.GetPetFight().MegaDegradation();
  enter(Ordinary);
  return true;
}

// Call after the skill swap, because `ReSetRange` reads the normal skill now in use.
void PetMega::enter(Form form) {
  m_owner.ReSetRange();
  m_owner.GetAIControl().ReSetNextSkill();
  m_owner.GetAIControl().ReSetNearPetWarriors();
  m_megaType = form;
  m_owner.report(FP_MEGA, {form});
}

// `Mega` is entered only with data present, so `m_megaData` is not null past the first test.
MegaFightData PetMega::GetMegaFightData() const {
  if (m_megaType == Ordinary) return {};
  const MegaFightData* data = IEvent::GetInstance()->GetMegaFightData(m_megaData->mega_condition);
  return data ? *data : MegaFightData{};
}
