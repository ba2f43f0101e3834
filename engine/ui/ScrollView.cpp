/*
 * Adds flings, bounces and end reports to the shared sliding. onLetGo runs when the finger lifts
 * and again, with speed 0, when a glide arrives, so a fling that overshoots an end is brought back
 * by a second glide.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSlowestFling = 60;
constexpr float kFlingSeconds = 0.9f;
/// A glide starts at this many times its mean speed.
constexpr float kGlideBriskness = 3;
constexpr float kLongestOvershoot = 36;
constexpr float kBounceSeconds = 0.3f;

struct End {
  ScrollEvent reached, bounced;
};
constexpr End kTop{ScrollEvent::ScrollToTop, ScrollEvent::BounceTop};
constexpr End kBottom{ScrollEvent::ScrollToBottom, ScrollEvent::BounceBottom};
constexpr End kLeft{ScrollEvent::ScrollToLeft, ScrollEvent::BounceLeft};
constexpr End kRight{ScrollEvent::ScrollToRight, ScrollEvent::BounceRight};

}  // namespace

void ScrollView::setInnerContainerSize(Size size) {
  const Size view = getSize();
  const Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
  const float lowestY = view.height - inner.height;
  // An unchanged size returns here because setInnerPosition would stop a running glide.
  if (inner == m_innerSize && lowestY == m_lowestY) return;
  // Uses the old m_lowestY, since the view's size may already have changed. With a view of 100, an
  // inner height of 300 and y at -150, this is 50; growing to 500 moves y to -350.
  const float fromTop = getInnerPosition().y - m_lowestY;
  m_innerSize = inner;
  m_lowestY = lowestY;
  setInnerPosition({getInnerPosition().x, lowestY + fromTop});
}

void ScrollView::setInnerPosition(Vec2 position) {
  stopGliding();
  const Vec2 lowest = lowestPosition();
  placeInner({std::clamp(position.x, lowest.x, 0.0f), std::clamp(position.y, lowest.y, 0.0f)});
}

void ScrollView::onScrolled() {
  const bool isHorizontal = getDirection() == ScrollDirection::Horizontal;
  const auto report = [this](const End& end, float beyond) {
    // Exactly 0 means the end is reached, more means it is passed. When the inner area is no
    // larger than the view, both ends are reached at once.
    if (beyond >= 0) notify(m_listener, this, beyond > 0 ? end.bounced : end.reached);
  };
  notify(m_listener, this, ScrollEvent::Scrolling);
  report(isHorizontal ? kLeft : kBottom, offset());
  report(isHorizontal ? kRight : kTop, lowestOffset() - offset());
}

void ScrollView::onLetGo(float speed) {
  if (offset() != withinLimits(offset())) return glideTo(withinLimits(offset()), kBounceSeconds);
  if (std::abs(speed) < kSlowestFling) return;

  const float overshoot = m_bounces ? kLongestOvershoot : 0;
  // The glide's curve starts at three times its mean speed, so these numbers make it start at the
  // finger's. At -1000 it goes 300 points in 0.9 s; if the clamp leaves only 100, it takes 0.3 s.
  const float target = std::clamp(offset() + speed * kFlingSeconds / kGlideBriskness, lowestOffset() - overshoot, overshoot);
  if (target != offset()) glideTo(target, kGlideBriskness * (target - offset()) / speed);
}

void ScrollView::copySpecialProperties(const Widget& other) {
  ScrollArea::copySpecialProperties(other);
  const auto& view = static_cast<const ScrollView&>(other);
  m_innerSize = view.m_innerSize;
  m_lowestY = view.m_lowestY;
  m_bounces = view.m_bounces;
}

}  // namespace engine
