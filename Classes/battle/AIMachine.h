#pragma once

#include "battle/AIState.h"

/// The state machine of one fighter. Its `AIControl` owns it. No state is current before the first update.
class AIMachine {
public:
  AIMachine(AIControl& control, PetWarriors& self);
  AIMachine(const AIMachine&) = delete;
  AIMachine& operator=(const AIMachine&) = delete;

  /// Changes the state if it is time, then updates the current one: a state is entered and updated in the same frame.
  void UpdateMachine(int frame);

  AIStateType GetCurState() const { return m_current ? m_current->GetType() : AI_STATE_STAND; }
  void Break();
  void SetPlayCall(bool play);
  /// Starts running afresh, for a new wave.
  void ResetState() { TransitionState(AI_STATE_RUN); }
  void ChangeSSkillState() { TransitionState(AI_STATE_SSKILL); }

private:
  AIState& GetAIState(AIStateType type);
  void TransitionState(AIStateType type);

  StandState m_stand;
  RunState m_run;
  SkillState m_skill;
  SSkillState m_superSkill;
  CallState m_call;
  AIState* m_current = nullptr;
};
