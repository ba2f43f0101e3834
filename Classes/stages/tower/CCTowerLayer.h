#pragma once

#include <map>
#include <vector>

#include "battle_view/BattleKinds.h"
#include "data/RewardItem.h"
#include "data/StageTables.h"
#include "engine/ui/TouchGroup.h"

class CCTowerLayerEx;
struct tagPVPUserInfo;
namespace engine {
class Armature;
}

/// The climb screen: four floors (tiers) from the side, up which the leading pet walks. Floors that an earlier run has beaten are
/// mopped up one after another, and the first above them is fought. The scene owns it; it is hidden during the tower's battles.
class CCTowerLayer : public engine::TouchGroup, public BattleCaller {
public:
  static CCTowerLayer* create() { return engine::create<CCTowerLayer>(); }
  /// Takes the stage's tables that the tower's request read, if it read them.
  CCTowerLayer();
  /// Replaces the screen that is open. The tower store must be loaded.
  static void show();
  /// Hidden or not; null while the tower is closed.
  static CCTowerLayer* running();

  bool init() override;

  CCTowerLayerEx& panel() { return *m_panel; }
  /// From the first step until the screen waits for the player again, through a whole chain of mop-ups.
  bool isUpstairsing() const { return m_climbing; }

  void OnButtonStartPK(engine::Widget*, engine::TouchEvent event);
  void OnButtonEixt();

  /// A mop-up has cleared this floor; the climb goes on.
  void OnSweepCurTierUpdate();
  /// A trainer waits here: since before the tower was loaded, or found by the mop-up of this floor.
  void OpenUserInfo(const tagPVPUserInfo& trainer, bool fromLoad);
  /// The trainer was let go.
  void OnGiveUp();
  /// A battle is over, or a trainer was skipped. The fight has been counted already.
  void OnPKOver();
  /// A trainer skipped, for the daily tasks, with or without the window. A floor or trainer fought is counted where its battle
  /// ends, whichever screen it returns to, by the same floor.
  static void countFightForTasks();
  /// The introduction to the tower calls it too, and changes nothing.
  void OnReturnFromBattle(EnumPKStart kind) override {
    if (isTowerBattle(kind)) OnPKOver();
  }
  /// Starts the run's record and the picture over.
  void OnReset();
  /// The list of pets is new.
  void UpDatePet();

  /// What the last trainer gave, until it is shown.
  std::vector<RewardItem> m_trainerRewards;

private:
  // The rules of the climb: CCTowerLayer.cpp
  void OnUpstairs();
  void OnUpstarisOver(float);
  void OnChallenge();
  void OnSweepCurTier();
  void OnLayerOfReward();
  void OnAllPass();
  void offerToCollect(const char* textKey);
  /// Also stops the climb and tells the player.
  bool isAlldeath();
  bool isUserTier(int floor) const;

  // The picture: TowerScenery.cpp
  void buildFloors();
  void addCell(int floor, int place);
  /// Adds whoever waits on the floor, so many floors above the one that the leader is drawn on.
  void AddPet(int floor, int floorsUp);
  void addTrainerPortrait(engine::Vec2 position);
  void replaceLeader();
  void standLeader();
  /// Returns how many seconds it takes.
  float walkUp();
  void recycleLowestCell();
  void OnPlayPetDrop();
  void removeMonster(int floor);
  void removeTrainerPortrait();

  StageTables m_tables;
  int m_floor = 0;  ///< Where the leader stands.
  int m_bestFloor = 0;
  bool m_climbing = false;

  engine::Widget* m_root = nullptr;
  engine::Widget* m_floorPanel = nullptr;
  CCTowerLayerEx* m_panel = nullptr;
  engine::Armature* m_leader = nullptr;  ///< Null without a pet that has a figure.
  engine::Widget* m_trainerPortrait = nullptr;
  std::map<int, engine::Armature*> m_monsters;  ///< By floor.
};

/// Opens the tower at once if its run is known, and otherwise asks for the run, whose reply comes back here.
void enterTower();
/// What the town readies while it stands, for the frame of the tower's answer, which builds the climb and, on a first visit,
/// the introduction's battle: for a player of the tower's level, the climb's layouts read and their glyphs noted, then the
/// pictures that the climb shows first uploaded, then on a first visit the introduction's. Three steps, since the big
/// pictures of each take a frame apiece to make their textures.
void readyTowerLayoutsAhead();
void readyTowerClimbAhead();
void readyTowerIntroductionAhead();
/// True until the tower's introduction has been played to this player on this device.
bool isFirstTowerVisit();
