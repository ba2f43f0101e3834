#pragma once

#include <optional>

#include "battle/AIMachine.h"

/// The mind of one fighter, on either side: it watches the front enemy, picks the next skill and runs the state machine.
/// Each `PetWarriors` owns one.
class AIControl {
public:
  /// No super skill starts in the first second of a wave.
  static constexpr int kFirstSuperSkillFrame = 15;

  explicit AIControl(PetWarriors& self) : m_self(self), m_machine(*this, self) {}

  void Update(int frame);

  /// The front fighter of the other camp, or null.
  const PetWarriors* GetNearPetWarriors() const;
  /// The front enemy as of the last update. It may have fallen since.
  const PetWarriors* GetPeerWarriors() const { return m_target; }
  void ReSetNearPetWarriors() { m_target = nullptr; }

  void SetNextSkill(Skill* skill) {
    m_nextSkill = skill;
    m_choiceFrame.reset();
  }
  void ReSetNextSkill() { SetNextSkill(nullptr); }
  /// Whether a skill has been chosen and the fighter may use it. It may make the choice of this frame.
  bool CanUseSkill();
  /// Starts the cooldown of the next skill and announces it.
  Skill* UseSkill();
  /// The super skill or null. It is announced unless the player has fired it, whose screen knows already.
  Skill* UseSSkill();
  /// Whether this fighter fires its super skill without being asked.
  bool firesByItself() const;
  /// The super skill's trigger for the automatic release: for our camp the one that the readiness check saw this frame.
  /// Needs a super skill. It may take a draw.
  bool superSkillFilterHolds();
  /// Whether the rearmost fighter of the camp has come in from the left.
  bool isCampOnField() const;

  /// Interrupts the fighter, unless its super skill is armed and its present state is about to take it.
  void Break();
  void SetPlayCall(bool play) { m_machine.SetPlayCall(play); }
  void ResetState() { m_machine.ResetState(); }
  void ChangeSSkillState() { m_machine.ChangeSSkillState(); }
  AIStateType GetCurState() const { return m_machine.GetCurState(); }

private:
  void UpdatePerceptions(int frame);
  void UpdateSkill(int frame);
  bool isSuperSkillReady(int frame);

  PetWarriors& m_self;
  AIMachine m_machine;
  const PetWarriors* m_target = nullptr;
  Skill* m_nextSkill = nullptr;
  std::optional<int> m_choiceFrame;        ///< The frame whose choice of skill is still to be made.
  std::optional<bool> m_superSkillFilter;  ///< Of this frame's readiness check, if it came that far.
};
