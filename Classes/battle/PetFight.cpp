/*
 * Runs the fighting side of one pet: which skill it may use, how damage, healing and anger reach
 * its owner, and when its specialities give it a buff. Skills live in an ordinary set and a mega
 * set, and `m_skills` points to the one in use. Changes to HP, anger and position go through the
 * owner `PetWarriors` first and are then reported as events, which therefore carry the new values.
 * Choosing a skill may take random draws, so the order of those tests must stay as it is.
 */
#include "battle/PetFight.h"

#include <climits>
#include <cstdint>
#include <ranges>

#include "battle/BattleInterface.h"
#include "battle/BattleLogic.h"
#include "battle/PetWarriors.h"

using namespace battle;

namespace {

/// The extra skill in this place goes before all others.
constexpr std::size_t kSpecialSkill = 2;

const SkillData* rowOf(const PetSkillInfo& skill) {
  return BattleInterface::GetInstance()->GetSkillData(skill.skill_id, skill.skill_level);
}

MegaSkillInfo skillsOf(const MegaData& mega, int advance) {
  MegaSkillInfo skills;
  IEvent::GetInstance()->GetMegaData(mega.mega_pet_id, advance, skills);
  return skills;
}

/// Whether the HP is under that percentage of the maximum, as `PetWarriors::hpRatio` works it out.
bool isLowHp(int percent, int hp, int maxHp) { return toFloat(percent) > toFloat(hp) / toFloat(maxHp) * 100.0f; }

}  // namespace

bool PetFight::canFight(const PetData& pet) {
  const MegaData* mega = BattleInterface::GetInstance()->GetMegaData(pet.uu_id);
  return rowOf(pet.normal_skill) && (!PetMega::canEvolve(mega) || rowOf(skillsOf(*mega, pet.advance).normal_skill));
}

// Dereferences the row of the normal skill unchecked, so `canFight` must have returned true for
// this pet.
PetFight::PetFight(PetWarriors& owner, const PetData& pet)
    : m_owner(owner), m_ordinarySkills(buildSkills(*rowOf(pet.normal_skill), pet.skill_data, pet.s_skill)) {
  for (const Speciality& speciality : pet.speciality) {
    const SkillData* skill = rowOf({speciality.skill_id, speciality.skill_level});
    const int condition = speciality.type == Speciality::kAtTime ? toFrames(speciality.condition) : speciality.condition;
    // What is dropped here is not counted either; the two counts let `mayFireSpeciality` skip the
    // list.
    if (!skill || !skill->buffRow) continue;
    m_specialities.push_back({speciality.type, condition, skill});
    if (speciality.type == Speciality::kAtTime) ++m_timedSpecialities;
    if (speciality.type == Speciality::kAtLowHp) ++m_lowHpSpecialities;
  }
}

PetFight::SkillSet PetFight::buildSkills(const SkillData& normal, const std::vector<PetSkillInfo>& extras,
                                         const PetSkillInfo& super) const {
  SkillSet skills{Skill(m_owner, normal, Skill::Normal), {}, {}};
  for (const PetSkillInfo& extra : extras) {
    // An extra without a row is left out and the later ones move up. If the second of four is
    // missing, the fourth lands in place 2 and becomes the special skill.
    if (const SkillData* row = rowOf(extra)) skills.extras.emplace_back(m_owner, *row, Skill::Extra);
  }
  if (const SkillData* row = rowOf(super)) skills.super.emplace(m_owner, *row, Skill::Super);

  skills.specialId = skills.extras.size() > kSpecialSkill ? skills.extras[kSpecialSkill].GetSkillID() : 0;
  const auto choosesPurely = [specialId = skills.specialId](const Skill& skill) {
    return skill.GetSkillData().redo != Trigger::CoinToss && skill.GetSkillID() != specialId;
  };
  // The flag stays true if no normal or extra skill has a coin-toss trigger and none outside the
  // special place shares the special skill's id. The special skill itself is excused from the id
  // test, which it would always fail.
  skills.choosesWithoutDraws = choosesPurely(skills.normal);
  for (std::size_t place = 0; place < skills.extras.size(); ++place) {
    const Skill& extra = skills.extras[place];
    if (place == kSpecialSkill ? extra.GetSkillData().redo == Trigger::CoinToss : !choosesPurely(extra)) {
      skills.choosesWithoutDraws = false;
    }
  }
  return skills;
}

void PetFight::MegaEvolve(const MegaData& mega) {
  const MegaSkillInfo skills = skillsOf(mega, m_owner.GetAdvance());
  const SkillData* normal = rowOf(skills.normal_skill);
  // Without a row for the mega form's normal skill the pet keeps the set that it has.
  if (!normal) return;
  m_skills = &m_megaSkills.emplace(buildSkills(*normal, skills.skill_data, skills.s_skill));
}

