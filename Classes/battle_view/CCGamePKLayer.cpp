/*
 * Builds the battle screen from a BattleSetup and reads a battle's files before it opens. Each
 * public create makes a setup for its kind of battle and passes it to the private create; the
 * constructor copies out the lasting values, and init starts the simulation, then builds the
 * views, the show, the HUD and the drops. enterBattle puts the result on the running scene, where
 * onEnter starts the fight and runningBattle can find it. The read-ahead functions work from
 * setups too, so that they can name the files that the battle will ask for.
 */
#include "battle_view/CCGamePKLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "Public/PlayerData.h"
#include "Public/TimeText.h"
#include "battle_view/BattleDrops.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleSetup.h"
#include "battle_view/BattleShow.h"
#include "battle_view/CCCatchPetPKLayer.h"
#include "battle_view/CCPetLayer.h"
#include "battle_view/FighterViews.h"
#include "battle_view/ViewTables.h"
#include "data/FighterRecords.h"
#include "data/GlodalTollgate.h"
#include "data/JsonFile.h"
#include "data/StageRules.h"
#include "data/StageTables.h"
#include "data/TeamManager.h"
#include "shell/Sound.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

constexpr int kBattleZOrder = 999;
constexpr double kTownFrameSeconds = 1.0 / 60;
constexpr int kSoleIdsPerWave = 100;

/// The story battles lend the player a team that looks fully grown.
constexpr int kShowAdvance = 7;
constexpr int kShowStars = 5;

// Shared by OnLoadArmature and readBattleFilesAhead, so a name added here is both read ahead and
// loaded.
constexpr const char* kCommonEffects[] = {"TX_tongyongmingzhong", "TX_dazhao", "TX_shifapan_2", "TX_doudong", "TX_nengliangnan",
                                          "TX_diaoluo",           "TX_boss",   "TX_shenfa",     "TX_shenyou"};

std::string weatherEffect(int element) { return fmt::format("TX_tianqi{}", element); }

struct Camps {
  FighterViews::Camp ours;
  FighterViews::Camp theirs;
};

// The battle and the read-ahead both come through here, which keeps the files read ahead in step
// with the fighters shown. A setup with a wave number builds the other camp as that stage wave's
// monsters, one without it as an enemy team.
Camps campsOf(const FighterViews& views, const BattleSetup& setup) {
  return {views.ourCamp(setup.ours), setup.monsterWave ? views.monsterCamp(setup.theirs.fighters, setup.stage, *setup.monsterWave)
                                                       : views.enemyCamp(setup.theirs)};
}

// srand48 restarts the sequence, so two calls that see the same clock value give the same seed.
// lrand48 stays between 0 and 2^31 - 1, which fits an int.
int seedFromClock() {
  srand48(static_cast<long>(getNowTime()));
  return static_cast<int>(lrand48());
}

}  // namespace

CCGamePKLayer* CCGamePKLayer::create() { return create(storyBattle()); }

CCGamePKLayer* CCGamePKLayer::create(bool mode, bool autoFight, int tollgateId, std::vector<PKRewardInfo> drops) {
  return create(stageBattle(mode, autoFight, tollgateId, std::move(drops)));
}

CCGamePKLayer* CCGamePKLayer::create(int seed, std::vector<PetData> ours, std::vector<PetData> theirs, bool live) {
  return create(arenaBattle(seed, std::move(ours), std::move(theirs), live));
}

CCGamePKLayer* CCGamePKLayer::create(int seed, const std::vector<TowerPetC>& ours, const std::vector<TowerPetC>& theirs) {
  return create(woundedReplay(seed, ours, theirs));
}

CCGamePKLayer* CCGamePKLayer::create(int tollgateId) { return create(towerFloorBattle(tollgateId)); }

CCGamePKLayer* CCGamePKLayer::create(const tagPVPUserInfo& trainer) { return create(towerTrainerBattle(trainer.pets)); }

CCGamePKLayer* CCGamePKLayer::create(int petId, int strive, int roll, int rate) {
  return create(catchBattle({petId, strive, roll, rate}));
}

