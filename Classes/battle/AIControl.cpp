#include "battle/AIControl.h"

#include "battle/BattleLogic.h"
#include "battle/PetWarriors.h"

using namespace battle;

void AIControl::Update(int frame) {
  UpdatePerceptions(frame);
  m_machine.UpdateMachine(frame);
}

void AIControl::UpdatePerceptions(int frame) {
  m_superSkillFilter.reset();
  m_target = GetNearPetWarriors();
  UpdateSkill(frame);
  m_self.report(FP_SSKILL_READY, {isSuperSkillReady(frame)});
}

const PetWarriors* AIControl::GetNearPetWarriors() const {
  const Fighters& enemies = m_self.enemies();
  return enemies.empty() ? nullptr : enemies.front();
}

/// Once the third extra skill has been chosen, it stays chosen until it is used. Any other choice lasts one frame, so unless
/// choosing takes a draw it waits for the frame that asks for it, which is most often none.
void AIControl::UpdateSkill(int frame) {
  PetFight& fight = m_self.GetPetFight();
  if (m_nextSkill && m_nextSkill->GetSkillID() == fight.GetSpecialSkillID()) return;
  m_choiceFrame.reset();
  if (!fight.choosesWithoutDraws()) {
    m_nextSkill = fight.GetCanUseSkill(frame);
    return;
  }
  m_nextSkill = fight.readySpecial(frame);
  if (!m_nextSkill) m_choiceFrame = frame;
}

/// The filter may take a draw, so the order of the tests matters.
bool AIControl::isSuperSkillReady(int frame) {
  PetFight& fight = m_self.GetPetFight();
  if (!m_self.hasFullAnger() || !fight.GetSSkill()) return false;
  m_superSkillFilter = fight.GetSSkill()->SkillFilter();
  return *m_superSkillFilter && fight.CanUseSkill() && frame >= kFirstSuperSkillFrame && isCampOnField() &&
         m_self.GetPos().x <= kFieldWidth && m_self.GetState() == PetWarriors::Normal && GetCurState() != AI_STATE_CALL;
}

/// The server fights our side with auto fight off, so its filter draws only in the readiness check. Ours must not draw
/// again when auto fight fires the skill in the same frame, or the generator would part from the server's. The enemy's
/// filter draws again; one that takes no draw gives the answer of the readiness check, since nothing has moved since.
bool AIControl::superSkillFilterHolds() {
  Skill& superSkill = *m_self.GetPetFight().GetSSkill();
  if (m_superSkillFilter && (m_self.GetCamp() == kOurCamp || !superSkill.filterDraws())) return *m_superSkillFilter;
  return superSkill.SkillFilter();
}

bool AIControl::CanUseSkill() {
  if (m_choiceFrame) m_nextSkill = m_self.GetPetFight().GetCanUseSkill(*m_choiceFrame);
  m_choiceFrame.reset();
  return m_nextSkill && m_self.GetPetFight().CanUseSkill();
}

Skill* AIControl::UseSkill() {
  m_nextSkill->StartCD(m_self.GetBattleLogic().GetFrame());
  m_self.report(FP_SKILL_USE, {m_nextSkill->GetSkillID(), kOrdinarySkillUse});
  return m_nextSkill;
}

Skill* AIControl::UseSSkill() {
  Skill* superSkill = m_self.GetPetFight().GetSSkill();
  if (superSkill && !m_self.GetSSwicth() && firesByItself())
    m_self.report(FP_SKILL_USE, {superSkill->GetSkillID(), kSuperSkillUse});
  return superSkill;
}

bool AIControl::firesByItself() const { return m_self.GetCamp() == kPeerCamp || m_self.GetBattleLogic().IsAutoFight(); }

bool AIControl::isCampOnField() const { return m_self.allies().back()->GetPos().x >= 0.0f; }

/// The press shields the fighter only until its next look at the switch, which comes before it looks at any interruption.
/// The reeling pose and a running super skill do not look at the switch, so there the blow lands as if nobody had pressed:
/// the server, which knows only when each super skill started, cannot tell either.
void AIControl::Break() {
  const AIStateType state = GetCurState();
  if (!m_self.GetSSwicth() || state == AI_STATE_CALL || state == AI_STATE_SSKILL) m_machine.Break();
}
