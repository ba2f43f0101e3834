#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "hub/FastButtonLayer.h"
#include "hub/RollBackgroundLayer.h"

using namespace engine;

namespace {

constexpr float kTapSlack = 10;
/// What a fling loses each frame, in degrees a frame.
constexpr float kFriction = 0.1f;
constexpr Vec2 kFarAway{-1024000, -1024000};
constexpr float kNever = std::numeric_limits<float>::infinity();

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

namespace {

/// A widget's outline on the screen, corner by corner: a plate turns with the wheel.
using Outline = std::array<Vec2, 4>;

Outline outlineOf(const Node& node) {
  const Rect box = node.localBounds();
  const Transform toScreen = node.toWorld();
  return {toScreen.apply(box.origin), toScreen.apply(Vec2{box.maxX(), box.minY()}), toScreen.apply(Vec2{box.maxX(), box.maxY()}),
          toScreen.apply(Vec2{box.minX(), box.maxY()})};
}

Outline outlineOf(const Rect& box) {
  return {box.origin, Vec2{box.maxX(), box.minY()}, Vec2{box.maxX(), box.maxY()}, Vec2{box.minX(), box.maxY()}};
}

/// The rises straight up the screen at which `moving` overlaps `still`, between `from` and `to`: the two overlap while no side
/// of either separates them.
struct Rises {
  float from;
  float to;
};

Rises risesMeeting(const Outline& moving, const Outline& still) {
  // Most pairs lie side by side, which no rise changes.
  const auto [movingLeft, movingRight] = std::ranges::minmax(moving, {}, &Vec2::x);
  const auto [stillLeft, stillRight] = std::ranges::minmax(still, {}, &Vec2::x);
  if (movingRight.x <= stillLeft.x || stillRight.x <= movingLeft.x) return {kNever, kNever};

  float from = -kNever;
  float to = kNever;
  for (const Outline* shape : {&moving, &still}) {
    for (std::size_t side = 0; side < shape->size(); ++side) {
      const Vec2 edge = (*shape)[(side + 1) % shape->size()] - (*shape)[side];
      const Vec2 across{-edge.y, edge.x};
      const auto spread = [across](const Outline& outline) {
        std::pair<float, float> extent{kNever, -kNever};
        for (const Vec2 corner : outline) {
          const float along = corner.x * across.x + corner.y * across.y;
          extent = {std::min(extent.first, along), std::max(extent.second, along)};
        }
        return extent;
      };
      const auto [movingLeast, movingMost] = spread(moving);
      const auto [stillLeast, stillMost] = spread(still);
      // Rising by r shifts the moving outline's spread by r * across.y.
      if (std::abs(across.y) < 1e-4f) {
        if (movingMost <= stillLeast || stillMost <= movingLeast) return {kNever, kNever};
        continue;
      }
      float enters = (stillLeast - movingMost) / across.y;
      float leaves = (stillMost - movingLeast) / across.y;
      if (across.y < 0) std::swap(enters, leaves);
      from = std::max(from, enters);
      to = std::min(to, leaves);
    }
  }
  return from < to ? Rises{from, to} : Rises{kNever, kNever};
}

/// How far `moving` may rise before it meets `still`; infinite when it never does.
float riseBeforeMeeting(const Outline& moving, const Outline& still) {
  const Rises rises = risesMeeting(moving, still);
  return rises.to <= 0 ? kNever : std::max(rises.from, 0.0f);
}

/// Every button under `root` that is drawn on the screen, with its caption. Those of the fixed panels lie over the town and
/// do not turn with it.
void collectButtons(const Node& root, const Rect& screen, std::vector<Outline>& found) {
  for (const RefPtr<Node>& child : root.getChildren()) {
    if (!child->isDrawn()) continue;
    if (const auto* button = dynamic_cast<const Button*>(child.get())) {
      Rect footprint = button->toWorld().apply(button->localBounds());
      for (const RefPtr<Node>& part : button->getChildren()) {
        if (const auto* caption = dynamic_cast<const Widget*>(part.get()); caption && caption->isDrawn())
          footprint = footprint.unionWith(caption->toWorld().apply(caption->localBounds()));
      }
      if (!footprint.intersection(screen).isEmpty()) found.push_back(outlineOf(footprint));
    }
    collectButtons(*child, screen, found);
  }
}

}  // namespace

/// The wheel carries the near buildings down past the bottom edge of a wide screen while they still show, and their names
/// under them first. So a name rises straight up the screen, over its building at most as far as the building is tall, to
/// stay above the edge, and a little further where the corner of a button that stands over the town would hide its end. It
/// stops short of another name. A name that a button would still hide, or that stopped short while the edge still cuts it,
/// is not shown rather than shown in part.
void RollBackgroundLayer::keepNamePlatesInView() {
  constexpr float kMargin = 4;
  constexpr float kHighestRise = 140;
  /// How far a name slips up over a button's edge before it is hidden under it: its own height.
  constexpr float kHighestSlip = 34;
  constexpr float kGap = 2;

  std::vector<Outline> fixed;
  const Rect screen{{}, visibleSize()};
  for (const Node* panel : {static_cast<const Node*>(m_topPanel), static_cast<const Node*>(m_fastLayer)}) {
    if (panel->isDrawn()) collectButtons(*panel, screen, fixed);
  }
  const auto buttonOver = [&fixed](const Outline& outline, float rise) -> const Outline* {
    for (const Outline& button : fixed) {
      const Rises rises = risesMeeting(outline, button);
      if (rises.from < rise && rise < rises.to) return &button;
    }
    return nullptr;
  };

  struct Placing {
    Widget* plate;
    Outline outline;
    float wantedRise;
  };
  std::vector<Placing> placings;
  placings.reserve(m_namePlates.size());
  for (auto& [plate, resting] : m_namePlates) {
    plate->setPosition(resting);
    plate->setVisible(true);
    const Outline outline = outlineOf(*plate);
    const float lowest = std::ranges::min(outline, {}, &Vec2::y).y;
    const float aboveEdge = std::clamp(kMargin - lowest, 0.0f, kHighestRise);
    float wanted = aboveEdge;
    while (const Outline* button = buttonOver(outline, wanted)) wanted = risesMeeting(outline, *button).to + kGap;
    if (wanted - aboveEdge > kHighestSlip || wanted > kHighestRise) {
      plate->setVisible(false);
      continue;
    }
    placings.push_back({plate, outline, wanted});
  }
  // The names that have to rise least go first, so that a lower one stops under them.
  std::ranges::stable_sort(placings, {}, &Placing::wantedRise);
  for (Placing& placing : placings) {
    if (placing.wantedRise <= 0) continue;
    float room = kNever;
    for (const Placing& other : placings) {
      if (&other != &placing && other.plate->isVisible())
        room = std::min(room, riseBeforeMeeting(placing.outline, other.outline));
    }
    const bool isStoppedShort = room - kGap < placing.wantedRise;
    const float rise = std::max(std::min(placing.wantedRise, room - kGap), 0.0f);
    Widget* plate = placing.plate;
    const Node* plot = plate->getParent();
    const Outline resting = placing.outline;
    plate->setPosition(plot->convertToNodeSpace(plot->convertToWorldSpace(plate->getPosition()) + Vec2{0, rise}));
    for (Vec2& corner : placing.outline) corner.y += rise;
    if (isStoppedShort && (buttonOver(resting, rise) || std::ranges::min(placing.outline, {}, &Vec2::y).y < 0))
      plate->setVisible(false);
  }
}