// The unnamed bool is ignored: it sets this overload apart from the tower floor's, which takes a
// lone int.
CCGamePKLayer* CCGamePKLayer::create(int bossId, bool) { return create(guildBossBattle(bossId)); }

CCGamePKLayer* CCGamePKLayer::create(BattleSetup setup) { return engine::create<CCGamePKLayer>(std::move(setup)); }

bool CCGamePKLayer::init() {
  // Moved into a local, the setup is freed on whichever path init returns, and m_setup is null
  // from here on.
  const std::unique_ptr<BattleSetup> setup = std::move(m_setup);
  if (!startSimulation(*setup)) return false;

  // OnLoadArmature goes through the views and calls m_show for each, so both have to exist before
  // it runs.
  makeViews(*setup);
  m_show = std::make_unique<BattleShow>(*this);
  OnLoadArmature();
  setSpeed(setup->kind != PKSTART_DEFAULT && isDoubleSpeed());
  m_hud = std::make_unique<BattleHud>(*this);
  m_drops = std::make_unique<BattleDrops>(*this, setup->drops);
  if (setup->kind == PKSTART_CATCH) addCatchOverlay();
  return true;
}

// Members are initialised in the order that the header declares them. m_setup takes the setup by
// move, so it has to stay declared after the members that read from it, or they would read what
// the move left behind.
CCGamePKLayer::CCGamePKLayer(BattleSetup setup)
    : m_startType(setup.kind),
      m_seed(setup.seed ? *setup.seed : seedFromClock()),
      m_bgId(setup.background),
      m_waveCount(setup.waveCount),
      m_auto(setup.autoFight),
      m_mode(setup.versus),
      m_catchTarget(setup.catchTarget),
      m_stageInfo(setup.stage),
      m_setup(std::make_unique<BattleSetup>(std::move(setup))),
      m_views(std::make_unique<FighterViews>()) {}

// Defined here because the header only forward-declares the types that the unique_ptr members
// delete.
CCGamePKLayer::~CCGamePKLayer() = default;

// False means that there is no battle to show, and init then fails too. The wounds go in once
// InitBattle has taken the fighters.
bool CCGamePKLayer::startSimulation(const BattleSetup& setup) {
  const std::vector<PetData>& ours = setup.ours.fighters;
  const std::vector<PetData>& theirs = setup.theirs.fighters;
  if (setup.logsFighters) {
    logFighters(ours);
    logFighters(theirs);
  }
  if (std::ssize(ours) > kTeamSize || std::ssize(theirs) > kTeamSize) return false;
  // A fight that was had had fighters: without any, its record is gone, as when the server cannot send it.
  if (m_startType == PKSTART_REPLAY && ours.empty() && theirs.empty()) return false;
  if (!m_logic.InitBattle(ours, theirs, m_seed, m_auto, setup.logicMode, setup.bossMode)) return false;
  m_logic.SetCurHPAnger(setup.ours.wounds, battle::kOurCamp);
  m_logic.SetCurHPAnger(setup.theirs.wounds, battle::kPeerCamp);

  // Slot 0 keeps our fighters and slot 1 the first wave of the other camp. A story battle fills
  // neither here, and a tower trainer's battle leaves slot 1 empty.
  if (m_startType == PKSTART_DEFAULT) return true;
  m_pkPetData[0] = ours;
  if (m_startType != PKSTART_TOWER_TRAINER) m_pkPetData[1] = theirs;
  return true;
}

