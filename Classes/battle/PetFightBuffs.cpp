/*
 * Keeps a fighter's buffs in two lists, chosen by the row's negative flag, and derives from them
 * the values that damage, dodging, slowing and anger gains need. Nothing derived is stored: each
 * query walks the lists anew, so it reflects the buffs held at that moment. Several queries first
 * ask whether the effect is held at all and return a neutral value if it is not. Depending on the
 * effect, values are summed, or the smallest, the largest or the first one counts.
 */
#include "battle/PetFight.h"
#include "battle/PetWarriors.h"
#include "battle/RandomUtil.h"

using namespace battle;

namespace {

/// The mark that `Trait::DoubleOnMarked` looks for.
constexpr int kMarkBuff = 30016;

int sum(const BuffList& buffs, auto valueOf) {
  int total = 0;
  for (const Buff& buff : buffs) total += valueOf(buff);
  return total;
}

// Buffs stack by addition: two slows of 30 and 20 give 50.
int sumOfPercents(const BuffList& buffs, int effect) {
  if (!buffs.holds(effect)) return 0;
  return sum(buffs, [effect](const Buff& buff) { return buff.holds(effect) ? buff.find(effect)->p1 : 0; });
}

void forEach(auto& buffs, auto& debuffs, auto visit) {
  for (auto& buff : buffs) visit(buff);
  for (auto& debuff : debuffs) visit(debuff);
}

// Either column is enough, so a buff that pairs a stun with another effect is refused as a whole.
bool stunsOrPalsies(const BuffData& data) {
  const auto controls = [](int effect) { return effect == Effect::Stun || effect == Effect::Palsy; };
  return controls(data.effect_1) || controls(data.effect_2);
}

}  // namespace

// The draw comes before the immunity test, so an immune fighter uses up the same draw and later
// results do not shift.
void PetFight::AddBuf(const BuffData& data, const SkillData& skill, CalcSrc& src) {
  if (!drawChance(skill.buff_dex)) return;
  if (data.is_negative && stunsOrPalsies(data) && IsImmnue()) return;

  (data.is_negative ? m_debuffs : m_buffs).add(m_owner, data, skill, src);
}

void PetFight::UpdateBuf() {
  m_buffs.update();
  m_debuffs.update();
}

void PetFight::ClearAllBuff() {
  ClearBuff();
  ClearDebuff();
}

// Both lists are walked, because either may hold the effect.
void PetFight::CurseCount(int damage) {
  if (!carries(Effect::Curse)) return;
  forEach(m_buffs, m_debuffs, [damage](Buff& buff) { buff.CurseCount(damage); });
}

void PetFight::BeatBackCount(int damage) {
  if (!carries(Effect::BeatBack)) return;
  forEach(m_buffs, m_debuffs, [damage](Buff& buff) { buff.BeatBackCount(damage); });
}

bool PetFight::Has30016Buff() const { return GetBuffById(kMarkBuff) || GetDeBuffById(kMarkBuff); }

bool PetFight::IsChargeShield(int element) const {
  if (!m_buffs.holds(Effect::ChargeShield)) return false;
  return std::ranges::any_of(m_buffs, [element](const Buff& buff) { return buff.IsChargeShield(element); });
}

int PetFight::SheldAbsorb(int damage) { return m_buffs.absorb(damage); }

// The first buff with the effect decides and later ones add nothing. The amount follows the
// fighter's present attack.
std::optional<int> PetFight::TimeShield() const {
  if (!m_buffs.holds(Effect::TimeShield)) return std::nullopt;
  for (const Buff& buff : m_buffs) {
    const Buff::Slot* shield = buff.find(Effect::TimeShield);
    if (!shield) continue;
    CalcSrc src;
    src.atk = m_owner.GetAtk();
    src.hurtFactor = toFloat(shield->p1);
    src.damageAdd = shield->p2;
    return DamageCalc::CalcCure(src, m_owner, buff.skillData());
  }
  return std::nullopt;
}

int PetFight::SubRun() const { return sumOfPercents(m_debuffs, Effect::Slow); }

// Both lists are added before clamping: 80 and 50 give 100.
int PetFight::Avoid() const {
  return std::clamp(sumOfPercents(m_buffs, Effect::Dodge) + sumOfPercents(m_debuffs, Effect::Dodge), 0, 100);
}

// Rates do not multiply: 50 and 80 give 50. The empty optional marks "no rate yet", so a single
// rate of 150 is returned as it is, not capped by the default 100.
int PetFight::AngerImparied() const {
  if (!carries(Effect::AngerRate)) return 100;
  std::optional<int> smallest;
  forEach(m_buffs, m_debuffs, [&smallest](const Buff& buff) {
    if (const std::optional<int> rate = buff.AngerImparied()) smallest = std::min(*rate, smallest.value_or(*rate));
  });
  return smallest.value_or(100);
}

int PetFight::Support(int element) const {
  if (!m_buffs.holds(Effect::Support)) return 0;
  return sum(m_buffs, [element](const Buff& buff) { return buff.Support(element); });
}

int PetFight::ElementShield(int element, bool any) const {
  if (!carries(Effect::ElementShield)) return 0;
  const auto percentOf = [=](const Buff& buff) { return buff.ElementShield(element, any); };
  return sum(m_buffs, percentOf) + sum(m_debuffs, percentOf);
}

/// No buff with the effect, no draw.
int PetFight::drawLargestPercent(int effect) const {
  if (!carries(effect)) return 0;
  int largest = 0;
  // Every buff is asked, even after a large result, to keep the order of draws. If 20 and 35 both
  // succeed, the result is 35, not 55.
  forEach(m_buffs, m_debuffs, [&](const Buff& buff) { largest = std::max(largest, buff.drawDamagePercent(effect)); });
  return largest;
}
