#include "stages/tower/CCTowerLayer.h"

#include <optional>
#include <utility>

#include "battle_view/BattleEntrance.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTower.h"
#include "data/TaskManager.h"
#include "data/TowerRules.h"
#include "engine/scene/Picture.h"
#include "engine/ui/LayoutReader.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/tower.pb.h"
#include "shell/Feature.h"
#include "shell/Hub.h"
#include "stages/tower/CCTowerLayerEx.h"
#include "stages/tower/CCTowerUserLayer.h"
#include "stages/tower/TowerParts.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

namespace {

constexpr int kPanelZOrder = 10;
constexpr int kTrainerZOrder = 20;

template <class Request>
void sendFloor(game_cmd::GameCmd command, int floor) {
  Request request;
  request.set_floor_num(floor);
  GAME_SEND(command, &request, true);
}

constexpr const char* kLayouts[] = {"belquntabk.json", "belqunta.json"};

bool isTowerOpenToThePlayer() { return profile().nLevel >= Config::getInstence()->getOpenLv(kOpenTower); }

/// The climb's layouts and the walls of its floors, uploaded by the loader once it has decoded them.
void prepareClimbPictures() {
  constexpr auto kUploaded = engine::Readied::Uploaded;
  for (const char* layout : kLayouts) engine::prepareLayoutPictures(layout, kUploaded);
  for (int wall = 0; wall < 2; ++wall) engine::preparePicture("belqunta/TowerBK" + std::to_string(wall) + ".png", kUploaded);
}

/// The stage's tables as the tower's request read them, for the climb that its answer builds, and on a first visit for the
/// introduction's battle, built in the same frame: the monsters' table alone takes some 2 ms to read, and that frame has both
/// to build.
std::optional<StageTables> requestedTables;

StageTables tablesForTheClimb() {
  if (!requestedTables) return {};
  return *std::exchange(requestedTables, std::nullopt);
}

}  // namespace

CCTowerLayer::CCTowerLayer() : m_tables(tablesForTheClimb()) {}

void CCTowerLayer::show() {
  removeWindow<CCTowerLayer>(TAG_TOWER_SCREEN);
  runningScene()->addChild(create(), 0, TAG_TOWER_SCREEN);
}

void enterTower() {
  if (CGlodalTower::isNull()) {
    // The climb, and on a first visit the introduction before it, open in the frame of the answer, which has the
    // introduction's battle to build and draw as well: the climb's pictures are uploaded while the answer is awaited,
    // unless the town has had them uploaded already, and the stage's tables that both read are read here, once.
    prepareClimbPictures();
    const StageTables& tables = requestedTables.emplace();
    if (isFirstTowerVisit()) readTowerIntroductionAhead(tables);
    return GAME_SEND(game_cmd::CGetTowerInfo, nullptr, true);
  }
  GAME_SEND(game_cmd::CGetTowerNum, nullptr, true);
  CGlodalTower* tower = CGlodalTower::GetInstance();
  if (runningHub() && tower->GetTowerData()->nCurFloor == 0 && !tower->isAlldeath()) takeTeamIntoTower();
  CCTowerLayer::show();
}

void readyTowerLayoutsAhead() {
  if (!isTowerOpenToThePlayer()) return;
  for (const char* layout : kLayouts) {
    engine::readLayout(layout);
    expectGlyphsOfLayout(layout);
  }
}

void readyTowerClimbAhead() {
  if (isTowerOpenToThePlayer()) prepareClimbPictures();
}

void readyTowerIntroductionAhead() {
  if (isTowerOpenToThePlayer() && isFirstTowerVisit()) readyTowerIntroductionPictures();
}

CCTowerLayer* CCTowerLayer::running() { return findWindow<CCTowerLayer>(TAG_TOWER_SCREEN); }

bool CCTowerLayer::init() {
  setPosition({-kTowerShift, 0});
  m_bestFloor = towerRun().nHisFloor;
  m_floor = towerRun().nCurFloor;
  m_root = addTowerLayout(this, "belquntabk.json");
  m_floorPanel = m_root->child("Image_bg")->child("Panel_2");
  replaceLeader();
  buildFloors();

  m_panel = CCTowerLayerEx::create(*this);
  addChild(m_panel, kPanelZOrder);
  return true;
}

void CCTowerLayer::OnButtonStartPK(engine::Widget*, engine::TouchEvent event) {
  if (event == engine::TouchEvent::Began && !m_climbing && towerRun().bRewardPending) OnUpstairs();
}

void CCTowerLayer::OnButtonEixt() {
  removeFromParent();
  restoreMainLayer();
  openFeature(Feature::AdventureMenu);
}

