#pragma once

#include <string>
#include <vector>

#include "sandbox/packer/core/Problems.h"
#include "sandbox/packer/pictures/Color.h"

namespace packer {

/// Pixels, with y pointing down.
struct Vector {
  double x = 0;
  double y = 0;
};

/// One colour, or a gradient across a layer's box. Without stops it paints nothing.
struct Paint {
  enum class Direction { Vertical, Horizontal, Diagonal, Radial };
  struct Stop {
    double offset = 0;
    Color color;
  };

  std::vector<Stop> stops;
  Direction direction = Direction::Vertical;
};

struct Stroke {
  double width = 0;
  Paint paint;
};

/// A layer's blurred outline, painted behind it.
struct Shadow {
  Vector offset;
  double blur = 0;
  Color color;
};

struct Shape {
  enum class Kind { Box, Ellipse, Polygon, Blob, Star, Line };

  Kind kind = Kind::Box;
  double radius = 0;
  std::vector<Vector> points;  ///< In fractions of the box.
  Paint fill;
  Stroke border;
  double gloss = 0;
};

struct Text {
  std::string content;
  /// The glyphs of the digit sheet that the text is a cell of: its figures are shrunk alike, so that they share one size.
  std::string sheet;
  double fontSize = 0;
  Paint paint;
  Stroke outline;
};

/// What is done to a layer's pixels once it is drawn.
struct Effects {
  double opacity = 1;
  double hue = 0;
  double saturation = 1;
  double blur = 0;
  std::optional<Color> tint;
  std::optional<Shadow> shadow;
  std::optional<Shadow> glow;
  bool erases = false;

  bool any() const { return opacity != 1 || hue != 0 || saturation != 1 || blur > 0 || tint || shadow || glow || erases; }
};

/// A picture, or one layer of it, checked and measured: a box in which a shape, an emoji, a text and further layers are
/// painted in that order. Its parent owns it.
struct Layer {
  Place place;
  Vector center;  ///< From the parent's top left corner.
  Vector size;
  Vector scale{1, 1};
  double rotation = 0;  ///< Degrees clockwise.

  Shape shape;
  std::string emoji;
  bool grounded = false;  ///< An emoji that is lower than the box stands on its bottom edge.
  Text text;
  std::vector<Layer> layers;
  bool clips = false;
  Effects effects;
};

}  // namespace packer
