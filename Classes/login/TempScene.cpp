/*
 * Plays a pet animation while the game drops its session, then opens the login scene. init closes
 * the connection, onEnter starts the animation, and the first movement event that has a name makes
 * animationCallback empty the player's stores and the configuration tables before the login scene
 * is created.
 */
#include "login/TempScene.h"

#include "data/Config.h"
#include "data/EquipCFGManager.h"
#include "data/GuildManger.h"
#include "data/PetAdvanceManager.h"
#include "data/PetEvolveManger.h"
#include "data/PetGroupManager.h"
#include "data/PetManager.h"
#include "data/PetSpecialManager.h"
#include "data/PropManger.h"
#include "data/SkillManager.h"
#include "data/TaskManager.h"
#include "data/TeamManager.h"
#include "data/TimeSyn.h"
#include "engine/armature/Armature.h"
#include "login/LoginScene.h"
#include "net/MsgPool.h"
#include "shell/PlayerStores.h"

using namespace engine;

namespace {

void forgetPlayer() {
  TimeSyn::reset();
  TeamManager::getInstence()->clearTeamData();
  purgePlayerStores();
}

/// The next login may bring an update, so it reads them all again.
void forgetTables() {
  Config::getInstence()->clearMaps();
  EquipCFGManager::getInstence()->clearMaps();
  GuildManger::getInstence()->clearMap();
  GuildManger::getInstence()->resetData();
  PetManager::getInstence()->clearMaps();
  SkillManager::getInstence()->clearMaps();
  PetSpecialManager::getInstence()->clearMap();
  PetEvolveManger::getInstence()->clearMap();
  PetGroupManager::getInstence()->clearMap();
  PetAdvanceManager::getInstence()->clearMap();
  PropManger::getInstence()->clearMaps();
  TaskManager::getInstence()->clearMaps();
}

}  // namespace

bool TempScene::init() {
  if (!Scene::init()) return false;
  MsgPool::getInstence()->close();
  return true;
}

void TempScene::onEnter() {
  Scene::onEnter();
  TouchGroup* layer = TouchGroup::create();
  addChild(layer);

  Armature* pet = Armature::load("pet6004");
  pet->setPosition(director().getWinSize().center());
  layer->addChild(pet);
  // Set before play, so that an event raised right at the start is not missed. The event's type is
  // ignored.
  pet->setMovementListener([this](Armature*, MovementEvent, const std::string& movement) { animationCallback(movement); });
  pet->play("skill01");
}

void TempScene::animationCallback(const std::string& movement) {
  // exchange returns the old flag and sets it, so a second event finds true and cannot clear the
  // stores or replace the scene again. An event without a name leaves the flag alone.
  if (movement.empty() || std::exchange(m_isLeaving, true)) return;
  forgetPlayer();
  forgetTables();
  director().replaceScene(LoginScene::create());
}
