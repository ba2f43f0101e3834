/*
 * Traces the outlines of boxes, ellipses and point shapes for others to fill, stroke or clip.
 * traceShape() shrinks the box by the margin, moves the origin there and picks a helper; the
 * helpers add to the current path and count on a size above zero.
 */
#include "sandbox/packer/pictures/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace packer {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

Vector between(Vector from, Vector to, double share) { return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)}; }

void traceBox(cairo_t* context, Vector size, double radius) {
  // The caller has taken the margin off, which keeps corners concentric: a radius of 12 becomes 8
  // inside a margin of 4, and a margin above the radius gives a square corner.
  radius = std::clamp(radius, 0.0, std::min(size.x, size.y) / 2);
  cairo_arc(context, size.x - radius, radius, radius, -kQuarterTurn, 0);
  cairo_arc(context, size.x - radius, size.y - radius, radius, 0, kQuarterTurn);
  cairo_arc(context, radius, size.y - radius, radius, kQuarterTurn, 2 * kQuarterTurn);
  cairo_arc(context, radius, radius, radius, 2 * kQuarterTurn, 3 * kQuarterTurn);
}

void traceEllipse(cairo_t* context, Vector size) {
  // The caller's restore undoes this scale but keeps the path, so a stroke has the same width all
  // round.
  cairo_scale(context, size.x / 2, size.y / 2);
  cairo_arc(context, 1, 1, 1, 0, 4 * kQuarterTurn);
}

/// Goes round the corner on a parabola that starts `radius` before it, or halfway along a shorter side.
void traceCorner(cairo_t* context, Vector previous, Vector corner, Vector next, double radius) {
  const auto towards = [&](Vector other) {
    // A radius of 10 on a side of 40 gives a share of 0.25, on one of 12 the cap of 0.5. Points
    // that coincide do not divide by zero.
    return between(corner, other, std::min(0.5, radius / std::max(1.0, std::hypot(other.x - corner.x, other.y - corner.y))));
  };
  const Vector entry = towards(previous), exit = towards(next);
  const Vector first = between(entry, corner, 2.0 / 3), second = between(exit, corner, 2.0 / 3);
  cairo_line_to(context, entry.x, entry.y);
  cairo_curve_to(context, first.x, first.y, second.x, second.y, exit.x, exit.y);
}

void tracePoints(cairo_t* context, const Shape& shape, Vector size) {
  const size_t count = shape.points.size();
  const auto point = [&](size_t index) {
    return Vector{shape.points[index % count].x * size.x, shape.points[index % count].y * size.y};
  };
  for (size_t index = 0; index < count; ++index) {
    // The ends of a line are not rounded, so it reaches its first and last points exactly.
    const bool isEnd = shape.kind == Shape::Kind::Line && (index == 0 || index + 1 == count);
    // An endless radius hits the cap of 0.5 at every corner, so a blob runs through the middles of
    // its sides.
    const double radius = shape.kind == Shape::Kind::Blob ? HUGE_VAL : shape.radius;
    traceCorner(context, point(index + count - 1), point(index), point(index + 1), isEnd ? 0 : radius);
  }
}

}  // namespace

void traceShape(cairo_t* context, const Shape& shape, Vector box, double margin) {
  const Vector size{box.x - 2 * margin, box.y - 2 * margin};
  cairo_new_path(context);
  if (size.x <= 0 || size.y <= 0) return;
  cairo_save(context);
  cairo_translate(context, margin, margin);
  switch (shape.kind) {
    case Shape::Kind::Box: traceBox(context, size, shape.radius - margin); break;
    case Shape::Kind::Ellipse: traceEllipse(context, size); break;
    default: tracePoints(context, shape, size);
  }
  if (shape.kind != Shape::Kind::Line) cairo_close_path(context);
  cairo_restore(context);
}

}  // namespace packer