// The special skill wins over the first other extra that is ready, and that one over the normal
// skill: with the normal skill and extras 0 and 2 ready, extra 2 is chosen. The normal skill is
// tested first even when it loses, because its test may take a draw too.
Skill* PetFight::GetCanUseSkill(int frame) {
  std::vector<Skill>& extras = m_skills->extras;
  Skill* choice = m_skills->normal.isReady(frame) ? &m_skills->normal : nullptr;
  for (Skill& extra : extras) {
    if (!extra.isReady(frame)) continue;
    choice = &extra;
    break;
  }
  // Tested even when the loop has just done so: the test may take a draw.
  if (extras.size() > kSpecialSkill && extras[kSpecialSkill].isReady(frame)) choice = &extras[kSpecialSkill];
  return choice;
}

Skill* PetFight::readySpecial(int frame) {
  std::vector<Skill>& extras = m_skills->extras;
  return extras.size() > kSpecialSkill && extras[kSpecialSkill].isReady(frame) ? &extras[kSpecialSkill] : nullptr;
}

// Finds the first extra with the trigger `redo` whose cooldown is over, whatever its place in the
// list. The fighter must stand between the edges, which themselves count as inside.
Skill* PetFight::GetSpecial(int frame, int redo) {
  const float x = m_owner.GetPos().x;
  if (m_releaseNum != 0 || x < toFloat(kLeftEdge) || x > toFloat(kRightEdge)) return nullptr;
  for (Skill& extra : m_skills->extras) {
    if (extra.GetSkillData().redo == redo && extra.CheckCD(frame)) return &extra;
  }
  return nullptr;
}

void PetFight::ResetCD() {
  m_skills->normal.ResetCD();
  if (m_skills->super) m_skills->super->ResetCD();
  for (Skill& extra : m_skills->extras) extra.ResetCD();
}

void PetFight::ForGetSkill(int milliseconds) {
  // Delays at most the first two extras; the special skill, in place 2, is not held back.
  for (Skill& extra : std::views::take(m_skills->extras, kSpecialSkill)) extra.LastReaseLag(toFrames(milliseconds));
  if (!m_skills->extras.empty()) m_owner.GetAIControl().ReSetNextSkill();
}

// The timed reduction comes first, then the shield absorbs from what is left, and a charge shield
// turns the remainder into healing. With 100 damage and a reduction of 30, the shield meets 70. A
// null `skill` skips the charge shield.
void PetFight::SubHp(int damage, bool crit, const SkillData* skill) {
  int rest = damage;
  if (const std::optional<int> reduction = TimeShield()) {
    rest = std::max(rest - *reduction, 0);
    m_owner.report(FP_DAMAGE_NOTE, {kDamageAbsorbed});
  }
  if (IsShield()) {
    rest = SheldAbsorb(rest);
    if (rest == 0 || (rest > 0 && rest != damage)) m_owner.report(FP_DAMAGE_NOTE, {kDamageAbsorbed});
  }
  if (skill && IsChargeShield(skill->skill_property) && skill->stunt_id != Trait::ForceAdvantage) {
    return AddHp(rest, kOrdinaryHeal);
  }
  if (m_owner.SubHp(rest) && rest >= 1) m_owner.report(FP_HP_LOSS, {rest, m_owner.GetHp(), crit});
}

void PetFight::AddHp(int amount, HealSource source) {
  // Measured before the HP is added, since afterwards the gap is gone. At 900 of 1000 HP, a heal
  // of 300 shows as 100 between waves and as 300 while enemies are present.
  const int missing = m_owner.GetMaxHp() - m_owner.GetHp();
  if (!m_owner.AddHp(amount)) return;
  const bool betweenWaves = m_owner.GetBattleLogic().GetPeerPet(kOurCamp).empty();
  const int shown = betweenWaves ? std::min(amount, missing) : amount;
  if (shown > 0) m_owner.report(FP_HP_GAIN, {shown, m_owner.GetHp(), source});
}

void PetFight::AddAnger(float amount, AngerSource source) {
  // `AngerImparied` is a percentage: at 50, an amount of 20 gives 10. `SubAnger` does not scale
  // its amount.
  const float gain = toFloat(AngerImparied()) * amount / 100.0f;
  const float anger = m_owner.AddAnger(gain);
  if (gain > 0.0f) m_owner.report(FP_ANGER_GAIN, {gain, anger, source});
}

void PetFight::SubAnger(float amount) {
  m_owner.SubAnger(amount);
  m_owner.report(FP_ANGER_LOSS, {amount, false});
}

void PetFight::ClearAnger(bool send) {
  // The residual anger stays: 1000 with a residual of 200 spends 800. Anger at or below the
  // residual is not reduced.
  const float spent = m_owner.GetAnger() - toFloat(m_owner.GetResidualAnger());
  if (spent > 0.0f) m_owner.SubAnger(spent);
  if (send) m_owner.report(FP_ANGER_LOSS, {spent, true});
}

void PetFight::Death() { m_owner.report(FP_DEATH); }

void PetFight::Repel(int dx) {
  m_owner.GetBattleLogic().Move();
  // Read after `Move`, so the push starts from wherever that call leaves the fighter.
  const Point from = m_owner.GetPos();
  m_owner.SetPetPos(std::clamp(from.x + toFloat(dx), toFloat(kLeftEdge), toFloat(kRightEdge)), from.y);
  m_owner.reportPosition(FP_KNOCKBACK);
}

