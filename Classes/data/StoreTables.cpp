/*
 * Has the stores read their tables one after another in a fixed order; nothing is handed from one
 * to the next here, and no result comes back to the caller.
 */
#include "data/StoreTables.h"

#include "data/AvatarRules.h"
#include "data/Config.h"
#include "data/EquipCFGManager.h"
#include "data/GlobalPetMap.h"
#include "data/GuildManger.h"
#include "data/PetAdvanceManager.h"
#include "data/PetEvolveManger.h"
#include "data/PetGroupManager.h"
#include "data/PetManager.h"
#include "data/PetSpecialManager.h"
#include "data/PropManger.h"
#include "data/SkillManager.h"
#include "data/TaskManager.h"

void loadStoreTables() {
  Config::getInstence()->loadJsonFile();
  EquipCFGManager::getInstence()->loadConfigJsons();
  GuildManger::getInstence()->loadJsonFile();
  PetManager::getInstence()->loadJsonFiles();
  SkillManager::getInstence()->loadJsonFile();
  PetSpecialManager::getInstence()->loadJsonFile();
  PetEvolveManger::getInstence()->loadJsonFile();
  PetGroupManager::getInstence()->loadJsonFile();
  PetAdvanceManager::getInstence()->loadJsonFile();
  PropManger::getInstence()->loadJsonFiles();
  // Sets every task back to locked with no progress, so this has to run before the server's task
  // list is applied, not after it.
  TaskManager::getInstence()->loadJsonFiles();
  CCGlobalPetMap::loadTable();
  avatars::loadTable();
}
