#include "battle_view/BattleSetup.h"

#include <utility>

#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/TeamManager.h"

namespace {

constexpr int kArenaBackground = 89999;
constexpr int kTowerBackground = 89998;
constexpr int kWildsBackground = 80102;

/// Monster groups: our side, then the enemy's.
constexpr int kOpeningGroups[] = {9998, 9999};
constexpr int kTowerIntroductionGroups[] = {9995, 9996};
/// The stories are timed to the one fight that this seed gives.
constexpr int kStorySeed = 1;
constexpr int kOpeningPublicCooldown = 4000;

BattleSetup withPlayersTeam(EnumPKStart kind, int background) {
  BattleSetup setup;
  setup.kind = kind;
  setup.background = background;
  if (isTowerBattle(kind)) {
    setup.ours = towerFighters(CGlodalTower::GetInstance()->GetGlobalMyPet());
  } else {
    setup.ours.fighters = teamFighters(*TeamManager::getInstence());
  }
  return setup;
}

void setMonsters(BattleSetup& setup, const PKStageInfo& stage, int wave = 0) {
  setup.stage = stage;
  setup.monsterWave = wave;
  setup.theirs.fighters = monsterFighters(stage, wave);
}

/// The stage that the request to begin it read, for the battle that its answer opens: the tables stay as they are in between,
/// and reading the monsters' table again would take that frame some 3 ms.
std::optional<std::pair<int, PKStageInfo>> requestedStage;

PKStageInfo readStage(int tollgateId) {
  std::optional<std::pair<int, PKStageInfo>> kept = std::exchange(requestedStage, std::nullopt);
  return kept && kept->first == tollgateId ? std::move(kept->second) : StageTables().stage(tollgateId);
}

/// The groups of the tower's introduction that the tower's request read, for the battle that its answer opens: the climb,
/// built in the same frame, has read the stage's tables already, and reading them again would take that frame some 2 ms.
std::optional<PKStageInfo> requestedIntroduction;

BattleSetup storyBattle(bool isOpening, PKStageInfo groups) {
  BattleSetup setup;
  setup.kind = PKSTART_DEFAULT;
  setup.background = storyBackground(isOpening);
  setup.seed = kStorySeed;
  setup.autoFight = !isOpening;
  setup.versus = !isOpening;
  setup.logicMode = isOpening ? BattleLogic::kVersusMode : BattleLogic::kNormalMode;
  setup.logsFighters = false;
  setMonsters(setup, groups, 1);
  setup.ours.fighters = monsterFighters(setup.stage, 0);
  return setup;
}

PKStageInfo storyGroups(bool isOpening, const StageTables& tables) {
  const auto& [ourGroup, theirGroup] = isOpening ? kOpeningGroups : kTowerIntroductionGroups;
  return tables.groups({ourGroup, theirGroup});
}

/// A battle that the server has decided already: both sides fight by themselves.
BattleSetup decidedBattle(EnumPKStart kind, int seed) {
  BattleSetup setup;
  setup.kind = kind;
  setup.background = kArenaBackground;
  setup.seed = seed;
  setup.autoFight = true;
  setup.versus = true;
  setup.logicMode = BattleLogic::kVersusMode;
  return setup;
}

}  // namespace

BattleSetup storyBattle() {
  const bool isOpening = CGlodalTower::isNull();
  if (isOpening) IEvent::GetInstance()->SetPublicCD(kOpeningPublicCooldown);
  return storyBattle(isOpening);
}

int storyBackground(bool isOpening) { return isOpening ? kArenaBackground : kTowerBackground; }

BattleSetup storyBattle(bool isOpening) {
  if (!isOpening && requestedIntroduction) return storyBattle(false, *std::exchange(requestedIntroduction, std::nullopt));
  return storyBattle(isOpening, storyGroups(isOpening, StageTables()));
}

BattleSetup requestedTowerIntroduction(const StageTables& tables) {
  BattleSetup setup = storyBattle(false, storyGroups(false, tables));
  requestedIntroduction = setup.stage;
  return setup;
}

BattleSetup stageBattle(bool versus, bool autoFight, int tollgateId, std::vector<PKRewardInfo> drops) {
  BattleSetup setup =
      withPlayersTeam(versus ? PKSTART_ARENA : PKSTART_STAGE, CGlodalTollgate::GetInstance()->GetData(Enum_icon_id));
  setMonsters(setup, readStage(tollgateId));
  setup.drops = std::move(drops);
  setup.waveCount = kStageWaves;
  setup.autoFight = autoFight;
  setup.versus = versus;
  setup.logicMode = versus ? BattleLogic::kVersusMode : BattleLogic::kNormalMode;
  return setup;
}

BattleSetup requestedStageBattle(int tollgateId) {
  BattleSetup setup = stageBattle(false, false, tollgateId, {});
  requestedStage.emplace(tollgateId, setup.stage);
  return setup;
}

BattleSetup arenaBattle(int seed, std::vector<PetData> ours, std::vector<PetData> theirs, bool live) {
  BattleSetup setup = decidedBattle(live ? PKSTART_ARENA : PKSTART_REPLAY, seed);
  setup.ours.fighters = numberedFighters(std::move(ours));
  setup.theirs.fighters = numberedFighters(std::move(theirs));
  setup.logsFighters = false;
  return setup;
}

BattleSetup woundedReplay(int seed, const std::vector<TowerPetC>& ours, const std::vector<TowerPetC>& theirs) {
  BattleSetup setup = decidedBattle(PKSTART_REPLAY, seed);
  setup.ours = towerFighters(ours);
  setup.theirs = towerFighters(theirs);
  return setup;
}

BattleSetup towerFloorBattle(int tollgateId) {
  BattleSetup setup = withPlayersTeam(PKSTART_TOWER, CGlodalTollgate::GetInstance()->GetData(Enum_icon_id, tollgateId));
  setMonsters(setup, StageTables().towerFloor(tollgateId));
  return setup;
}

BattleSetup towerTrainerBattle(std::vector<PetData> trainersPets) {
  BattleSetup setup = withPlayersTeam(PKSTART_TOWER_TRAINER, kTowerBackground);
  setup.theirs.fighters = numberedFighters(std::move(trainersPets));
  return setup;
}

BattleSetup catchBattle(CatchTarget target) {
  BattleSetup setup = withPlayersTeam(PKSTART_CATCH, kWildsBackground);
  setup.theirs.fighters = {wildFighter(target.petId, target.strive, profile().nLevel)};
  setup.catchTarget = target;
  return setup;
}

BattleSetup guildBossBattle(int bossGroup) {
  BattleSetup setup = withPlayersTeam(PKSTART_GUILD_BOSS, kWildsBackground);
  setMonsters(setup, StageTables().groups({bossGroup}));
  setup.logicMode = BattleLogic::kReplayMode;
  setup.bossMode = BattleLogic::kBoss;
  return setup;
}
