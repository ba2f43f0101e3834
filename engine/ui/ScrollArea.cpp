/*
 * Slides an inner area along one axis, either under a finger or in a scheduled glide. A touch runs
 * through hold, drag and letGo; the finger's speed is measured on the way and handed to onLetGo,
 * where the subclass decides how the motion goes on. Holding and dragging both cancel a running
 * glide, so the finger takes over from it.
 */
#include "engine/ui/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace engine {
namespace {

constexpr const char* kGlide = "glide";
constexpr float kDragThreshold = 10;
/// Beyond a limit the inner area follows this share of the finger's way.
constexpr float kStretchShare = 0.4f;
constexpr double kShortestSample = 0.01;
/// A finger that has rested for this long flings nothing.
constexpr double kRestSeconds = 0.1;

}  // namespace

ScrollArea::ScrollArea() {
  setTouchEnabled(true);
  setClippingEnabled(true);
}

float ScrollArea::withinLimits(float offset) const { return std::clamp(offset, lowestOffset(), 0.0f); }

void ScrollArea::glideTo(float target, float seconds) {
  // The remaining way shrinks with the cube of the remaining time. From 0 to -80, half the time
  // leaves an eighth of the way, so the offset is -70. A duration of 0 arrives in the first step
  // and never divides.
  schedule(kGlide, [this, start = offset(), target, seconds, elapsed = 0.0f](float step) mutable {
    elapsed += step;
    const bool arrives = elapsed >= seconds;
    const float remaining = arrives ? 0 : 1 - elapsed / seconds;
    setOffset(target + (start - target) * remaining * remaining * remaining);
    // Unscheduled before the callbacks, so that a glide they start under the same key is not
    // cancelled here.
    if (arrives) stopGliding();
    onScrolled();
    if (arrives) onArrived();
  });
}

void ScrollArea::stopGliding() { unschedule(kGlide); }

bool ScrollArea::isMoving() const { return m_isHeld || isScheduled(kGlide); }

void ScrollArea::hold() {
  stopGliding();
  m_isHeld = true;
  m_wasDragged = false;
  m_speed = m_unmeasuredTravel = 0;
  m_measuredAt = clock::now();
}

bool ScrollArea::isDrag(const Touch& touch) const {
  const bool canMove = isTouchEnabled() && (stretches() || lowestOffset() < 0);
  return canMove && std::abs(along(convertToNodeSpace(touch.location) - convertToNodeSpace(touch.start))) > kDragThreshold;
}

void ScrollArea::drag(Vec2 from, Vec2 to) {
  stopGliding();
  const float travel = along(convertToNodeSpace(to) - convertToNodeSpace(from));
  measureSpeed(travel);
  m_wasDragged = true;
  const float inside = withinLimits(offset());
  // Undoes the stretch to find where the finger would have the area, then adds the new travel.
  // With the limit at 0, an offset of 20 stands for 50; 10 more makes 60, which is shown as 24.
  const float finger = inside + (offset() - inside) / kStretchShare + travel;
  const float limited = withinLimits(finger);
  setOffset(stretches() ? limited + (finger - limited) * kStretchShare : limited);
  onScrolled();
}

void ScrollArea::measureSpeed(float travel) {
  m_unmeasuredTravel += travel;
  const double elapsed = clock::now() - m_measuredAt;
  // Travel from samples under 10 ms is kept for the next one, as dividing by a tiny time would
  // give wild speeds.
  if (elapsed < kShortestSample) return;
  const float latest = std::exchange(m_unmeasuredTravel, 0) / static_cast<float>(elapsed);
  m_speed = elapsed > kRestSeconds ? latest : (m_speed + latest) / 2;
  m_measuredAt = clock::now();
}

void ScrollArea::letGo() {
  // Cleared first, because isMoving counts a held area as moving and onLetGo would not be called.
  m_isHeld = false;
  // A handler may have set the area in motion while the finger was down.
  if (!isMoving()) onLetGo(clock::now() - m_measuredAt > kRestSeconds ? 0 : m_speed);
}

void ScrollArea::copySpecialProperties(const Widget& other) {
  Panel::copySpecialProperties(other);
  const auto& area = static_cast<const ScrollArea&>(other);
  m_direction = area.m_direction;
  m_innerPosition = area.m_innerPosition;
}

}  // namespace engine
