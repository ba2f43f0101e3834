#pragma once

#include <optional>

#include "battle/Skill.h"

class AIControl;

enum AIStateType : int {
  AI_STATE_SKILL = 0,
  AI_STATE_RUN = 1,
  AI_STATE_STAND = 2,
  AI_STATE_STAY = 3,  ///< Not a state: the answer "no change" of `CheckTransitions`.
  AI_STATE_SSKILL = 4,
  AI_STATE_CALL = 5,
};

/// One of the five things that a fighter can be doing. The fighter's `AIMachine` owns one of each.
class AIState {
public:
  AIState(AIStateType type, AIControl& control, PetWarriors& self) : m_control(control), m_self(self), m_type(type) {}
  virtual ~AIState() = default;

  virtual void Enter() = 0;
  virtual void Exit() {}
  virtual void Update() = 0;
  /// The state to be in for this frame. Choosing the super skill pays for it.
  virtual AIStateType CheckTransitions(int frame) = 0;

  AIStateType GetType() const { return m_type; }
  /// Notes an interruption for the next `CheckTransitions`.
  void BreakState() { m_breakFlag = true; }
  /// Only the call state reads it.
  void SetPlayCall(bool play) { m_playCall = play; }

protected:
  /// The three ways into the super skill: the record of a battle that is fought again, the player, and the AI itself.
  bool takeRecordedSuperSkill(int frame);
  bool takeArmedSuperSkill();
  bool takeAutomaticSuperSkill(int frame);

  /// What a standing or running fighter has to do before it looks at its enemy, if anything.
  std::optional<AIStateType> urgentTransition(int frame);
  bool isTargetOutOfRange() const;
  /// Steps off the allies that stand on the same spot. False when it did not move.
  bool moveAside();

  AIControl& m_control;
  PetWarriors& m_self;
  int m_counter = 0;
  bool m_breakFlag = false;
  bool m_playCall = true;

private:
  AIStateType m_type;
};

/// Waits in range of the enemy for the next skill.
class StandState final : public AIState {
public:
  StandState(AIControl& control, PetWarriors& self) : AIState(AI_STATE_STAND, control, self) {}

  void Enter() override;
  void Update() override;
  AIStateType CheckTransitions(int frame) override;
};

/// Runs until the front enemy is in range.
class RunState final : public AIState {
public:
  RunState(AIControl& control, PetWarriors& self) : AIState(AI_STATE_RUN, control, self) {}

  void Enter() override;
  void Update() override;
  AIStateType CheckTransitions(int frame) override;
};

/// What the two skill states share: they drive one `Skill` until it is over or interrupted.
class CastingState : public AIState {
public:
  using AIState::AIState;

  void Exit() override;
  void Update() override;
  AIStateType CheckTransitions(int frame) override;

protected:
  /// `skill` is null for a super skill that the fighter does not have; the state is then over at once.
  void begin(Skill* skill);

  Skill* m_skill = nullptr;
  Skill::Progress m_result = Skill::Chanting;
};

/// Uses a normal or extra skill. A super skill cuts it short.
class SkillState final : public CastingState {
public:
  SkillState(AIControl& control, PetWarriors& self) : CastingState(AI_STATE_SKILL, control, self) {}

  void Enter() override;
  AIStateType CheckTransitions(int frame) override;
};

/// Uses the super skill.
class SSkillState final : public CastingState {
public:
  SSkillState(AIControl& control, PetWarriors& self) : CastingState(AI_STATE_SSKILL, control, self) {}

  void Enter() override;
};

/// Reels after an interruption. An armed super skill waits for the end of it.
class CallState final : public AIState {
public:
  CallState(AIControl& control, PetWarriors& self) : AIState(AI_STATE_CALL, control, self) {}

  void Enter() override;
  void Exit() override;
  void Update() override { ++m_counter; }
  AIStateType CheckTransitions(int frame) override;

private:
  void startPose();
};
