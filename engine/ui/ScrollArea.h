#pragma once

#include "engine/ui/Panel.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };

/// What scroll views and page views share: a clipping panel whose children lie on an inner area that slides along one axis,
/// under the finger or by itself. They are its direct children, placed from the inner area's bottom left.
class ScrollArea : public Panel {
public:
  ScrollArea();

  ScrollDirection getDirection() const { return m_direction; }
  /// Where the inner area's bottom left corner lies from the view's. So x is 0 at the left end, y is 0 at the bottom end, and
  /// both are negative elsewhere.
  Vec2 getInnerPosition() const { return m_innerPosition; }
  Vec2 childOffset() const override { return localBounds().origin + m_innerPosition; }

protected:
  void setDirection(ScrollDirection direction) { m_direction = direction; }
  float along(Vec2 vector) const { return m_direction == ScrollDirection::Horizontal ? vector.x : vector.y; }
  /// The inner position along the direction.
  float offset() const { return along(m_innerPosition); }
  void setOffset(float offset) { (m_direction == ScrollDirection::Horizontal ? m_innerPosition.x : m_innerPosition.y) = offset; }
  void placeInner(Vec2 position) { m_innerPosition = position; }
  /// The offset runs from this to 0.
  virtual float lowestOffset() const = 0;
  float withinLimits(float offset) const;

  /// Eases to the offset, calling `onScrolled` in each frame and `onArrived` in the last.
  void glideTo(float target, float seconds);
  void stopGliding();
  bool isMoving() const;
  /// Whether the latest touch moved the inner area.
  bool wasDragged() const { return m_wasDragged; }

  /// Whether the finger can pull the inner area beyond its limits.
  virtual bool stretches() const = 0;
  virtual void onScrolled() {}
  virtual void onArrived() {}
  /// The finger has lifted, moving at `speed` points a second along the direction; 0 after a tap.
  virtual void onLetGo(float speed) = 0;

  void copySpecialProperties(const Widget& other) override;

private:
  friend class TouchGroup;

  void hold();
  bool isDrag(const Touch& touch) const;
  void drag(Vec2 from, Vec2 to);
  void letGo();
  void measureSpeed(float travel);

  ScrollDirection m_direction = ScrollDirection::Vertical;
  Vec2 m_innerPosition;
  bool m_isHeld = false;
  bool m_wasDragged = false;
  float m_speed = 0;
  float m_unmeasuredTravel = 0;
  double m_measuredAt = 0;
};

}  // namespace engine
