#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

#include "sandbox/packer/pictures/Color.h"

namespace packer {

template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library and hands it back through `Release`.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// Pixels to draw on, transparent at first, and the filters that the drawing library lacks. Whoever paints owns it.
class Bitmap {
public:
  /// In memory order, with the colours multiplied by alpha.
  struct Pixel {
    uint8_t blue, green, red, alpha;
  };

  Bitmap(int width, int height);

  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  cairo_surface_t* surface() const { return cairo_get_target(context()); }
  cairo_t* context() const { return m_context.get(); }
  std::span<Pixel> pixels() const;

  /// Spreads each pixel about `radius` pixels in every direction.
  void blur(double radius);
  void shiftColors(double degrees, double saturationFactor);
  /// Mixes the colour into what is drawn, as strongly as the colour is opaque.
  void tint(const Color& color);
  /// The smallest bitmap that holds all that is drawn.
  Bitmap cropped() const;

private:
  Owned<cairo_t, cairo_destroy> m_context;
};

}  // namespace packer