void CCGamePKLayer::makeViews(const BattleSetup& setup) {
  if (m_startType != PKSTART_DEFAULT) m_views->OnInItMegaDoc();
  Camps camps = campsOf(*m_views, setup);
  m_ourPets = std::move(camps.ours);
  m_enemyPets = std::move(camps.theirs);
  m_aliveCount = static_cast<int>(m_ourPets.size());

  if (m_startType == PKSTART_DEFAULT) {
    // A story battle counts a full team however many views it has, and its grown look touches the
    // views alone: the simulation already has its fighters.
    m_aliveCount = kTeamSize;
    for (CCPetLayer* view : m_ourPets) {
      view->m_advance = kShowAdvance;
      view->m_star = kShowStars;
    }
  } else if (m_startType == PKSTART_CATCH) {
    // front() relies on the catch setup holding its wild pet. The boss flag has to be set before
    // SetPetArmature reads it to enlarge the figure and add the aura.
    m_enemyPets.front()->m_power = 0;
    m_enemyPets.front()->m_isBoss = true;
  }
}

void CCGamePKLayer::OnLoadArmature() {
  const ArmatureBatch batch;
  for (const char* effect : kCommonEffects) preloadArmature(effect);
  loadExtraArmatures();
  for (int element = battle::kFire; element <= battle::kGround; ++element) preloadArmature(weatherEffect(element));
  for (CCPetLayer* view : m_ourPets) m_show->loadArmatures(*view);
  for (CCPetLayer* view : m_enemyPets) m_show->loadArmatures(*view);
}

void CCGamePKLayer::onEnter() {
  TouchGroup::onEnter();
  m_hud->pointAtSpeedOnFirstStage();
  addStoryOverlay();
  OnStartPK();
  ZV_PlayBackMusic(m_mode || m_startType == PKSTART_DEFAULT ? "Music/Music_battle2.mp3" : "Music/Music_battle1.mp3", true);
}

void CCGamePKLayer::onExit() {
  TouchGroup::onExit();
  // However the battle goes, a lost connection included, what follows runs at the full frame rate.
  director().setAnimationInterval(kTownFrameSeconds);
}

CCPetLayer* CCGamePKLayer::GetPetLayer(int soleId, int camp) const {
  const auto& views = camp == battle::kOurCamp ? m_ourPets : m_enemyPets;
  // Each wave has its own hundred of sole ids, so 203 and 3 both mean index 3. A negative id such
  // as -1 leaves a negative remainder, which the range check turns into null.
  const int index = soleId % kSoleIdsPerWave;
  return index >= 0 && index < std::ssize(views) ? views[index].get() : nullptr;
}

int CCGamePKLayer::GetXingShu() const { return starsFor(static_cast<int>(m_ourPets.size()), m_logic.GetPetNum()); }

namespace {

/// The fighters are known before the server answers, whatever it answers: their files, the biggest that a battle reads as it
/// opens, can be read while the answer is on its way. Their views are made as the battle makes them.
void readBattleFilesAhead(const BattleSetup& setup) {
  std::vector<std::string> names(std::begin(kCommonEffects), std::end(kCommonEffects));
  for (int element = battle::kFire; element <= battle::kGround; ++element) names.push_back(weatherEffect(element));
  // These views serve to list armature names and are dropped on return; the battle builds its own.
  FighterViews views;
  if (setup.kind != PKSTART_DEFAULT) views.OnInItMegaDoc();
  ViewTables tables;
  tables.InitDoc();
  const Camps camps = campsOf(views, setup);
  for (const FighterViews::Camp* camp : {&camps.ours, &camps.theirs}) {
    for (const CCPetLayer* view : *camp) BattleShow::armaturesOf(*view, tables, names);
  }
  readArmaturesAhead(names);
  // After the tables above, which took what a helper had read: the battle's own take them from the helpers again.
  ViewTables::readAhead();
}

/// The same, with the backdrop readied so far and the bar's pictures decoded or, with the backdrop, uploaded; without
/// `readied`, the files alone.
void readBattleAhead(const BattleSetup& setup, std::optional<Readied> readied) {
  if (readied) {
    prepareBattleBackground(setup.background, *readied);
    BattleHud::preparePictures(*readied == Readied::Uploaded ? Readied::Uploaded : Readied::Decoded, setup.kind);
  }
  readBattleFilesAhead(setup);
}

std::vector<std::string_view> battleViewTables() {
  std::vector<std::string_view> names{FighterViews::kMegaTable};
  std::ranges::copy(ViewTables::tables(), std::back_inserter(names));
  return names;
}

}  // namespace

