#pragma once

#include <cstdint>

namespace engine {

/// A point or an offset, in design points. The y axis points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  /// Takes any kind of number, since screens compute most positions in integers.
  constexpr Vec2(auto across, auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  bool operator==(const Vec2&) const = default;
  float length() const;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(auto across, auto up) : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

  constexpr Vec2 center() const { return {width / 2, height / 2}; }
  bool operator==(const Size&) const = default;
};

/// `origin` is the corner with the lowest coordinates.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr float minX() const { return origin.x; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr Vec2 center() const { return origin + size.center(); }
  constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
  constexpr bool contains(Vec2 point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
  }
  Rect intersection(const Rect& other) const;
  Rect unionWith(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// The margins of a nine-slice picture, which keep their size while the middle stretches.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Insets&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Scales, then turns clockwise by `degrees`, then moves.
  static Transform of(Vec2 translation, Vec2 scale = {1, 1}, float degrees = 0);

  constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
  /// The upright box around the mapped rectangle.
  Rect apply(const Rect& rect) const;
  /// First `inner`, then this.
  Transform operator*(const Transform& inner) const;
  /// A map that flattens everything has no inverse: then every point is sent far away, so that nothing is hit.
  Transform inverse() const;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr Color operator*(Color other) const {
    const auto times = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace engine
