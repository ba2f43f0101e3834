/*
 * Computes boxes and affine maps in a plane whose y axis points up. Resulting rectangles are built
 * by `between` from a low and a high corner; maps combine by `*` and are undone by `inverse`.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Clamps to zero, so spans 0 to 10 and 20 to 30 intersect in an empty one at 20, not in one of
// width -10.
Rect between(Vec2 low, Vec2 high) { return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}}; }

}  // namespace

float Vec2::length() const { return std::hypot(x, y); }

Rect Rect::intersection(const Rect& other) const {
  return between({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                 {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
}

Rect Rect::unionWith(const Rect& other) const {
  return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                 {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

Transform Transform::of(Vec2 translation, Vec2 scale, float degrees) {
  if (degrees == 0) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
  // Negated because positive angles turn counterclockwise with y up: 90 degrees must take (1, 0)
  // to (0, -1).
  const float radians = -degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, translation.x, translation.y};
}

Rect Transform::apply(const Rect& rect) const {
  const Vec2 center = apply(rect.center());
  // Half the size of the box: a 4 by 2 rectangle turned by 90 degrees reaches 1 across and 2 up.
  const Vec2 reach = Vec2{std::abs(a) * rect.size.width + std::abs(c) * rect.size.height,
                          std::abs(b) * rect.size.width + std::abs(d) * rect.size.height} *
                     0.5f;
  return between(center - reach, center + reach);
}

Transform Transform::operator*(const Transform& inner) const {
  // The inner offset goes through the whole outer map, its offset included; the other four numbers
  // go through the linear part alone.
  const Vec2 moved = apply(Vec2{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          moved.x,
          moved.y};
}

Transform Transform::inverse() const {
  constexpr float kFarAway = 1e9f;
  const float determinant = a * d - b * c;
  if (std::abs(determinant) < 1e-12f) return {0, 0, 0, 0, kFarAway, kFarAway};
  const float k = 1 / determinant;
  return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace engine
