#include "hub/RollBackgroundLayer.h"

#include "hub/ClosedDoor.h"

bool RollBackgroundLayer::init() {
  m_earth = engine::Widget::create();
  addChild(m_earth);
  return true;
}

void RollBackgroundLayer::setEnabled(bool enabled) { setTouchEnabled(enabled); }
void RollBackgroundLayer::updateTop() {}
void RollBackgroundLayer::OpenTower() { showClosedDoor("the tower"); }
void RollBackgroundLayer::OpenPavileon() { showClosedDoor("the gym"); }
void RollBackgroundLayer::OnClickniuDan() { showClosedDoor("the lottery"); }
void RollBackgroundLayer::OnClickPvE() { showClosedDoor("the stages"); }
void RollBackgroundLayer::OnClickReward() { showClosedDoor("the welfare hall"); }
void RollBackgroundLayer::OpenQianghua() { showClosedDoor("pet growth"); }
