#pragma once

#include "battle/AIControl.h"
#include "battle/AttrManager.h"
#include "battle/Fighters.h"
#include "battle/PetFight.h"
#include "battle/PetMega.h"

class BattleLogic;

/// One fighter: who it is, where it stands, and its attributes, combat state, mega form and AI. `BattleLogic` owns it.
/// The HP and anger operations here are the bare ones; those of `PetFight` add the shields and the events.
class PetWarriors {
public:
  enum State { Normal = 0, StoppedByPalsy = 1 };

  /// Requires `PetFight::canFight`.
  PetWarriors(const PetData& pet, BattleLogic& logic, int camp);
  PetWarriors(const PetWarriors&) = delete;
  PetWarriors& operator=(const PetWarriors&) = delete;

  /// One frame: the AI, the buffs, the specialities. It runs to its end even if the fighter dies on the way.
  void Update(int frame);

  /// The index in the camp: the formation slot, and the fighter's name in the record of super skills.
  int GetId() const { return m_id; }
  void SetID(int id) { m_id = id; }
  int GetSoleID() const { return m_soleId; }
  int GetUUID() const { return m_uuid; }
  int GetCamp() const { return m_camp; }
  int GetLevel() const { return m_level; }
  int GetAdvance() const { return m_advance; }
  int GetElementAttr() const { return m_elementAttr; }
  int GetModelId() const { return m_modelId; }
  int GetHealBlood() const { return m_healBlood; }
  int GetHealAnger() const { return m_healAnger; }

  BattleLogic& GetBattleLogic() const { return m_logic; }
  const Fighters& allies() const { return m_allies; }
  const Fighters& enemies() const { return m_enemies; }
  AIControl& GetAIControl() { return m_aiControl; }
  AttrManager& GetAttrManger() { return m_attrs; }
  PetFight& GetPetFight() { return m_petFight; }
  const PetFight& GetPetFight() const { return m_petFight; }
  PetMega& GetPetMega() { return m_petMega; }
  const PetMega& GetPetMega() const { return m_petMega; }

  battle::Point GetPos() const { return m_pos; }
  void SetPetPos(float x, float y) { m_pos = {x, y}; }
  battle::Direction GetDir() const { return m_dir; }
  void SetDir(battle::Direction dir) { m_dir = dir; }
  float GetRun() const { return kRunSpeed; }
  /// The range of the normal skill of the present form.
  int GetRange() const { return m_range; }
  void ReSetRange() { m_range = m_petFight.normalSkill().GetRange(); }
  State GetState() const { return m_state; }
  void SetState(State state) { m_state = state; }

  int GetHp() const { return m_attrs.GetAttr(battle::kHp); }
  int GetMaxHp() const { return m_attrs.GetAttr(battle::kMaxHp); }
  int GetBastHp() const { return GetMaxHp(); }
  /// HP over maximum HP. With a maximum of 0 it is no number, or infinite, and no test of a low share holds.
  float hpRatio() const { return battle::toFloat(GetHp()) / battle::toFloat(GetMaxHp()); }
  int GetAtk() const { return m_attrs.GetAttr(battle::kAttack); }
  int GetDef() const { return m_attrs.GetAttr(battle::kDefence); }
  int GetCrit() const { return m_attrs.GetAttr(battle::kCritRate); }
  int GetCritDamage() const { return m_attrs.GetAttr(battle::kCritDamage); }
  int GetTotalAvoidence() const { return m_attrs.GetAttr(battle::kAvoidance); }
  int GetElementStrength() const { return m_attrs.GetAttr(battle::kElementStrength); }
  int GetPropEnhance() const { return GetElementStrength(); }
  int GetCureUp() const { return m_attrs.GetAttr(battle::kCureEnhance); }
  int GetResidualAnger() const { return m_attrs.GetAttr(battle::kResidualAnger); }
  float GetAnger() const { return battle::toFloat(m_attrs.GetAttr(battle::kAnger)); }
  bool hasFullAnger() const { return m_attrs.GetAttr(battle::kAnger) >= battle::kFullAnger; }

  /// Both are false for a dead fighter. A boss loses nothing.
  bool AddHp(int amount);
  bool SubHp(int amount);
  void SetHp(int hp);
  bool IsDeath() const { return m_death; }
  void Death();

  /// Both return the anger afterwards.
  float AddAnger(float amount);
  float SubAnger(float amount);
  /// Replaces the anger, which counts as a fill when it is full.
  void SetAnger(float anger);
  /// A buff's change of any attribute. Anger that it fills up counts as a fill, as that of `AddAnger` does.
  void changeAttr(int id, int amount);
  /// How often the anger has filled up, coming in full included, less the recorded super skills fired. It keeps a forged
  /// record from firing more.
  int GetFullNum() const { return m_fullNum; }
  void SubFullNum() { --m_fullNum; }

  /// Arms the super skill; false without full anger.
  bool SSkillSwitch();
  bool GetSSwicth() const { return m_sSwitch; }
  void closeSSwitch() { m_sSwitch = false; }

  /// The pause between any two normal or extra skills. It is shorter for a faster fighter.
  void StartPublicCD();
  void ResetPublicCD();
  bool IsPublicCD() const;

  /// Holds the AI until `frames` have been counted down.
  void SetStopFrame(unsigned frames) { m_stopFrame = std::max(m_stopFrame, frames); }
  /// Counts one down and returns the rest.
  unsigned IsStopFrame() { return m_stopFrame > 0 ? --m_stopFrame : 0; }

  /// Writes an event about this fighter.
  void report(EnumFightPack type, const FightPack::Payload& payload = {}) const {
    IEvent* hub = IEvent::GetInstance();
    if (hub->isRecording()) hub->SetFightData(type, m_soleId, m_camp, payload);
  }
  void reportPosition(EnumFightPack type) const { report(type, {m_pos.x, m_pos.y}); }

private:
  static constexpr float kRunSpeed = 12;  ///< Units a frame.

  BattleLogic& m_logic;
  const Fighters& m_allies;
  const Fighters& m_enemies;
  int m_id = 0;
  int m_soleId;
  int m_uuid;
  int m_camp;
  int m_level;
  int m_advance;
  int m_elementAttr;
  int m_modelId;
  int m_healBlood;
  int m_healAnger;

  battle::Point m_pos;
  battle::Direction m_dir;
  int m_range = 0;
  State m_state = Normal;
  int m_publicCdStart = 0;
  int m_fullNum = 0;
  unsigned m_stopFrame = 0;
  bool m_death = false;
  bool m_sSwitch = false;

  AttrManager m_attrs;
  PetFight m_petFight;
  PetMega m_petMega;
  AIControl m_aiControl;
};
