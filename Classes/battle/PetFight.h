#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/BuffList.h"
#include "battle/PetData.h"
#include "battle/Rules.h"
#include "battle/Skill.h"

/// A fighter's combat state: its skills, buffs and specialities, and the way damage, healing and anger reach it, with
/// their events. Each `PetWarriors` owns one.
class PetFight {
public:
  /// False when the normal skill of the pet, or of a mega form that it can take, has no row.
  static bool canFight(const PetData& pet);

  /// Requires `canFight`. Other skills without a row are left out.
  PetFight(PetWarriors& owner, const PetData& pet);

  /// The third extra skill, else the first extra skill, else the normal skill that is ready. Each test may take a draw.
  Skill* GetCanUseSkill(int frame);
  /// Whether the choice may wait for the moment it is used: none of its tests takes a draw, and no skill but the third
  /// extra skill has that skill's id, so that only that one stays chosen from frame to frame.
  bool choosesWithoutDraws() const { return m_skills->choosesWithoutDraws; }
  /// The third extra skill if it is ready, else null.
  Skill* readySpecial(int frame);
  /// The extra skill with that trigger, while the fighter is on the field and has used no skill in this wave.
  Skill* GetSpecial(int frame, int redo);
  /// The id of the third extra skill, or 0.
  int GetSpecialSkillID() const { return m_skills->specialId; }
  Skill* GetSSkill() { return m_skills->super ? &*m_skills->super : nullptr; }
  const Skill& normalSkill() const { return m_skills->normal; }
  void ResetCD();
  void AddReleaseNum() { ++m_releaseNum; }
  void ReSetReleaseNum() { m_releaseNum = 0; }
  /// Delays the first two extra skills.
  void ForGetSkill(int milliseconds);

  /// The ordinary skills are put aside with their cooldowns; those of the mega form start fresh each time.
  void MegaEvolve(const MegaData& mega);
  void MegaDegradation() { m_skills = &m_ordinarySkills; }

  /// `skill` is null for damage that no skill deals.
  void SubHp(int damage, bool crit, const SkillData* skill);
  void AddHp(int amount, battle::HealSource source);
  void AddAnger(float amount, battle::AngerSource source);
  void SubAnger(float amount);
  /// Pays for a super skill: the anger drops to the residual anger.
  void ClearAnger(bool send);
  void Death();

  void Repel(int dx);
  /// Throws the fighter to the right when `direction` is not negative, but never past its current enemy.
  void Blow(int direction, int distance);

  /// The attributes that every snapshot of this fighter holds, for a skill's element.
  CalcSrc snapshot(const SkillData& skill) const;
  int GetPropEnhance(int element) const;
  void UpdateSpeciality(int frame);

  // The buffs, in PetFightBuffs.cpp.

  /// Takes a draw for whether the buff lands.
  void AddBuf(const BuffData& data, const SkillData& skill, CalcSrc& src);
  void UpdateBuf();
  void ClearBuff() { m_buffs.clear(); }
  void ClearDebuff() { m_debuffs.clear(); }
  void ClearAllBuff();
  const BuffList& GetBuff() const { return m_buffs; }
  const BuffList& GetDeBuff() const { return m_debuffs; }
  const Buff* GetBuffById(int id) const { return m_buffs.withId(id); }
  const Buff* GetDeBuffById(int id) const { return m_debuffs.withId(id); }
  void CurseCount(int damage);
  void BeatBackCount(int damage);

  /// Whether any buff or debuff holds the effect, whether or not it counts there.
  bool carries(int effect) const { return m_buffs.holds(effect) || m_debuffs.holds(effect); }
  bool CanMove() const { return CanUseSkill() && !m_debuffs.holds(battle::Effect::Root); }
  bool CanUseSkill() const { return !m_debuffs.holds(battle::Effect::Stun); }
  bool IsPalsy() const { return m_debuffs.holds(battle::Effect::Palsy); }
  bool IsGod() const { return m_buffs.holds(battle::Effect::Invincible); }
  bool IsImmnue() const { return m_immune || m_buffs.holds(battle::Effect::Immune); }
  void SetImmnue(bool immune) { m_immune = immune; }
  bool HasNature() const { return m_buffs.holds(battle::Effect::Nature); }
  bool Has30016Buff() const;
  bool IsShield() const { return m_buffs.holds(battle::Effect::Shield); }
  bool IsChargeShield(int element) const;
  /// Returns the damage that gets through all shields.
  int SheldAbsorb(int damage);
  /// What the first time shield takes off each damage; nothing without one.
  std::optional<int> TimeShield() const;
  /// The slowdown, in percent.
  int SubRun() const;
  /// The chance to dodge, in percent.
  int Avoid() const;
  /// The percentage of each anger gain that arrives.
  int AngerImparied() const;
  int Support(int element) const;
  int ElementShield(int element, bool any) const;
  /// Each takes a draw for every buff with that effect.
  int DamageUp() const { return drawLargestPercent(battle::Effect::DamageUp); }
  int DamageDown() const { return drawLargestPercent(battle::Effect::DamageDown); }

private:
  struct SkillSet {
    Skill normal;
    std::vector<Skill> extras;
    std::optional<Skill> super;
    int specialId = 0;  ///< Of the third extra skill, asked for every frame.
    bool choosesWithoutDraws = false;
  };

  struct PetSpeciality {
    int type;
    int condition;  ///< A frame, or a percentage of the maximum HP.
    const SkillData* skill;
    int firedCount = 0;
  };

  SkillSet buildSkills(const SkillData& normal, const std::vector<PetSkillInfo>& extras, const PetSkillInfo& super) const;
  /// Whether a timed speciality, or one for low HP that has not fired, could fire now.
  bool mayFireSpeciality();
  std::int64_t lowHpThreshold(int maxHp) const;
  bool isDue(const PetSpeciality& speciality, int frame) const;
  void fire(PetSpeciality& speciality);
  int drawLargestPercent(int effect) const;

  PetWarriors& m_owner;
  SkillSet m_ordinarySkills;
  /// Kept when the form is left, because it is one of these skills that leaves it.
  std::optional<SkillSet> m_megaSkills;
  SkillSet* m_skills = &m_ordinarySkills;
  std::vector<PetSpeciality> m_specialities;
  int m_timedSpecialities = 0;
  int m_lowHpSpecialities = 0;  ///< That have not fired.
  /// Under this HP, with this maximum, one of the specialities for low HP that have not fired holds; at it or over it
  /// none does. Worked out again when the maximum changes or one of them fires.
  struct {
    int maxHp;
    std::int64_t hp;
  } m_lowHp{0, 0};
  BuffList m_buffs;
  BuffList m_debuffs;
  bool m_immune = false;  ///< While a skill runs that cannot be interrupted.
  int m_releaseNum = 0;   ///< Skills started in this wave.
};
