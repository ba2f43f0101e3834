#pragma once

#include "battle/FightPack.h"
#include "battle_view/Effects.h"
#include "battle_view/ReadyEffects.h"
#include "battle_view/ViewTables.h"

class CCGamePKLayer;
class CCPetLayer;

/// Turns the simulation's events into what is seen and heard on the field. Nothing here draws on the battle's randomness, and
/// only a super skill that the player fires reaches the simulation. The battle screen owns it.
class BattleShow {
public:
  /// Reads the view tables.
  explicit BattleShow(CCGamePKLayer& battle);

  /// Reads the files of the fighter's forms, skills and buffs ahead of their use.
  void loadArmatures(const CCPetLayer& view) const;
  /// Adds to `names` those armatures of the fighter's, in the order in which `loadArmatures` reads them.
  static void armaturesOf(const CCPetLayer& view, const ViewTables& tables, std::vector<std::string>& names);

  /// Shows the events of the last logic frame.
  void OnPK();
  /// An event for a fighter that has no view is skipped.
  void present(const FightPack& event);

  void OnSetPower(int soleId, int camp, int change);
  /// Those of ours that are walking stand.
  void OnAllPetStand();
  /// Freezes everything on the field but the floating texts and the weather, or lets it go on.
  void OnStopAllArmature(bool stop, bool darken);
  void setAllSpeedScale(float speed);
  /// Removes the projectiles and impacts.
  void removeEffects() { m_effects.removeAll(); }
  void OnRemoveAllWeather() { m_weathers.removeAll(); }

  // Super skills: BattleShowCutIns.cpp
  /// Arms the super skill of one of ours and starts its cut-in, if the fighter can fire it now.
  void fireSuperSkill(int soleId);
  void OnAllBigSkill();
  void addReadyEffect(int soleId, engine::Vec2 point);
  void hideReadyEffects() { m_readyEffects.hideAll(); }

  const ReadyEffects& readyEffects() const { return m_readyEffects; }
  const EffectList& effects() const { return m_effects; }
  const EffectList& weathers() const { return m_weathers; }

private:
  /// Whom an event is about.
  struct Fighter {
    CCPetLayer& view;
    int soleId;
    int camp;
  };

  static engine::Vec2 pointAt(const FightPack& event, int word) {
    return {event.payload[word].asFloat(), event.payload[word + 1].asFloat()};
  }

  void presentOn(Fighter fighter, const FightPack& event);
  static bool changesAngerQuietly(const FightPack& event);
  void followAnger(const FightPack& event);
  void OnMovePet(CCPetLayer& view, engine::Vec2 place, bool walking);
  void OnChangeStatePet(CCPetLayer& view, int state, bool interrupted);
  void OnPlaySkillInterrupt(const CCPetLayer& view);
  void changeHp(Fighter fighter, int change, bool critical);
  void OnSetBlood(Fighter fighter, int change);
  void changeAnger(Fighter fighter, int change, bool earned);
  void showDamageNote(CCPetLayer& view, int note);
  void OnAddBuff(CCPetLayer& view, int buffId);
  void OnEvolution(Fighter fighter, bool mega);
  void OnDeathPet(Fighter fighter);
  void OnChangeWeather(bool changed, int element);
  void addEffect(engine::Armature* effect, engine::Vec2 point, int zOrder);

  // BattleShowCutIns.cpp
  void OnSetCanUesSkill(Fighter fighter, bool usable);
  void castSuperSkill(Fighter caster, int skillId);
  void playCutIn(Fighter caster, int skillId);
  void OnBigSkillOver(CCPetLayer* caster);

  // BattleShowSkills.cpp
  void OnLoadSkill(int skillId, int circle) const;
  static void skillArmatures(const ViewTables& tables, int skillId, int circle, std::vector<std::string>& names);
  void OnAttackPet(Fighter caster, int skillId, int kind);
  void OnEntityAttackPet(Fighter caster, const FightPack& launch);
  void OnHit(engine::Armature& entity, int skillId);
  bool OnPlaySoraSkill(int skillId, int camp, engine::Vec2 end, engine::Vec2 start);
  void OnPlayFullScreenEffect(engine::Vec2 point, int skillId, int camp);
  bool playImpacts(int skillId, engine::Vec2 point, float scaleX);
  void PlayVibrationArmature();
  void onSkillAtk(Fighter target, int skillId);

  CCGamePKLayer& m_battle;
  ViewTables m_tables;
  EffectList m_effects;
  EffectList m_weathers;
  ReadyEffects m_readyEffects;
  int m_superSkillCount = 0;  ///< Cut-ins that are showing.
  bool m_shaking = false;
};
