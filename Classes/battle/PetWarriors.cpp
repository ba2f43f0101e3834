/*
 * Runs a fighter's frame and keeps its HP, anger and skill pause consistent. HP loss leads through
 * the buff counters to death, and each rise of anger to full is counted in `m_fullNum`.
 */
#include "battle/PetWarriors.h"

#include "battle/BattleInterface.h"
#include "battle/BattleLogic.h"

using namespace battle;

PetWarriors::PetWarriors(const PetData& pet, BattleLogic& logic, int camp)
    : m_logic(logic),
      m_allies(logic.GetOurPet(camp)),
      m_enemies(logic.GetPeerPet(camp)),
      m_soleId(pet.sole_id),
      m_uuid(pet.uu_id),
      m_camp(camp),
      m_level(pet.level),
      m_advance(pet.advance),
      m_elementAttr(pet.element_attributes),
      m_modelId(pet.model_id),
      m_healBlood(pet.heal_blood),
      m_healAnger(pet.heal_anger),
      m_dir(camp == kOurCamp ? kFacingRight : kFacingLeft),
      m_attrs(pet),
      m_petFight(*this, pet),
      m_petMega(*this, BattleInterface::GetInstance()->GetMegaData(pet.uu_id)),
      m_aiControl(*this) {
  ReSetRange();
  ResetPublicCD();
  // Anger that comes in full has filled up once, or the server's refight would refuse the first super skill it pays for.
  if (hasFullAnger()) m_fullNum = 1;
}

void PetWarriors::Update(int frame) {
  // The call itself counts down, so it must run once a frame. A stop of 3 holds the AI for two
  // frames, and it acts on the third.
  if (IsStopFrame() == 0) m_aiControl.Update(frame);
  m_petFight.UpdateBuf();
  m_petFight.UpdateSpeciality(frame);
}

bool PetWarriors::AddHp(int amount) {
  if (m_death) return false;
  m_attrs.AddAttr(kHp, amount);
  return true;
}

bool PetWarriors::SubHp(int amount) {
  // A boss reports success, but neither loses HP nor triggers the counters below.
  if (m_camp == kPeerCamp && m_logic.GetBossMode() == BattleLogic::kBoss) return true;
  if (m_death) return false;
  m_attrs.SubAttr(kHp, amount);
  // The counters run before the death test, so the killing hit counts too.
  m_petFight.CurseCount(amount);
  m_petFight.BeatBackCount(amount);
  if (GetHp() <= 0) Death();
  return true;
}

void PetWarriors::SetHp(int hp) {
  m_attrs.SubAttr(kHp, GetHp());
  m_attrs.AddAttr(kHp, hp);
}

void PetWarriors::Death() {
  // Set first, so that HP changes during the rest are refused.
  m_death = true;
  m_logic.noteFall();
  m_petFight.Death();
}

float PetWarriors::AddAnger(float amount) {
  const bool wasFull = hasFullAnger();
  m_attrs.AddAttr(kAnger, toInt(amount));
  // Only the step to full counts: 950 plus 100 is a fill, further anger is not.
  if (!wasFull && hasFullAnger()) ++m_fullNum;
  return GetAnger();
}

float PetWarriors::SubAnger(float amount) {
  m_attrs.SubAttr(kAnger, toInt(amount));
  return GetAnger();
}

void PetWarriors::SetAnger(float anger) {
  // The anger that is replaced takes back the fill it counted, or a full anger carried over a full one would fill twice.
  if (hasFullAnger() && m_fullNum > 0) --m_fullNum;
  // Emptying first lets `AddAnger` see a new fill.
  SubAnger(GetAnger());
  AddAnger(anger);
}

void PetWarriors::changeAttr(int id, int amount) {
  const bool wasFull = hasFullAnger();
  m_attrs.AddAttr(id, amount);
  if (id == kAnger && !wasFull && hasFullAnger()) ++m_fullNum;
}

bool PetWarriors::SSkillSwitch() {
  if (!hasFullAnger()) return false;
  m_sSwitch = true;
  return true;
}

void PetWarriors::StartPublicCD() { m_publicCdStart = m_logic.GetFrame(); }

// Backdates the start by the base pause instead of starting one now.
void PetWarriors::ResetPublicCD() { m_publicCdStart = toFrames(-IEvent::GetInstance()->GetPublicCD()); }

bool PetWarriors::IsPublicCD() const {
  constexpr int kPlainSpeed = 10000;
  constexpr int kShortestWait = 100;
  // A base of 1000 at speed 20000 gives 500. The speed must not be 0.
  const int wait = IEvent::GetInstance()->GetPublicCD() * kPlainSpeed / m_attrs.GetAttr(kSpeed);
  // The last frame of the pause still counts as paused.
  return m_publicCdStart + toFrames(std::max(wait, kShortestWait)) >= m_logic.GetFrame();
}
