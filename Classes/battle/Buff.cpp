/*
 * Carries out one buff's effects on its owner, from landing to removal. The constructor applies
 * what acts at once, `RunBuff` reaches `tick` on the frames that a period divides, and questions
 * such as `Support` are answered from the two slots. `nextDue` predicts when the buff next acts or
 * ends, so it has to agree with `RunBuff` and `IsEnd`. When time runs out, `BuffEndEvent` comes
 * before `revert`.
 */
#include "battle/Buff.h"

#include <climits>
#include <cstdint>

#include "battle/BattleLogic.h"
#include "battle/Hit.h"
#include "battle/PetWarriors.h"
#include "battle/RandomUtil.h"

using namespace battle;

namespace {

bool isPeriodic(int effect) {
  return effect == Effect::DamageOverTime || effect == Effect::HealOverTime || effect == Effect::Aura ||
         effect == Effect::AngerOverTime;
}

/// In frames, or 0 for an effect that acts once.
int periodOf(const Buff::Slot& slot) { return isPeriodic(slot.effect) ? atLeastOneFrame(slot.p1) : 0; }

/// Unlike every other table time, a duration is counted at 15 frames a second, and rounded up.
int lastingFrames(const BuffData& data) {
  // 500 ms comes to 7.5 and so lasts 8 frames; 0 ms still lasts 1.
  return std::max(toInt(std::ceil(toFloat(data.buff_time) / 1000.0f * toFloat(kFramesPerSecond))), 1);
}

}  // namespace

Buff::Buff(PetWarriors& owner, const BuffData& data, const SkillData& skill, CalcSrc& giver, int update)
    : m_owner(&owner),
      m_data(&data),
      m_skill(&skill),
      m_slots{{{data.effect_1, data.effect_1_param_1, data.effect_1_param_2},
               {data.effect_2, data.effect_2_param_1, data.effect_2_param_2}}},
      m_src(giver),
      m_periods{periodOf(m_slots[0]), periodOf(m_slots[1])},
      m_isPeriodic(m_periods[0] != 0 || m_periods[1] != 0),
      m_lastingFrames(lastingFrames(data)),
      m_start(update) {
  // An immune owner is not interrupted, but the buff still lands and still holds the stun.
  if (holds(Effect::Stun) && !owner.GetPetFight().IsImmnue()) stunOwner();
  for (const Slot& slot : m_slots) changeAttribute(slot);
  if (holds(Effect::Shield)) raiseShield(giver);
  owner.report(FP_BUFF_ADD, {GetBuffId()});
}

void Buff::stunOwner() {
  AIControl& ai = m_owner->GetAIControl();
  ai.Break();
  const auto skipsPose = [](const Slot& slot) { return slot.effect == Effect::Stun && slot.p1 == 1; };
  if (std::ranges::any_of(m_slots, skipsPose)) ai.SetPlayCall(false);
}

void Buff::changeAttribute(const Slot& slot) {
  const bool lowers = slot.effect == Effect::AttributeDown;
  if (!lowers && slot.effect != Effect::AttributeUp) return;
  // `revert` takes back the same `slot.p2`, so the two must change together.
  m_owner->changeAttr(slot.p1, lowers ? -slot.p2 : slot.p2);
  IEvent::GetInstance()->SetFightData({FP_ATTR_CHANGE, m_owner->GetId(), m_owner->GetCamp(), {slot.p1, lowers}});
}

void Buff::raiseShield(CalcSrc& giver) {
  // The strength is in the first slot, whichever holds the shield.
  const Slot& strength = m_slots[0];
  // Works on a copy, so the skill row keeps its own `attach_hurt`. With attack 200, `p1` 50, `p2`
  // 30 and no stunt or bonuses, the shield gets 200 * 0.5 + 30 = 130 points.
  SkillData shield = *m_skill;
  shield.attach_hurt = strength.p2;
  giver.hurtFactor = toFloat(strength.p1);
  m_shieldHp = DamageCalc::CalcCure(giver, *m_owner, shield);
}

// Kept out of a destructor, because `BuffList` moves buffs about in a vector and destroys
// temporaries on the way.
void Buff::revert() {
  for (const Slot& slot : m_slots) {
    if (slot.effect == Effect::AttributeUp) m_owner->changeAttr(slot.p1, -slot.p2);
    if (slot.effect == Effect::AttributeDown) m_owner->changeAttr(slot.p1, slot.p2);
  }
  m_owner->report(FP_BUFF_REMOVE, {GetBuffId()});
}

int Buff::nextDue(int update) const {
  if (isSpentShield()) return update;
  // In 64 bits: a period or a duration may be close to the largest int.
  const std::int64_t start = m_start;
  // The same last update as in `IsEnd`: a start of 10 and 6 frames end with update 15.
  std::int64_t due = start + m_lastingFrames - 1;
  // At least 1, because `RunBuff` does nothing when no frame has passed since the landing.
  const std::int64_t frames = std::max<std::int64_t>(update - start, 1);
  for (const std::int64_t period : m_periods) {
    // Rounds up to the next multiple of the period: start 10, period 4 and update 15 give 5
    // frames, rounded up to 8, so update 18.
    if (period != 0) due = std::min(due, start + (frames + period - 1) / period * period);
  }
  return static_cast<int>(std::clamp<std::int64_t>(due, update, INT_MAX));
}

