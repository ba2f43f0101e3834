#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleLogic.h"
#include "battle_view/BattleKinds.h"
#include "data/GlodalTower.h"
#include "data/StageTables.h"
#include "engine/ui/TouchGroup.h"

class BattleDrops;
class BattleHud;
class BattleShow;
class CCPetLayer;
struct BattleSetup;
struct tagPVPUserInfo;

/// The battle screen: it ticks the simulation, leads through the waves and reports the end. The running scene owns it, under
/// `TAG_BATTLE_LAYER`, from `enterBattle` until the player leaves. Its own space is the field of 960 by 640.
///
/// It owns the `BattleHud` (layout, counters, icons), the `BattleShow` (what the events look like) and the `BattleDrops`.
class CCGamePKLayer : public engine::TouchGroup {
public:
  /// Each gives null when the battle cannot be fought: a table row is missing, or a camp has more than five fighters.
  /// The opening battle, or the tower's introduction.
  static CCGamePKLayer* create();
  /// A stage.
  static CCGamePKLayer* create(bool mode, bool autoFight, int tollgateId, std::vector<PKRewardInfo> drops);
  /// An arena fight if `live`, else its replay.
  static CCGamePKLayer* create(int seed, std::vector<PetData> ours, std::vector<PetData> theirs, bool live);
  /// The replay of a battle between wounded teams.
  static CCGamePKLayer* create(int seed, const std::vector<TowerPetC>& ours, const std::vector<TowerPetC>& theirs);
  /// A tower floor.
  static CCGamePKLayer* create(int tollgateId);
  static CCGamePKLayer* create(const tagPVPUserInfo& trainer);
  /// A wild pet.
  static CCGamePKLayer* create(int petId, int strive, int roll, int rate);
  /// The guild boss.
  static CCGamePKLayer* create(int bossId, bool);

  ~CCGamePKLayer() override;
  void onEnter() override;

  bool isWin() const { return m_result == kBattleWon; }
  /// Null for a sole id that the camp does not have.
  CCPetLayer* GetPetLayer(int soleId, int camp) const;
  /// The stars (xingshu) that the battle is worth as it stands.
  int GetXingShu() const;

  BattleHud& hud() { return *m_hud; }
  BattleShow& show() { return *m_show; }
  BattleDrops& drops() { return *m_drops; }

  // The tick and the waves: BattleWaves.cpp
  void OnMoveAllPet();

  // The end and its reports: BattleReports.cpp. The reply handlers call these to open the result screen.
  void SetGameOver();
  void SetGameOverTower();
  void SetGameOverGuildBoss(std::int64_t damage, int scoreGain, bool reachedMax);

  // Leaving, catching and stories

  EnumPKStart m_startType = PKSTART_DEFAULT;
  BattleLogic m_logic;
  int m_seed = 0;
  int m_result = kBattleRunning;
  bool m_finished = false;  ///< The last wave is won, or the battle lost.
  int m_bgId = 0;
  int m_wave = 0;
  int m_aliveCount = 0;

  /// The views by sole id; they are children of this layer.
  std::vector<engine::RefPtr<CCPetLayer>> m_ourPets;
  std::vector<engine::RefPtr<CCPetLayer>> m_enemyPets;
  /// Our fighters and the three waves as they were built, for a server that refuses the report.
  std::array<std::vector<PetData>, 1 + kStageWaves> m_pkPetData;

  /// Ticks a second, and the speed of the animations: 15 and 1, or 30 and 2.
  int m_logicFps = battle::kFramesPerSecond;
  float m_tickRate = battle::kFramesPerSecond;
  float m_speedScale = 1;

  CatchTarget m_catchTarget;
  /// Each of these holds the tick: a cut-in that darkens the field, and a ball in flight.
  bool m_superSkillPause = false;
  bool m_catchPlaying = false;

private:
  CCGamePKLayer();

  std::unique_ptr<BattleHud> m_hud;
  std::unique_ptr<BattleShow> m_show;
  std::unique_ptr<BattleDrops> m_drops;
};

/// The battle on the running scene, or null.
CCGamePKLayer* runningBattle();

/// Puts a battle that `create` has made on the running scene. For null it tells the player and answers false, and the caller
/// stays on its screen; otherwise the caller hides its screen and the town.
bool enterBattle(CCGamePKLayer* battle);