void CCTowerLayer::OnUpstairs() {
  m_climbing = false;
  if (m_floor >= tower::topFloor()) return OnAllPass();
  if (!towerRun().bFloorCleared) return OnChallenge();
  m_climbing = true;
  scheduleOnce(&CCTowerLayer::OnUpstarisOver, walkUp());
}

void CCTowerLayer::OnUpstarisOver(float) {
  if (m_floor > 0) recycleLowestCell();
  ++m_floor;
  standLeader();
  if (m_floor <= m_bestFloor) return OnSweepCurTier();
  OnChallenge();
  m_climbing = false;
}

void CCTowerLayer::OnChallenge() {
  if (isAlldeath()) return;
  towerRun().bFloorCleared = m_floor <= m_bestFloor;
  if (towerRun().bFloorCleared) return OnSweepCurTier();

  towerRun().nCurFloor = m_floor;
  m_panel->UpdataTier();
  if (m_floor > m_panel->GetMaxTier()) return offerToCollect("all_pass_tower");
  sendFloor<pro_tower::CNextTowerFight>(game_cmd::CNextTowerFight, m_floor);
}

void CCTowerLayer::OnSweepCurTier() {
  if (!isAlldeath()) sendFloor<pro_tower::CTowerMopUp>(game_cmd::CTowerMopUp, m_floor);
}

void CCTowerLayer::OnSweepCurTierUpdate() {
  OnLayerOfReward();
  OnPlayPetDrop();
  OnUpstairs();
}

void CCTowerLayer::OnLayerOfReward() {
  tagTowerData& run = towerRun();
  run.nCurFloor = m_floor;
  run.nFeather = tower::sum(run.nFeather, tower::feathersFor(m_floor));
  run.nGold = tower::sum(run.nGold, m_tables.towerFloor(tower::stageOf(m_floor)).goldCoin);
  m_panel->UpdataTier();
  m_panel->OnSweepCurTierUpdate();
}

void CCTowerLayer::OpenUserInfo(const tagPVPUserInfo& trainer, bool fromLoad) {
  if (!fromLoad) OnLayerOfReward();
  addChild(CCTowerUserLayer::create(trainer, m_floor), kTrainerZOrder);
  m_climbing = false;
}

void CCTowerLayer::OnGiveUp() {
  removeTrainerPortrait();
  if (!m_climbing && towerRun().bRewardPending) OnUpstairs();
}

void CCTowerLayer::countFightForTasks() {
  TaskManager::getInstence()->taskProcessChange(Enum_Task_Tower, 1, tower::floorFought(towerRun()));
}

void CCTowerLayer::OnPKOver() {
  const bool isCleared = towerRun().bFloorCleared;
  if (isCleared) {
    OnAllPass();
    m_panel->UpdataTier();
    m_panel->OnPlayNumberArmature();
    m_panel->OnPlayReward();
  }
  m_panel->OnUpdatePet();
  m_panel->SetGet(true);
  if (isCleared) isUserTier(m_floor) ? removeTrainerPortrait() : removeMonster(m_floor);
}

bool CCTowerLayer::isAlldeath() {
  if (!CGlodalTower::GetInstance()->isAlldeath()) return false;
  // The flag is about this floor. Left on the one below, it would have a reopened tower ask for that floor again.
  towerRun().nCurFloor = m_floor;
  towerRun().bFloorCleared = false;
  m_climbing = false;
  m_panel->UpdataTier();
  showMessage("All_Death");
  return true;
}

void CCTowerLayer::OnAllPass() {
  if (m_floor == m_panel->GetMaxTier()) offerToCollect(m_floor == tower::topFloor() ? "all_pass_tower_80" : "all_pass_tower");
}

void CCTowerLayer::offerToCollect(const char* textKey) {
  UIDialogLayer::initDialog(m_panel, &CCTowerLayerEx::OnGet, lang("title"), lang(textKey), MB_ONE_BUTTON);
}

bool CCTowerLayer::isUserTier(int floor) const { return tower::isTrainerFloor(floor, m_bestFloor); }

void CCTowerLayer::OnReset() {
  tagTowerData& run = towerRun();
  if (run.nHisFloor < m_floor) run.nHisFloor = run.bFloorCleared ? m_floor : m_floor - 1;
  m_bestFloor = run.nHisFloor;
  run.bFloorCleared = run.bRewardPending = true;
  run.nCurFloor = run.nGold = run.nFeather = run.nRewardNum = 0;
  m_panel->OnReset();

  unschedule(&CCTowerLayer::OnUpstarisOver);
  m_climbing = false;
  m_floor = 0;
  standLeader();
  buildFloors();
}

void CCTowerLayer::UpDatePet() {
  replaceLeader();
  m_panel->UpDatePet();
}