void Buff::runPeriodicEffects(int frames) {
  const auto isDue = [frames](int period) { return period != 0 && frames % period == 0; };
  const auto& [first, second] = m_slots;
  const bool firstIsDue = isDue(m_periods[0]);
  const bool secondIsDue = isDue(m_periods[1]);
  // With periods 4 and 6 and the same effect, frame 4 brings two ticks as the first slot, frame 6
  // two as the second, and frame 12 two as the first.
  if (first.effect != second.effect) {
    if (firstIsDue) tick(first);
    if (secondIsDue) tick(second);
  } else if (firstIsDue || secondIsDue) {
    // An effect that is in both slots acts twice whenever either is due, both times as the first that is.
    tick(firstIsDue ? first : second);
    tick(firstIsDue ? first : second);
  }
}

void Buff::tick(const Slot& slot) {
  // Both slots share one snapshot, so the factor is set anew before each tick.
  m_src.hurtFactor = toFloat(slot.p2);
  switch (slot.effect) {
    case Effect::DamageOverTime:
      if (!m_owner->GetPetFight().IsGod()) dealDamage(m_src, *m_owner, *m_skill);
      break;
    case Effect::HealOverTime: heal(m_src, *m_owner, *m_skill); break;
    case Effect::Aura: strikeWithAura(); break;
    case Effect::AngerOverTime: m_owner->GetPetFight().AddAnger(toFloat(slot.p2), kOrdinaryAnger); break;
  }
}

void Buff::strikeWithAura() {
  for (PetWarriors* enemy : m_owner->enemies()) {
    reportHit(*enemy, *m_skill);
    // Worked out before the god check, which holds back only the loss of HP.
    const AtkDamage hit = meterDamage(m_src, *enemy, *m_skill);
    if (!enemy->GetPetFight().IsGod()) enemy->GetPetFight().SubHp(hit.damage, hit.isCrit, m_skill);
  }
  m_owner->report(FP_FULLSCREEN_EFFECT, {m_owner->GetPos().x, m_owner->GetPos().y, m_skill->skill_id});
}

void Buff::BuffEndEvent() {
  for (const Slot& slot : m_slots) {
    // A total of 255 at 30 percent charges 76, as the division is between integers.
    if (slot.effect == Effect::Curse) chargeAtEnd(*m_owner, toInt(toFloat(m_curseTotal * slot.p1 / 100)));
    if (slot.effect == Effect::BeatBack) {
      // Each enemy is charged the full amount; it is not divided among them.
      for (PetWarriors* enemy : m_owner->enemies()) chargeAtEnd(*enemy, m_beatBackTotal * slot.p1 / 100);
    }
  }
}

void Buff::chargeAtEnd(PetWarriors& victim, int damage) {
  victim.GetPetFight().SubHp(damage, false, nullptr);
  victim.GetBattleLogic().GetRiftMeter().addharm(m_src.soleId, m_src.camp, damage);
}

int Buff::SheldAbsorb(int damage) {
  const int points = m_shieldHp;
  m_shieldHp = points - damage;
  // 30 points against 50 damage let 20 through. An exact match returns 0 but leaves the shield
  // spent.
  if (m_shieldHp >= 0) return 0;
  m_shieldHp = 0;
  return damage - points;
}

bool Buff::IsChargeShield(int element) const {
  const Slot* slot = find(Effect::ChargeShield);
  return slot && slot->p1 == element;
}

std::optional<int> Buff::AngerImparied() const {
  constexpr int kNoRate = -1;
  // The second slot has precedence; if its rate is -1, the first is not consulted.
  const Slot& slot = m_slots[1].effect == Effect::AngerRate ? m_slots[1] : m_slots[0];
  if (slot.effect != Effect::AngerRate || slot.p1 == kNoRate) return std::nullopt;
  return slot.p1;
}

int Buff::Support(int element) const {
  // The first slot decides whether this is a support; then the parameters of both count.
  if (m_slots[0].effect != Effect::Support) return 0;
  int anger = 0;
  for (const Slot& slot : m_slots) {
    if (slot.p1 == element) anger += slot.p2;
  }
  return anger;
}

int Buff::ElementShield(int element, bool any) const {
  int percent = 0;
  for (const Slot& slot : m_slots) {
    if (slot.effect == Effect::ElementShield && (slot.p1 == element || (any && slot.p1 == kAllElements))) percent += slot.p2;
  }
  return percent;
}

int Buff::drawDamagePercent(int effect) const {
  const Slot* slot = find(effect);
  // The draw is taken only when the effect is held; an extra draw would shift the later ones from
  // the same seed.
  return slot && drawChance(slot->p1) ? slot->p2 : 0;
}

void Buff::CurseCount(int damage) {
  if (holds(Effect::Curse)) m_curseTotal += damage;
}

void Buff::BeatBackCount(int damage) {
  if (holds(Effect::BeatBack)) m_beatBackTotal += damage;
}
