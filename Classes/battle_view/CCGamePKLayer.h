#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleLogic.h"
#include "battle_view/BattleEntrance.h"
#include "battle_view/BattleKinds.h"
#include "data/GlodalTower.h"
#include "data/StageTables.h"
#include "engine/ui/TouchGroup.h"

namespace engine {
class Armature;
}

class BattleDrops;
class BattleHud;
class BattleShow;
class CCCatchPetPKLayer;
class CCPetLayer;
class FighterViews;
class StoryOverlay;
struct BattleSetup;
struct tagPVPUserInfo;

/// Where a canvas of 1200 by 640 goes within the battle screen, to be centred on the field.
inline constexpr engine::Vec2 kCanvasOnField{-120, 0};

/// The battle screen: it ticks the simulation, leads through the waves and reports the end. The running scene owns it, under
/// `TAG_BATTLE_LAYER`, from `enterBattle` until the player leaves. Its own space is the field of 960 by 640.
///
/// It owns the `BattleHud` (layout, counters, cards), the `BattleShow` (what the events look like) and the `BattleDrops`.
class CCGamePKLayer : public engine::TouchGroup, public Battle {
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
  void onExit() override;

  EnumPKStart kind() const override { return m_startType; }
  int result() const override { return m_result; }
  bool isWin() const override { return m_result == kBattleWon; }
  const std::array<std::vector<PetData>, 1 + kStageWaves>& builtFighters() const override { return m_pkPetData; }
  void setTouchEnabled(bool enabled) override { TouchGroup::setTouchEnabled(enabled); }
  /// Null for a sole id that the camp does not have.
  CCPetLayer* GetPetLayer(int soleId, int camp) const;
  /// The stars (xingshu) that the battle is worth as it stands.
  int GetXingShu() const;

  BattleHud& hud() { return *m_hud; }
  const BattleHud& hud() const { return *m_hud; }
  BattleShow& show() { return *m_show; }
  BattleDrops& drops() { return *m_drops; }

  // The tick and the waves: BattleWaves.cpp

  /// Starts the walk to the next wave, if one is waiting.
  void OnMoveAllPet();

  // The player's hand: BattleInput.cpp

  void OnClickPetTX(int soleId);
  void OnAutoPK();
  void OnSpeed();
  void OnButtonStop();

  // The end and its reports: BattleReports.cpp. The reply handlers call these to open the result screen.

  void SetGameOver() override;
  void SetGameOverTower() override;
  void SetGameOverGuildBoss(std::int64_t damage, int scoreGain, bool reachedMax) override;
  /// No bag is left on the field: a battle that has finished is reported a moment later.
  void onFieldCleared();

  // Leaving, catching and stories: BattleExit.cpp, BattleCatching.cpp and BattleStories.cpp

  /// `destination` is an `ExitDestination`.
  void OnExitPK(bool sendLeave, int destination);
  void OnExitPKEx() override;
  /// Holds the battle, and shows a throw at the wild pet.
  void OnPlayCatchPet(ThrowOutcome outcome);
  /// The server's word on the catch that the last throw shows; the ball holds the wild pet until it has come.
  void OnCatchVerdict(bool accepted) override;
  void onSessionResumed() override;
  /// The ball that fetches a pet which an enemy has dropped here.
  void OnPlayCatchPet(float x, float y);
  void OnPlayCatchPetOver(bool success);
  void OnCloseStory();
  /// Whether a line of the battle's story holds it, until a tap on the screen reads on.
  bool isTellingStory() const override;

  EnumPKStart m_startType = PKSTART_DEFAULT;
  BattleLogic m_logic;
  int m_seed = 0;
  int m_result = kBattleRunning;
  bool m_finished = false;    ///< The last wave is won, or the battle lost.
  bool m_reportSent = false;  ///< The report that the server answers with the result has gone out.
  int m_bgId = 0;
  int m_wave = 0;
  int m_waveCount = kStageWaves;
  bool m_auto = false;
  bool m_mode = false;  ///< Player against player: the second music, and no gold to count.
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
  template <class T, class... Args>
  friend T* engine::create(Args&&... args);
  explicit CCGamePKLayer(BattleSetup setup);
  static CCGamePKLayer* create(BattleSetup setup);
  /// Starts the simulation and builds the views, from the setup that creation handed over; it then lets the setup go.
  bool init() override;
  bool startSimulation(const BattleSetup& setup);
  void makeViews(const BattleSetup& setup);
  void OnLoadArmature();

  void OnStartPK();
  void updataStart(float);
  void startTicking();
  void updateRun(float seconds);
  void winWave();
  void loseBattle();
  void OnPlayWin();
  void OnMoveOver();
  void OnNextPlan();
  void OnRemoveAllArmature();

  void setSpeed(bool doubled);

  void SendGameOver(float);
  void sendStageReport();
  void SendGameOverTower();
  void SendGameOverBoss();
  void SetGameOverPVP();

  void loadExtraArmatures();
  void addCatchOverlay();
  void updateCatchCooldown();
  void throwBall(ThrowOutcome outcome);
  void settleCatch();
  void addStoryOverlay();
  /// Also brings up the lines whose moment has come.
  bool storyHoldsTick();

  PKStageInfo m_stageInfo;
  int m_star = 0;
  bool m_waitNextWave = false;  ///< A wave is won, and the walk to the next has not begun.
  int m_movedCount = 0;
  /// Ticks and real seconds of this wave, for the log.
  float m_tickCount = 0;
  float m_elapsed = 0;

  StoryOverlay* m_story = nullptr;
  CCCatchPetPKLayer* m_catchLayer = nullptr;
  int m_catchClock = 0;  ///< How long a catch battle has run, in ticks of double speed.
  /// Where the server stands on the catch that the ball in flight shows.
  enum class CatchWord { None, Awaited, Accepted, Refused };
  CatchWord m_catchWord = CatchWord::None;
  engine::WeakPtr<engine::Armature> m_ball;
  bool m_ballLanded = false;

  std::unique_ptr<BattleSetup> m_setup;
  std::unique_ptr<FighterViews> m_views;
  std::unique_ptr<BattleHud> m_hud;
  std::unique_ptr<BattleShow> m_show;
  std::unique_ptr<BattleDrops> m_drops;
};

/// The battle on the running scene, or null.
CCGamePKLayer* runningBattle();