void PetFight::Blow(int direction, int distance) {
  const int from = toInt(m_owner.GetPos().x);
  float to = toFloat(std::clamp(direction >= 0 ? from + distance : from - distance, kLeftEdge, kRightEdge));
  if (const PetWarriors* enemy = m_owner.GetAIControl().GetPeerWarriors()) {
    // A throw may not carry the fighter beyond its current enemy. One of our camp at 400, thrown
    // 100 to the right with the enemy at 450, would pass it and so stays at 400; the event is sent
    // all the same.
    const bool passes = m_owner.GetCamp() == kOurCamp ? to > enemy->GetPos().x : to < enemy->GetPos().x;
    if (passes) to = toFloat(from);
  }
  m_owner.SetPetPos(to, m_owner.GetPos().y);
  m_owner.reportPosition(FP_KNOCKBACK);
}

CalcSrc PetFight::snapshot(const SkillData& skill) const {
  // Fields not set below, such as `hurtFactor`, `soleId` and `camp`, stay 0 until a caller fills
  // them in.
  CalcSrc src;
  src.atk = m_owner.GetAtk();
  src.level = m_owner.GetLevel();
  src.element = skill.skill_property;
  src.propEnhance = m_owner.GetPropEnhance();
  src.crit = m_owner.GetCrit();
  src.critDamage = m_owner.GetCritDamage();
  src.elementEnhance = GetPropEnhance(skill.skill_property);
  src.damageAdd = m_owner.GetAttrManger().GetAttr(kDamageBonus);
  return src;
}

int PetFight::GetPropEnhance(int element) const {
  // Relies on the enhance attributes standing in the same order as the elements, starting with
  // fire.
  return element == kNeutral ? 0 : m_owner.GetAttrManger().GetAttr(element - kFire + kFireEnhance);
}

/// The tests take no draw, so leaving them out changes nothing but the time.
bool PetFight::mayFireSpeciality() {
  if (m_timedSpecialities) return true;
  if (!m_lowHpSpecialities) return false;
  const int maxHp = m_owner.GetMaxHp();
  // With no positive maximum the share is no number, or turned about: test each time.
  if (maxHp <= 0) return true;
  // The search runs again only when the maximum HP has changed or `fire` has set the stored
  // maximum to 0.
  if (maxHp != m_lowHp.maxHp) m_lowHp = {maxHp, lowHpThreshold(maxHp)};
  return m_owner.GetHp() < m_lowHp.hp;
}

/// The share of the maximum grows with the HP, however it is rounded, so each speciality holds below one HP and not from
/// there on; a binary search finds it.
std::int64_t PetFight::lowHpThreshold(int maxHp) const {
  std::int64_t threshold = INT_MIN;
  for (const PetSpeciality& speciality : m_specialities) {
    if (speciality.type != Speciality::kAtLowHp || speciality.firedCount != 0) continue;
    // Both bounds lie one outside the range of int and are never tested, so `hp` fits the cast. At
    // 25 percent of 1000 HP, 249 holds and 250 fails, giving 250; a second speciality at 50
    // percent raises the result to 500 until it has fired.
    std::int64_t holds = std::int64_t{INT_MIN} - 1, fails = std::int64_t{INT_MAX} + 1;
    while (fails - holds > 1) {
      const std::int64_t hp = holds + (fails - holds) / 2;
      (isLowHp(speciality.condition, static_cast<int>(hp), maxHp) ? holds : fails) = hp;
    }
    threshold = std::max(threshold, fails);
  }
  return threshold;
}

void PetFight::UpdateSpeciality(int frame) {
  if (!mayFireSpeciality()) return;
  for (PetSpeciality& speciality : m_specialities) {
    if (isDue(speciality, frame)) fire(speciality);
  }
}

/// A timed speciality fires in every wave, one for low HP once in the battle.
bool PetFight::isDue(const PetSpeciality& speciality, int frame) const {
  switch (speciality.type) {
    // Compared for equality, so the speciality is missed in that wave if this frame is not tested.
    case Speciality::kAtTime: return speciality.condition == frame;
    case Speciality::kAtLowHp:
      return speciality.firedCount == 0 && isLowHp(speciality.condition, m_owner.GetHp(), m_owner.GetMaxHp());
    default: return false;
  }
}

void PetFight::fire(PetSpeciality& speciality) {
  const SkillData& skill = *speciality.skill;
  CalcSrc src = snapshot(skill);
  if (speciality.type == Speciality::kAtLowHp) src.hurtFactor = toFloat(skill.hurt_factor);
  AddBuf(*skill.buffRow, skill, src);
  if (speciality.type == Speciality::kAtLowHp && speciality.firedCount == 0) {
    --m_lowHpSpecialities;
    // Makes the next check work out the threshold anew, without the speciality that has just
    // fired; a positive maximum never equals 0.
    m_lowHp.maxHp = 0;
  }
  ++speciality.firedCount;
}
