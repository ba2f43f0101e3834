/*
 * Takes the player out of a battle and back to the screen that asked for it, or on to another
 * feature. OnExitPK sends the leave message if one is due, removes the battle and hands over to
 * leaveBattleFor, which works from the battle's kind alone: the kind gives window tags, and the
 * tags give the screens that are still open. Those screens are then either shown and refreshed or
 * told of the departure and removed, before the tutorial gets its turn.
 */
#include "battle_view/BattleExit.h"

#include "battle_view/CCGamePKLayer.h"
#include "data/GlodalTollgate.h"
#include "data/GlodalTower.h"
#include "data/TaskManager.h"
#include "data/TowerRules.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Picture.h"
#include "engine/ui/LayoutReader.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "shell/Feature.h"
#include "shell/Hub.h"
#include "shell/SDKReports.h"
#include "shell/Sound.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

// A chapter battle leads to the stage hub, other dungeons to their own screens. A type not listed
// yields no tag, and the player then lands in the bare town.
std::vector<int> stageScreenTags() {
  switch (CGlodalTollgate::GetInstance()->GetFBType()) {
    case kFBNormal:
    case kFBElite: return {TAG_STAGE_HUB};
    case kFBDaily: return {TAG_DAILY_DUNGEON};
    case kFBGym: return {TAG_GYM_DUNGEON};
    case kFBLegendary: return {TAG_LEGEND_EVENT_SCREEN};
    default: return {};
  }
}

// The tags are candidates: an arena fight may have been started from any of three screens, and
// callingScreens drops those that are not open.
std::vector<int> callerTags(EnumPKStart kind) {
  switch (kind) {
    case PKSTART_DEFAULT: return {TAG_TOWER_SCREEN};
    case PKSTART_ARENA:
    case PKSTART_REPLAY: return {PVP_LAYER_TAG, TAG_OCCUPATION_SCREEN, TAG_TEAM_BATTLE};
    case PKSTART_STAGE: return stageScreenTags();
    case PKSTART_TOWER:
    case PKSTART_TOWER_TRAINER: return {TAG_TOWER_SCREEN};
    case PKSTART_CATCH: return {TAG_CATCH_CONTEST};
    case PKSTART_GUILD_BOSS: return {TAG_GUILD_WINDOW};
  }
  return {};
}

// The references keep each screen alive while the callers' hooks run, even if a hook closes one of
// them.
std::vector<RefPtr<Node>> callingScreens(EnumPKStart kind) {
  std::vector<RefPtr<Node>> screens;
  for (const int tag : callerTags(kind)) {
    if (Node* screen = findWindow<Node>(tag)) screens.emplace_back(screen);
  }
  return screens;
}

/// Lets the calling screen catch up with what the battle has changed.
void refreshCaller(EnumPKStart kind) {
  for (Node* screen : callingScreens(kind)) {
    if (auto* caller = dynamic_cast<BattleCaller*>(screen)) caller->OnReturnFromBattle(kind);
  }
}

/// A tower fight counts for the daily tasks however it ends and whether or not the tower still stands: the player may have
/// closed the tower while the fight was being asked for, and the server counts the fight all the same. The tower counts a
/// trainer skipped by the same floor.
void countTowerFight(EnumPKStart kind) {
  if (!isTowerBattle(kind)) return;
  TaskManager::getInstence()->taskProcessChange(Enum_Task_Tower, 1,
                                                tower::floorFought(*CGlodalTower::GetInstance()->GetTowerData()));
}

/// A screen that stays over the town switches the town's touches on when it closes.
void returnToTown(bool covered) {
  restoreMainLayer(!covered);
  ZV_PlayBackMusic("Music/Music_main.mp3", true);
}

void openDestination(int destination) {
  if (destination == kExitToPetGrowth) openFeature(Feature::PetGrowth);
  if (destination == kExitToForge) openFeature(Feature::Forge);
  if (destination == kExitToTopUp) openFeature(Feature::TopUp);
}

// Acts at just two steps of the tutorial, and only if the town exists. The stage hub is closed
// first, as it would lie over the building pointed at.
void guideToWelfare() {
  const Enum_NewbieGuide step = profile().Enum_NewbieGuideIndex;
  if (!mainLayerNode() || (step != kGuideLeftFirstStage && step != kGuideLeftSecondStage)) return;
  removeWindow<Node>(TAG_STAGE_HUB);
  guideToWelfareBuilding(step + 1);
}

}  // namespace

bool isChapterBattle(EnumPKStart kind) {
  if (kind != PKSTART_STAGE) return false;
  const FBType type = CGlodalTollgate::GetInstance()->GetFBType();
  return type == kFBNormal || type == kFBElite;
}

void releaseBattleResources() {
  purgeLayouts();
  purgeArmatureData();
  purgeSpriteFrames();
  purgeTextures();
}

// The screens are found once, before the town is restored, because whether any is open decides how
// the town comes back. The daily task is counted before the callers catch up, so they see the new
// count.
void returnToCaller(EnumPKStart kind) {
  const auto screens = callingScreens(kind);
  for (Node* screen : screens) screen->setVisible(true);
  returnToTown(!screens.empty());
  countTowerFight(kind);
  refreshCaller(kind);
}

void readyCallerToReturn(EnumPKStart kind) {
  for (Node* screen : callingScreens(kind)) {
    if (auto* caller = dynamic_cast<BattleCaller*>(screen)) caller->readyReturn();
  }
}

// Call this after the battle has left the scene: what it still shows would not be freed. The tower
// fight is counted once on either path, here or inside returnToCaller.
void leaveBattleFor(EnumPKStart kind, int destination, bool won) {
  if (won && isChapterBattle(kind)) SDK_finishLevel(CGlodalTollgate::GetInstance()->GetTollgateName());
  releaseBattleResources();
  if (destination == kExitToCaller) {
    returnToCaller(kind);
  } else {
    countTowerFight(kind);
    for (Node* screen : callingScreens(kind)) {
      if (auto* caller = dynamic_cast<BattleCaller*>(screen)) caller->OnLeaveBattleForElsewhere(kind);
      screen->removeFromParent();
    }
    // The calling screens are gone by now, so the town counts as uncovered.
    returnToTown(false);
    openDestination(destination);
  }
  guideToWelfare();
}

void CCGamePKLayer::OnExitPK(bool sendLeave, int destination) {
  // The guild boss has to be tested first: isLeaveReported holds for it too, and would send the
  // general message instead.
  if (sendLeave && m_startType == PKSTART_GUILD_BOSS) {
    pro_guild::CFinishFightBoss report;
    report.set_seed(m_seed);
    report.set_is_exit(true);
    GAME_SEND(game_cmd::CFinishFightBoss, &report, false);
  } else if (sendLeave && isLeaveReported(m_startType)) {
    GAME_SEND(game_cmd::CExitTollgate, nullptr, false);
  }
  // Copied because the removal may destroy this battle; from there on no member may be touched.
  const EnumPKStart kind = m_startType;
  const bool won = isWin();
  removeFromParent();
  leaveBattleFor(kind, destination, won);
}

// Sends no leave message and goes back to the calling screen.
void CCGamePKLayer::OnExitPKEx() { OnExitPK(false, kExitToCaller); }
