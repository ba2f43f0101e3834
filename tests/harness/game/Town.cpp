/*
 * Taps a building of the round town by first dragging the sky until the building stands at the top
 * of the wheel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "hub/MainLayer.h"
#include "hub/RollBackgroundLayer.h"
#include "tests/harness/game/Game.h"

using namespace engine;

void Game::turnTownTo(const char* building) {
  ASSERT_TRUE(isShown(mainLayer())) << "the town is not shown";
  const Widget* wheel = mainLayer()->m_earth;
  const Vec2 spoke = centerOf(wheel->find(building)) - wheel->convertToWorldSpace({});
  // Measured from straight up, hence x before y: a spoke of (10, 10) is 45 degrees off and needs a
  // drag to the left.
  const float degreesOff = std::atan2(spoke.x, spoke.y) * 180 / std::numbers::pi_v<float>;

  // From the sky. The finger rests before it lifts, or the town would spin on.
  const Vec2 start{visibleSize().width / 2, 560};
  const Vec2 end = start - Vec2{degreesOff / RollBackgroundLayer::kDegreesPerPoint, 0};
  press(start);
  moveTo(end);
  moveTo(end);
  release();
}

void Game::tapBuilding(const char* building) {
  turnTownTo(building);
  tap(building);
}
