/*
 * Purges the battle's and the player's singletons in one sweep. Pointers and references to them
 * must not be used afterwards; fetch the store again through its accessor. A new store with one
 * player's state belongs in this list, or its contents outlast the call.
 */
#include "shell/PlayerStores.h"

#include "battle/BattleInterface.h"
#include "battle/IEvent.h"
#include "data/GlobalChat.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPetMap.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalOCC.h"
#include "data/GlodalPVP.h"
#include "data/GlodalTollgate.h"
#include "data/GlodalTower.h"
#include "data/GolbalMailList.h"
#include "data/PetManager.h"
#include "data/SignInManager.h"
#include "data/TrainerManager.h"

void purgePlayerStores() {
  BattleInterface::purge();
  PetManager::Purge();
  CGlodalTollgate::purge();
  CGlobalEquipInfo::purge();
  CCGlobalPetMap::purge();
  CGlobalUserInfo::purge();
  CGlodalPVP::purge();
  // The login state, session and pending order id go with this one.
  GlobalSDK::purge();
  CGlodalOCC::purge();
  CGlobalPropInfo::purge();
  CGlodalTower::purge();
  GlobalChat::purge();
  GolbalMailList::purge();
  TrainerManager::Purge();
  SignInManager::Purge();
  IEvent::Release();
}
