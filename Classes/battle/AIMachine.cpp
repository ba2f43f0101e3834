/*
 * Drives one fighter through its states. In each update the current state names its successor, the
 * machine leaves the one and enters the other if they differ, and then updates whichever is
 * current.
 */
#include "battle/AIMachine.h"

AIMachine::AIMachine(AIControl& control, PetWarriors& self)
    : m_stand(control, self), m_run(control, self), m_skill(control, self), m_superSkill(control, self), m_call(control, self) {}

void AIMachine::UpdateMachine(int frame) {
  if (!m_current) m_current = &m_stand;
  const AIStateType next = m_current->CheckTransitions(frame);
  if (next != m_current->GetType() && next != AI_STATE_STAY) TransitionState(next);
  m_current->Update();
}

void AIMachine::Break() {
  if (m_current) m_current->BreakState();
}

void AIMachine::SetPlayCall(bool play) {
  if (m_current) m_current->SetPlayCall(play);
}

AIState& AIMachine::GetAIState(AIStateType type) {
  switch (type) {
    case AI_STATE_RUN: return m_run;
    case AI_STATE_SKILL: return m_skill;
    case AI_STATE_SSKILL: return m_superSkill;
    case AI_STATE_CALL: return m_call;
    default: return m_stand;
  }
}

void AIMachine::TransitionState(AIStateType type) {
  // Before the first update there is no state to leave, so a reset or a forced super skill does
  // nothing.
  if (!m_current) return;
  m_current->Exit();
  m_current = &GetAIState(type);
  m_current->Enter();
}
