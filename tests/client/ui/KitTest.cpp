/*
 * Loads the sample tables and a backdrop before each test, fills the stores with pets and
 * equipment on request, and drops the engine and the stores afterwards, so that no test sees the
 * records of another.
 */
#include "tests/client/ui/KitTest.h"

#include "data/Config.h"
#include "data/EquipCFGManager.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "data/PetGroupManager.h"
#include "data/PetManager.h"
#include "data/PetSpecialManager.h"
#include "data/PropManger.h"
#include "data/SkillManager.h"
#include "data/TeamManager.h"
#include "engine/scene/Sprite.h"
#include "ui/Window.h"

namespace {

template <class... Stores>
void purge() {
  (Singleton<Stores>::purge(), ...);
}

/// Ids are never given twice, not even after the record has gone.
int newId() {
  // Pets and equipment share this counter, and it runs on from test to test.
  static int last = 0;
  return ++last;
}

}  // namespace

KitTest::KitTest() {
  Config::getInstence()->loadJsonFile();
  EquipCFGManager::getInstence()->loadConfigJsons();
  PetManager::getInstence()->loadJsonFiles();
  PetGroupManager::getInstence()->loadJsonFile();
  PetSpecialManager::getInstence()->loadJsonFile();
  PropManger::getInstence()->loadJsonFiles();
  SkillManager::getInstence()->loadJsonFile();

  engine::Sprite* backdrop = engine::Sprite::create("skin/backdrop.jpg");
  backdrop->setPosition(visibleSize().center());
  // Order -1 puts the backdrop behind children added with the default order.
  scene()->addChild(backdrop, -1);
}

KitTest::~KitTest() {
  // The engine goes first, so that no widget is left on the stage to look into a store that has
  // been purged.
  shutDownEngine();
  purge<TeamManager, PetManager, CGlobalEquipInfo, CGlobalPropInfo, CGlobalUserInfo, CGlodalTollgate, EquipCFGManager,
        PetGroupManager, PetSpecialManager, PropManger, SkillManager, Config>();
}

PetItem* KitTest::givePet(int configId, int level, int grid) {
  PetItem pet;
  pet.pet_id = newId();
  pet.config_id = configId;
  pet.level = level;
  pet.grid = grid;
  // Derived from the grid, so that the two cannot contradict each other.
  pet.status = grid == kNoGrid ? pet_free : pet_fight;
  return PetManager::getInstence()->addPet(pet);
}

Equip* KitTest::giveEquip(int configId, int grid) {
  auto& bag = CGlobalEquipInfo::GetInstance()->tagEquip;
  const int id = newId();
  Equip& equip = bag[id];
  equip.nEquipId = id;
  equip.nConfigId = configId;
  equip.nGrid = grid;
  // Seated only once id and grid are set. The pointer returned is good for as long as the record
  // stays in the bag.
  TeamManager::getInstence()->seat(equip);
  return &equip;
}
