/*
 * Builds one floor's picture on construction: a wall chosen by the floor's number and, on numbered
 * floors, a plate whose colour depends on the run's best floor.
 */
#include "stages/tower/CCTowerCellLayer.h"

#include "data/TowerRules.h"
#include "engine/ui/Label.h"
#include "stages/tower/TowerParts.h"

namespace {

constexpr int kTopWall = 2;
constexpr engine::Vec2 kPlatePosition{160, 60};
constexpr float kNumberSize = 23;

}  // namespace

CCTowerCellLayer::CCTowerCellLayer(int floor) {
  // Walls alternate, so floor 7 takes TowerBK1 and floor 8 TowerBK0, unless it is the top.
  loadTexture("belqunta/TowerBK" + std::to_string(floor == tower::topFloor() ? kTopWall : floor % 2) + ".png");
  setAnchorPoint({0, 0});
  if (floor == 0 || floor > tower::topFloor()) return;

  ImageView* plate = ImageView::create(GetTierBKName(floor));
  plate->setPosition(kPlatePosition);
  plate->addChild(engine::Label::create(std::to_string(floor), kNumberSize));
  addChild(plate);
}

const char* CCTowerCellLayer::GetTierBKName(int floor) {
  if (floor > towerRun().nHisFloor) return "belqunta/BQTUI_cengshu3.png";
  return tower::isTrainerFloor(floor, towerRun().nHisFloor) ? "belqunta/BQTUI_cengshu2.png" : "belqunta/BQTUI_cengshu1.png";
}
