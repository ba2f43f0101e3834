#include "hub/Doors.h"

#include "data/GlodalTower.h"
#include "hub/ClosedDoor.h"
#include "hub/MainUIScene.h"
#include "net/msg/game_cmd.pb.h"
#include "stages/tower/CCTowerLayer.h"

void openWelfareHall(WelfareTab) { showClosedDoor("the welfare hall"); }

void enterTower() {
  if (CGlodalTower::isNull()) return GAME_SEND(game_cmd::CGetTowerInfo, nullptr, true);
  GAME_SEND(game_cmd::CGetTowerNum, nullptr, true);
  CGlodalTower* tower = CGlodalTower::GetInstance();
  MainUIScene* hub = MainUIScene::running();
  if (hub && tower->GetTowerData()->nCurFloor == 0 && !tower->isAlldeath()) hub->OnTeamInfoTower();
  CCTowerLayer::show();
}
