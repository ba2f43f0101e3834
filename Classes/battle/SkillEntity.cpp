/*
 * Flies one projectile frame by frame and settles its hits from the snapshot taken at launch. A
 * striking entity hits what it touches before each step; an exploding one hits only after it has
 * arrived. The caster is looked up afresh when a frame needs it and may be null by then, which
 * `AtkAction` hands on to its helpers and `EndAction` checks.
 */
#include "battle/SkillEntity.h"

#include "battle/BattleLogic.h"
#include "battle/Hit.h"
#include "battle/PetWarriors.h"

using namespace battle;

namespace {

/// An entity appears this far in front of its caster.
constexpr float kHeadStart = 40;

}  // namespace

SkillEntity::SkillEntity(const SkillData& skill, Point start, Point end, int dyId, int srcId, const CalcSrc& src, int bounceCount)
    : m_skill(skill),
      m_startPoint(start),
      m_endPoint(end),
      m_curPos{start.x, end.y},
      m_speed(toFloat(skill.skill_speed) / toFloat(kFramesPerSecond)),
      m_toRight(start.x < end.x),
      m_dyId(dyId),
      m_srcId(srcId),
      m_bounceCount(bounceCount),
      m_src(src) {
  const float distance = gap(end.x, start.x);
  // The first step goes to the right, whichever way the entity flies. It does on the server too.
  if (distance >= m_speed) m_curPos.x = m_curPos.x + m_speed;
  // With a flight from 300 to 100 at speed 10, the entity steps to 310 and then moves 40 the right
  // way, to 270.
  if (distance >= kHeadStart && skill.skill_type != SkillType::Boomerang) advance(kHeadStart);
}

SkillEntity::Progress SkillEntity::RunSkill(const Fighters& casterCamp, const Fighters& otherCamp) {
  Caster caster{*this, casterCamp};
  return m_skill.skill_sora == ReleaseForm::Exploding ? runExploding(caster, otherCamp) : runStriking(caster, otherCamp);
}

PetWarriors* SkillEntity::FindSrc(const Fighters& casterCamp) const {
  for (PetWarriors* fighter : casterCamp) {
    if (fighter->GetId() == m_srcId && !fighter->IsDeath()) return fighter;
  }
  return nullptr;
}

PetWarriors* SkillEntity::Caster::get() {
  if (!m_found) m_fighter = m_entity.FindSrc(m_camp);
  // Set even for a null result, so a fallen caster is not searched for again in the frame.
  m_found = true;
  return m_fighter;
}

SkillEntity::Progress SkillEntity::runExploding(Caster& caster, const Fighters& enemies) {
  if (!hasArrived()) {
    advance(m_speed);
    // An overshoot is pulled back to the end point, and the blast waits for the next frame.
    if (hasArrived()) m_curPos.x = m_endPoint.x;
    return Flying;
  }
  int hits = 0;
  for (PetWarriors* enemy : enemies) {
    if (hits >= m_skill.max_target || !touches(*enemy)) continue;
    ++hits;
    AtkAction(caster.get(), *enemy);
  }
  reportEnd();
  return Ended;
}

SkillEntity::Progress SkillEntity::runStriking(Caster& caster, const Fighters& enemies) {
  for (PetWarriors* enemy : enemies) {
    if (m_hits.size() >= m_skill.max_target) break;
    if (!touches(*enemy) || m_hits.contains(enemy->GetId())) continue;
    // Noted before the attack and kept for the whole flight, so an enemy that the attack did not
    // get through to is not tried again, and `max_target` bounds the flight, not the frame.
    m_hits.add(enemy->GetId());
    AtkAction(caster.get(), *enemy);
  }
  if (!hasArrived()) {
    advance(m_speed);
    return Flying;
  }
  reportEnd();
  EndAction(caster.get());
  return Ended;
}

/// Unlike a direct hit, this one buffs before the trait, gives anger last, and gives it to a drained target too.
void SkillEntity::AtkAction(PetWarriors* caster, PetWarriors& target) {
  if (!getsThrough(target, m_skill)) return;
  const int damage = dealDamage(m_src, target, m_skill);
  offerBuff(caster, target, m_skill, m_src);
  applyTrait(caster, target, m_skill, damage, m_curPos.x);
  reportHit(target, m_skill);
  giveKillAnger(caster, target);
  giveHitAnger(target);
}

/// A boomerang flies back once, if its caster is still there.
void SkillEntity::EndAction(PetWarriors* caster) const {
  if (m_skill.skill_type != SkillType::Boomerang || !caster || m_bounceCount > 0) return;
  // The ends are exchanged and the hit list is new, so enemies can be hit again on the way back. A
  // count of 1 rules out a further return.
  caster->GetBattleLogic().AddSkillEntity({m_skill, m_endPoint, m_startPoint, m_dyId, m_srcId, m_src, m_bounceCount + 1});
}

bool SkillEntity::touches(const PetWarriors& fighter) const {
  return !fighter.IsDeath() && inBlast(fighter.GetPos(), m_curPos, m_skill);
}

void SkillEntity::reportEnd() const { IEvent::GetInstance()->SetFightData({FP_ENTITY_END, m_src.soleId, m_src.camp, {m_dyId}}); }
