/*
 * Decides in each frame what a fighter does and carries it out: standing, running, casting or
 * reeling. CheckTransitions names the next state and pays the anger for a super skill, Enter
 * prepares it, and Update does the frame's work. An interruption is only a flag until the next
 * check, where each state weighs it against a super skill in its own order. Tests that may take a
 * random draw come last, so that no draw is spent on a choice already ruled out.
 */
#include "battle/AIState.h"

#include "battle/BattleLogic.h"
#include "battle/PetWarriors.h"

using namespace battle;

namespace {

constexpr int kPoseFrames = 10;
constexpr float kElbowRoom = 20;

/// How far the fighter with this index steps aside in y. The first two hold their ground.
float sideStep(int id) {
  constexpr float kStep = 3;
  switch (id) {
    case 2:
    case 3: return -kStep;
    case 4: return kStep;
    default: return 0;
  }
}

}  // namespace

/// Also in the first second of a wave: the button still shows what the last frame of the wave before said, and a press then
/// fires at once.
bool AIState::takeRecordedSuperSkill(int frame) {
  const BattleLogic& logic = m_self.GetBattleLogic();
  // The record is asked last, and only for a living fighter of our camp with a full charge left in
  // a replay.
  const bool recorded = m_self.GetCamp() == kOurCamp && logic.GetModeFlag() == BattleLogic::kReplayMode && !m_self.IsDeath() &&
                        m_self.GetFullNum() > 0 && IEvent::GetInstance()->HaveRelease(logic.GetSceneId(), frame, m_self.GetId());
  if (!recorded) return false;
  m_self.GetPetFight().ClearAnger(false);
  m_self.SubFullNum();
  return true;
}

// The switch stays on here; SSkillState::Enter closes it once the skill has begun.
bool AIState::takeArmedSuperSkill() {
  if (!m_self.GetSSwicth()) return false;
  m_self.GetPetFight().ClearAnger(false);
  return true;
}

bool AIState::takeAutomaticSuperSkill(int frame) {
  if (m_self.IsDeath() || !m_self.hasFullAnger() || !m_control.firesByItself()) return false;
  PetFight& fight = m_self.GetPetFight();
  Skill* superSkill = fight.GetSSkill();
  if (!superSkill || !fight.CanUseSkill() || frame < AIControl::kFirstSuperSkillFrame) return false;

  const float x = m_self.GetPos().x;
  // With auto fight off only the enemy gets this far, and for it an x above 0 is enough. With auto
  // fight on, the rearmost fighter of the camp must be in.
  const bool hasEntered = m_control.isCampOnField() || (x > 0.0f && !m_self.GetBattleLogic().IsAutoFight());
  if (!hasEntered || x > kFieldWidth || !m_control.superSkillFilterHolds()) return false;
  fight.ClearAnger(true);
  return true;
}

std::optional<AIStateType> AIState::urgentTransition(int frame) {
  // The order is the priority: a recorded or armed super skill beats an interruption, which beats
  // being unable to move. The tests stop at the first hit, so anger is paid once.
  if (takeRecordedSuperSkill(frame) || takeArmedSuperSkill()) return AI_STATE_SSKILL;
  if (m_breakFlag) return AI_STATE_CALL;
  if (!m_self.GetPetFight().CanMove()) return AI_STATE_STAND;
  if (takeAutomaticSuperSkill(frame)) return AI_STATE_SSKILL;
  return std::nullopt;
}

bool AIState::isTargetOutOfRange() const {
  const PetWarriors* target = m_control.GetPeerWarriors();
  // A missing enemy counts as not out of range, so the callers must deal with null themselves. A
  // distance equal to the range is in range.
  return target && !within(target->GetPos().x, m_self.GetPos().x, m_self.GetRange());
}

bool AIState::moveAside() {
  const float step = sideStep(m_self.GetId());
  if (step == 0.0f || !m_self.GetPetFight().CanMove()) return false;
  bool moved = false;
  for (const PetWarriors* ally : m_self.allies()) {
    // The position is read afresh for each ally, so steps add up. Fighter 4 at y 100, with allies
    // at 100 and 110 on the same x, goes to 103 and then to 106.
    const Point at = m_self.GetPos();
    if (ally != &m_self && gap(ally->GetPos().x, at.x) < kElbowRoom && gap(ally->GetPos().y, at.y) < kElbowRoom) {
      m_self.SetPetPos(at.x, at.y + step);
      moved = true;
    }
  }
  return moved;
}

void StandState::Enter() {
  m_breakFlag = false;
  m_self.report(FP_STATE_ENTER, {AI_STATE_STAND});
}

void StandState::Update() {
  if (moveAside()) m_self.reportPosition(FP_STAND);
}

AIStateType StandState::CheckTransitions(int frame) {
  if (const auto urgent = urgentTransition(frame)) return *urgent;
  if (isTargetOutOfRange()) return AI_STATE_RUN;
  // The shared cooldown is tested first because CanUseSkill may make this frame's choice and take
  // a draw.
  return !m_self.IsPublicCD() && m_control.CanUseSkill() ? AI_STATE_SKILL : AI_STATE_STAND;
}