void readBattleFilesAhead(int stage) {
  // The answer comes in a frame or two, and that frame builds the whole battle.
  prepareBattleBackground(CGlodalTollgate::GetInstance()->GetData(Enum_icon_id, stage), Readied::Made);
  BattleHud::preparePictures();
  readBattleFilesAhead(requestedStageBattle(stage));
}

void readStageBattleTablesAhead() {
  std::vector<std::string_view> names = StageTables::tables();
  std::ranges::copy(battleViewTables(), std::back_inserter(names));
  readTablesAhead(names);
}

void readBattleTablesAhead() { readTablesAhead(battleViewTables()); }

void readCatchBattleAhead(int petId, int strive) {
  // The grass is searched for a second or more: time enough to upload what the battle's first frame would make.
  readBattleAhead(catchBattle({.petId = petId, .strive = strive}), Readied::Uploaded);
  CCCatchPetPKLayer::preparePictures(Readied::Uploaded);
}

void readArenaFightAhead(std::vector<PetData> keepers) {
  readArenaReplayAhead(teamFighters(*TeamManager::getInstence()), std::move(keepers), Readied::Made);
}

void readArenaReplayAhead(std::vector<PetData> attackers, std::vector<PetData> defenders, std::optional<Readied> readied) {
  // The seed of 0 has no effect, as this setup is read for its files and pictures and never
  // fought.
  readBattleAhead(arenaBattle(0, std::move(attackers), std::move(defenders), false), readied);
}

void readTowerIntroductionAhead(const StageTables& tables) {
  const BattleSetup setup = requestedTowerIntroduction(tables);
  prepareBattleBackground(setup.background);
  BattleHud::preparePictures();
  readBattleFilesAhead(setup);
}

void readyTowerIntroductionPictures() {
  prepareBattleBackground(storyBackground(false), Readied::Uploaded);
  BattleHud::preparePictures(Readied::Uploaded);
}

CCGamePKLayer* runningBattle() { return findWindow<CCGamePKLayer>(TAG_BATTLE_LAYER); }

Battle* battleUnderway() { return runningBattle(); }

// Takes a battle from the battles functions, null included: a refused one becomes a message and
// false. The static_cast is unchecked, so the battle has to be a CCGamePKLayer.
bool enterBattle(Battle* battle) {
  if (!battle) {
    showMessage("battle_refused");
    return false;
  }
  // From here the scene keeps the battle, and the tag is what runningBattle looks it up by.
  runningScene()->addChild(static_cast<CCGamePKLayer*>(battle), kBattleZOrder, TAG_BATTLE_LAYER);
  return true;
}

namespace battles {

// Gives each create overload a name of its own, for callers that know the battle only as a Battle.
Battle* opening() { return CCGamePKLayer::create(); }
Battle* stage(bool mode, bool autoFight, int tollgateId, std::vector<PKRewardInfo> drops) {
  return CCGamePKLayer::create(mode, autoFight, tollgateId, std::move(drops));
}
Battle* arena(int seed, std::vector<PetData> ours, std::vector<PetData> theirs, bool live) {
  return CCGamePKLayer::create(seed, std::move(ours), std::move(theirs), live);
}
// Gives a battle, whereas the woundedReplay that create calls gives the setup for one.
Battle* woundedReplay(int seed, const std::vector<TowerPetC>& ours, const std::vector<TowerPetC>& theirs) {
  return CCGamePKLayer::create(seed, ours, theirs);
}
Battle* towerFloor(int tollgateId) { return CCGamePKLayer::create(tollgateId); }
Battle* towerTrainer(const tagPVPUserInfo& trainer) { return CCGamePKLayer::create(trainer); }
Battle* wildPet(int petId, int strive, int roll, int rate) { return CCGamePKLayer::create(petId, strive, roll, rate); }
// The true only picks the overload.
Battle* guildBoss(int bossId) { return CCGamePKLayer::create(bossId, true); }

}  // namespace battles
