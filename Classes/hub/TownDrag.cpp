#include <algorithm>
#include <limits>

#include "hub/RollBackgroundLayer.h"

using namespace engine;

namespace {

constexpr float kTapSlack = 10;
/// What a fling loses each frame, in degrees a frame.
constexpr float kFriction = 0.1f;
constexpr Vec2 kFarAway{-1024000, -1024000};

float withinStops(float angle) {
  return std::clamp(angle, RollBackgroundLayer::kLeastAngle, RollBackgroundLayer::kGreatestAngle);
}

}  // namespace

bool RollBackgroundLayer::ccTouchBegan(const Touch& touch) {
  if (isDown) return false;
  isDown = true;
  TouchGroup::ccTouchBegan(touch);
  m_touchBegin = m_touchLast = touch.location;
  m_beginAngle = m_earth->getRotation();
  m_touchOnWheel.reset();
  for (const Node* node = widgetAt(touch.location); node; node = node->getParent()) {
    if (node == m_earth) {
      m_touchOnWheel = m_earth->convertToNodeSpace(touch.location);
      break;
    }
  }
  return true;
}

/// A dragged building travels with the finger, so it has to be told that the finger has left. A tapped one may be carried
/// on by the wheel's fling: the finger rides along with it, so that the tap still lands.
Touch RollBackgroundLayer::touchForWidgets(const Touch& touch) const {
  const bool isTap = (touch.location - m_touchBegin).length() < kTapSlack;
  if (!isTap) return Touch{kFarAway, kFarAway, touch.start};
  if (!m_touchOnWheel) return touch;
  Touch riding = touch;
  riding.location = m_earth->convertToWorldSpace(*m_touchOnWheel);
  return riding;
}

void RollBackgroundLayer::ccTouchMoved(const Touch& touch) {
  TouchGroup::ccTouchMoved(touchForWidgets(touch));
  m_lastStepX = touch.location.x - m_touchLast.x;
  m_touchLast = touch.location;
  m_target_angle = withinStops(m_beginAngle + (touch.location.x - m_touchBegin.x) * kDegreesPerPoint);
  m_earth->setRotation(m_target_angle);
}

void RollBackgroundLayer::ccTouchEnded(const Touch& touch) {
  TouchGroup::ccTouchEnded(touchForWidgets(touch));
  m_flingSpeed = m_lastStepX * kDegreesPerPoint;
  endDrag();
}

void RollBackgroundLayer::ccTouchCancelled(const Touch& touch) {
  TouchGroup::ccTouchCancelled(touch);
  endDrag();
}

/// A layer that stops listening never hears how its touch ends.
void RollBackgroundLayer::setTouchEnabled(bool enabled) {
  TouchGroup::setTouchEnabled(enabled);
  if (!enabled) endDrag();
}

void RollBackgroundLayer::endDrag() {
  m_lastStepX = 0;
  isDown = false;
}

void RollBackgroundLayer::update(float seconds) {
  m_earth->setRotation(withinStops(m_earth->getRotation() + m_flingSpeed));
  m_flingSpeed -= std::clamp(m_flingSpeed, -kFriction, kFriction);
  m_clouds->setRotation(m_clouds->getRotation() + seconds);
  keepNamePlatesInView();
}

/// The wheel carries the near buildings down past the bottom edge of a wide screen while they still show, and their names
/// under them first. So a name rises straight up the screen, over its building at most as far as the building is tall, to
/// stay above the edge.
void RollBackgroundLayer::keepNamePlatesInView() {
  constexpr float kMargin = 4;
  constexpr float kHighestRise = 140;
  for (auto& [plate, resting] : m_namePlates) {
    plate->setPosition(resting);
    const Rect box = plate->localBounds();
    float lowest = std::numeric_limits<float>::max();
    for (const Vec2 corner : {box.origin, box.origin + Vec2{box.size.width, 0}, box.origin + Vec2{0, box.size.height},
                              box.origin + Vec2{box.size.width, box.size.height}})
      lowest = std::min(lowest, plate->convertToWorldSpace(corner).y);
    if (lowest >= kMargin) continue;
    const Node* plot = plate->getParent();
    const Vec2 risen = plot->convertToWorldSpace(resting) + Vec2{0, std::min(kMargin - lowest, kHighestRise)};
    plate->setPosition(plot->convertToNodeSpace(risen));
  }
}
