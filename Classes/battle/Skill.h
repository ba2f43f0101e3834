#pragma once

#include <vector>

#include "battle/Arithmetic.h"
#include "battle/DamageCalc.h"
#include "battle/Fighters.h"

/// One skill of one fighter: its cooldown and readiness, and the chant, releases and recovery of a use.
/// The fighter's `PetFight` owns it, and the AI drives it with `Start`, `RunSkill` and `End`.
class Skill {
public:
  enum Kind { Normal = 0, Extra = 1, Super = 2 };
  enum Progress { Chanting = 0, Waiting = 1, Released = 2, Finished = 3 };

  Skill(PetWarriors& owner, const SkillData& data, Kind kind);

  const SkillData& GetSkillData() const { return *m_data; }
  int GetSkillID() const { return m_data->skill_id; }
  int GetRange() const { return m_data->skill_range; }
  int GetChant() const { return m_chantFrames; }

  void StartCD(int frame) { m_cdStart = frame; }
  bool CheckCD(int frame) const { return m_cdStart + m_cdFrames < frame; }
  void ResetCD() { m_cdStart = -m_cdFrames; }
  void LastReaseLag(int frames) { m_cdStart += frames; }

  /// Whether the trigger holds or, without one, a target is in range. The chance trigger takes a draw each time.
  bool SkillFilter();
  bool isReady(int frame) { return CheckCD(frame) && SkillFilter(); }
  /// Whether `SkillFilter` may take a draw or change the cooldown; any other filter answers the same until someone moves.
  bool filterDraws() const;

  void Start();
  /// One frame of a use that began `elapsed` frames ago.
  Progress RunSkill(int elapsed);
  /// The use is interrupted; `End` follows.
  void Break();
  /// May take or leave the mega form, which puts this skill aside.
  void End();

  /// Takes a draw for each damage-up buff of the caster.
  CalcSrc GetCalcSrc() const;

private:
  static constexpr battle::Point kNowhere{-100, -100};
  static constexpr int kNone = -1;

  bool hasMegaTrigger() const;
  bool elementTriggerHolds();
  bool hasTargetInRange() const;
  bool changesForm() const;
  bool isUnbreakable() const;
  bool ignoresPalsy() const;

  void ReleaseSkill();
  void reportLaunch() const;
  void ReleaseEvent();
  void ReleaseSkillAddAnger();

  // In SkillTargets.cpp: where a release is aimed, and whom it hits directly.
  using Action = void (Skill::*)(PetWarriors& target);
  bool findEndPoint();
  bool aimAt(const PetWarriors* fighter);
  bool aimAt(battle::Point point);
  bool canReach(const PetWarriors& fighter) const;
  bool aimByColumn(auto&& enemies);
  const PetWarriors* weakestEnemy() const;
  const PetWarriors* drawEnemy() const;
  const PetWarriors* chooseNewEnemy();
  const PetWarriors* frontAlly() const;
  const PetWarriors* weakestAlly() const;
  void hitDirectly();
  void hitAroundEndPoint(auto&& fighters, Action action);
  void hitEach(auto&& fighters, Action action, auto qualifies);

  void AtkAction(PetWarriors& target);
  void CureAction(PetWarriors& ally);
  void applyDirectTrait(PetWarriors& target, int amount);
  void changeWeather();

  PetWarriors* m_owner;
  const SkillData* m_data;
  Kind m_kind;
  int m_chantFrames;
  int m_releaseFrames;
  int m_intervalFrames;
  int m_postRockFrames;
  int m_cdFrames;
  int m_cdStart;

  int m_releaseCount = 0;
  bool m_angerAdded = false;
  battle::Point m_endPoint = kNowhere;
  int m_targetSoleId = kNone;
  int m_entityId = kNone;         ///< Of the latest release, even one of an earlier use.
  std::vector<int> m_hitTargets;  ///< The indices that this use has aimed at, for a skill that takes each enemy once.
  Fighters m_bystanders;          ///< Scratch space of `hitAroundEndPoint`.
};
