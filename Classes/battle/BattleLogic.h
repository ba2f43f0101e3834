#pragma once

#include <list>
#include <memory>
#include <vector>

#include "battle/Fighters.h"
#include "battle/IEvent.h"
#include "battle/PetData.h"
#include "battle/RiftMeter.h"
#include "battle/SkillEntity.h"
#include "battle/Wather.h"

/// One battle: two camps, the entities in flight, the weather and the meter. The same teams, seed and super-skill record
/// always give the same battle. The battle screen, or the server, owns it and reads each frame's events from `IEvent`.
class BattleLogic {
public:
  enum Result : int {
    GoesOn = 0,
    Refused = 0,  ///< From the server's entry points: a table row is missing, or there is nothing to fight.
    Won = 1,
    Lost = 2,
    TimedOut = 3,
  };

  static constexpr int kNormalMode = 0;
  static constexpr int kVersusMode = 1;  ///< The enemy's super skills skip their chant too.
  static constexpr int kReplayMode = 2;  ///< Our super skills also start from the record in `IEvent`.
  static constexpr int kNoBoss = 0;
  static constexpr int kBoss = 1;  ///< The enemy loses no HP.

  using Team = std::vector<PetData>;
  using WoundedTeam = std::vector<SelfPetData>;

  BattleLogic();
  ~BattleLogic();

  /// False when a formation slot or a normal skill has no row; the battle must not be updated then.
  bool InitBattle(const Team& ours, const Team& peers, int seed, bool autoFight, int mode, int boss);
  /// Gives the fighters of one camp the HP and anger that they carry in.
  void SetCurHPAnger(const std::vector<TowerPet>& pets, int camp);
  /// One logic frame. The end of a wave is reported by the call after the frame that decided it.
  Result Update();
  /// After a won wave: our fighters get their HP and anger for the walk.
  void FightSpacing();
  /// After `FightSpacing`, whose events it adds to. False as `InitBattle` is, and when the wave before was not won.
  bool InitNextBattlle(const Team& peers);

  /// The player fires the super skill of one of our fighters. False without full anger.
  bool ReleaseSSkill(int soleId);
  void SetAutoFight(bool autoFight) { m_autoFight = autoFight; }
  /// Shortens the wave.
  void SkipTime(int frames) { m_frameLimit -= frames; }

  /// The server's entry points, in BattleReplay.cpp. Each fights a whole battle; `releases` is what the player reported.
  Result ServerPveVerify(const Team& ours, const std::vector<Team>& waves, int seed, int boss, SceneActMap releases);
  Result ServerTowerVerify(const WoundedTeam& ours, const std::vector<Team>& waves, int seed, SceneActMap releases);
  Result ServerTowerDefendVerify(const WoundedTeam& ours, const Team& peers, int seed, SceneActMap releases);
  Result ServerAutoFight(const WoundedTeam& ours, const WoundedTeam& peers, int seed);
  /// Two fresh teams that fight by themselves, as an arena challenge is shown.
  Result ServerVersusFight(const Team& ours, const Team& peers, int seed);

  bool IsAutoFight() const { return m_autoFight; }
  int GetFrame() const { return m_frame; }
  int GetSceneId() const { return m_sceneId; }
  int GetModeFlag() const { return m_modeFlag; }
  int GetBossMode() const { return m_bossMode; }
  Wather& GetWather() { return m_weather; }
  RiftMeter& GetRiftMeter() { return m_riftMeter; }
  const RiftMeter::DataMap& GetOurRiftMeterDataMap() const { return m_riftMeter.ourMeter(); }
  const RiftMeter::DataMap& GetPeerRiftMeterDataMap() const { return m_riftMeter.peerMeter(); }

  /// The fighters of that camp, and of the other one. A camp that does not exist is empty.
  const Fighters& GetOurPet(int camp) const;
  const Fighters& GetPeerPet(int camp) const { return GetOurPet(battle::otherCamp(camp)); }
  /// How many of our fighters still stand.
  int GetPetNum() const { return static_cast<int>(m_ourFighters.size()); }
  /// The index of our fighter with that sole id, or -1.
  int GetSortId(int soleId) const;
  /// The model of the fighter with that index, or -1.
  int GetPetModelId(int id, int camp) const;
  /// Our fighter, and the enemy's, with that config id, or null.
  PetWarriors* GetPostWarPet(int configId) const;
  PetWarriors* GetPeerWarPet(int configId) const;
  /// Whether the fighter carries a buff or debuff with that `battle::Effect`.
  bool HaveBuffState(int soleId, int camp, int effect) const;

  void AddSkillEntity(SkillEntity entity) { m_skillEntities.push_back(std::move(entity)); }
  /// Neither of these writes an event.
  void ClearEntity(int dyId);
  void ClearSkillEntity() { m_skillEntities.clear(); }
  int GetDySkillId() { return m_nextEntityId++; }

  /// Asks for `SortPet` at the end of the frame.
  void Move() { m_resortFlag = true; }
  /// A fighter has fallen: the camps are swept at the end of the frame, which most frames need not do.
  void noteFall() { m_fallen = true; }
  /// Puts each camp in order of position, the front first.
  void SortPet();

private:
  bool enlist(const Team& pets, int camp, Fighters& fighters);
  Result outcome() const;
  void runEntities();
  void removeDead(Fighters& fighters);

  Result replay(const Team& ours, const std::vector<TowerPet>& wounds, const std::vector<Team>& waves, int seed, int boss,
                SceneActMap releases);
  Result fightWave();

  /// Everyone who has fought. The fallen stay, because an AI may still look at where its enemy last stood.
  std::vector<std::unique_ptr<PetWarriors>> m_roster;
  Fighters m_ourFighters;
  Fighters m_peerFighters;
  std::list<SkillEntity> m_skillEntities;
  Wather m_weather;
  RiftMeter m_riftMeter;
  int m_frame = 0;
  int m_frameLimit = battle::kWaveFrames;
  int m_sceneId = 0;
  int m_modeFlag = kNormalMode;
  int m_bossMode = kNoBoss;
  int m_nextEntityId = 0;
  bool m_autoFight = false;
  bool m_resortFlag = false;
  bool m_fallen = false;
};