void RunState::Enter() {
  m_breakFlag = false;
  m_self.report(FP_STATE_ENTER, {AI_STATE_RUN});
}

void RunState::Update() {
  const PetWarriors* target = m_control.GetPeerWarriors();
  const PetFight& fight = m_self.GetPetFight();
  if (m_breakFlag || !target || !fight.CanMove()) return;

  const Point from = m_self.GetPos();
  // SubRun is a percentage: a run of 10 with 30 taken off gives 7 a frame.
  const float speed = m_self.GetRun() - (toFloat(fight.SubRun()) / 100.0f) * m_self.GetRun();
  // The lead is signed. With a range of 60, a lead of 100 runs right and a lead of -100 runs left.
  const float lead = target->GetPos().x - from.x;
  const float range = toFloat(m_self.GetRange());
  if (range != lead) {
    const bool toRight = range < lead;
    m_self.SetPetPos(toRight ? from.x + speed : from.x - speed, from.y);
    m_self.SetDir(toRight ? kFacingRight : kFacingLeft);
  }
  moveAside();
  m_self.report(FP_MOVE, {m_self.GetPos().x, m_self.GetPos().y, m_self.GetDir()});
  m_self.GetBattleLogic().Move();
}

AIStateType RunState::CheckTransitions(int frame) {
  if (const auto urgent = urgentTransition(frame)) return *urgent;
  // An opening skill goes off before range is looked at, and without asking for the shared
  // cooldown.
  if (Skill* opening = m_self.GetPetFight().GetSpecial(frame, Trigger::Opening)) {
    m_control.SetNextSkill(opening);
    return AI_STATE_SKILL;
  }
  return !m_control.GetPeerWarriors() || isTargetOutOfRange() ? AI_STATE_RUN : AI_STATE_STAND;
}

void CastingState::begin(Skill* skill) {
  m_breakFlag = false;
  m_counter = 0;
  // The result of the previous cast must go, or a check before the next update could take this one
  // for finished.
  m_result = Skill::Chanting;
  m_skill = skill;
  if (m_skill) m_skill->Start();
}

void CastingState::Exit() {
  if (m_skill) m_skill->End();
  m_skill = nullptr;
}

void CastingState::Update() { m_result = m_skill ? m_skill->RunSkill(m_counter++) : Skill::Finished; }

AIStateType CastingState::CheckTransitions(int /*frame*/) {
  // It is the enemy's immunity that cancels an interruption, here as on the server.
  const PetWarriors* target = m_control.GetPeerWarriors();
  // Without an enemy, or with an immune one, the interruption is dropped below and the cast goes
  // on.
  if (m_breakFlag && target && !target->GetPetFight().IsImmnue()) {
    if (m_skill) m_skill->Break();
    return AI_STATE_CALL;
  }
  m_breakFlag = false;
  return m_result == Skill::Finished ? AI_STATE_STAND : AI_STATE_STAY;
}

void SkillState::Enter() {
  m_self.StartPublicCD();
  // UseSkill needs the chosen skill, so the choice is cleared only afterwards.
  begin(m_control.UseSkill());
  m_control.ReSetNextSkill();
}

AIStateType SkillState::CheckTransitions(int frame) {
  if (takeRecordedSuperSkill(frame) || takeArmedSuperSkill()) return AI_STATE_SSKILL;
  return CastingState::CheckTransitions(frame);
}

void SSkillState::Enter() {
  // This comes first: begin sets the counter to 0, which the chant skip then overwrites, and
  // UseSSkill reads the switch that is closed at the end. A chant of 20 frames starts at 19.
  begin(m_control.UseSSkill());
  const BattleLogic& logic = m_self.GetBattleLogic();
  const bool isOurs = m_self.GetCamp() == kOurCamp;
  // The screen shows this chant as a cut-in while the battle waits, so only its last frame is fought.
  if (m_skill && (isOurs || logic.GetModeFlag() == BattleLogic::kVersusMode)) m_counter = m_skill->GetChant() - 1;
  if (isOurs) IEvent::GetInstance()->SetSSkill(logic.GetSceneId(), logic.GetFrame(), m_self.GetId());
  m_self.closeSSwitch();
}

void CallState::Enter() {
  if (m_playCall) return startPose();
  m_breakFlag = false;
  // With the pose switched off the counter starts at its end, so the next check leads to standing.
  // The flag is then set again, so the skip serves once.
  m_counter = kPoseFrames;
  m_playCall = true;
}

void CallState::startPose() {
  m_breakFlag = false;
  m_counter = 0;
  m_self.report(FP_STATE_ENTER, {AI_STATE_CALL, m_self.GetState() == PetWarriors::StoppedByPalsy});
}

void CallState::Exit() { m_self.SetState(PetWarriors::Normal); }

AIStateType CallState::CheckTransitions(int frame) {
  if (takeRecordedSuperSkill(frame)) return AI_STATE_SSKILL;
  // Another blow restarts the pose from 0 without leaving the state, so Exit does not yet set the
  // fighter back to Normal.
  if (m_breakFlag) startPose();
  return m_counter < kPoseFrames ? AI_STATE_CALL : AI_STATE_STAND;
}
