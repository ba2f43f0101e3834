/*
 * Keeps a cairo image surface alive through its drawing context and filters its pixels in place.
 * The blur and the colour shift write to the bytes directly, after pixels() has flushed cairo's
 * pending drawing, and then mark the surface dirty so that cairo sees the change. Tinting and
 * cropping draw through cairo and need no such mark.
 */
#include "sandbox/packer/pictures/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace packer {
namespace {

/// Three box blurs in a row are close to a Gaussian one.
constexpr int kBlurPasses = 3;
constexpr int kChannels = sizeof(Bitmap::Pixel);

/// Averages each of `count` samples, `stride` bytes apart, with its neighbours. Beyond the ends all is transparent.
void blurLine(uint8_t* samples, int count, int stride, int reach, std::vector<int>& sums) {
  // Entry n holds the sum of the first n samples, so that a window of any width costs one
  // subtraction.
  sums.assign(count + 1, 0);
  for (int index = 0; index < count; ++index) sums[index + 1] = sums[index] + samples[index * stride];
  if (sums[count] == 0) return;
  for (int index = 0; index < count; ++index) {
    // The window is cut off at the ends but still divided by its full width, so what is missing
    // counts as zero. With a reach of 1, the samples 0, 90, 0 all become (90 + 1) / 3 = 30.
    const int sum = sums[std::min(count, index + reach + 1)] - sums[std::max(0, index - reach)];
    samples[index * stride] = static_cast<uint8_t>((sum + reach) / (2 * reach + 1));
  }
}

}  // namespace

Bitmap::Bitmap(int width, int height) {
  // The context takes its own reference to the surface, which therefore outlives this handle.
  const Owned<cairo_surface_t, cairo_surface_destroy> target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  m_context.reset(cairo_create(target.get()));
}

std::span<Bitmap::Pixel> Bitmap::pixels() const {
  cairo_surface_flush(surface());
  return {reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface())), static_cast<size_t>(width() * height())};
}

void Bitmap::blur(double radius) {
  if (radius <= 0) return;
  const int columns = width(), rows = height();
  // At least 1, so that a small radius still blurs. A radius of 9 reaches 3 pixels to each side in
  // each pass.
  const int reach = static_cast<int>(std::clamp<double>(std::round(radius / kBlurPasses), 1, columns));
  auto* bytes = reinterpret_cast<uint8_t*>(pixels().data());
  const int pitch = columns * kChannels;
  std::vector<int> sums;
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    for (int row = 0; row < rows; ++row) {
      for (int channel = 0; channel < kChannels; ++channel)
        blurLine(bytes + row * pitch + channel, columns, kChannels, reach, sums);
    }
    for (int offset = 0; offset < pitch; ++offset) blurLine(bytes + offset, rows, pitch, reach, sums);
  }
  cairo_surface_mark_dirty(surface());
}

void Bitmap::shiftColors(double degrees, double saturationFactor) {
  if (degrees == 0 && saturationFactor == 1) return;
  for (Pixel& pixel : pixels()) {
    // The colours are divided by alpha for the shift and multiplied by it again, which a
    // transparent pixel would not survive.
    if (pixel.alpha == 0) continue;
    const double alpha = pixel.alpha;
    const Color shifted =
        Color{pixel.red / alpha, pixel.green / alpha, pixel.blue / alpha}.adjusted(degrees, saturationFactor, 0);
    const auto toByte = [alpha](double channel) { return static_cast<uint8_t>(std::lround(channel * alpha)); };
    pixel = {toByte(shifted.blue), toByte(shifted.green), toByte(shifted.red), pixel.alpha};
  }
  cairo_surface_mark_dirty(surface());
}

void Bitmap::tint(const Color& color) {
  cairo_save(context());
  // Atop keeps the alpha of what is drawn, so transparent parts stay transparent.
  cairo_set_operator(context(), CAIRO_OPERATOR_ATOP);
  cairo_set_source_rgba(context(), color.red, color.green, color.blue, color.alpha);
  cairo_paint(context());
  cairo_restore(context());
}

Bitmap Bitmap::cropped() const {
  const int columns = width();
  int left = columns, top = height(), right = 0, bottom = 0, index = 0;
  for (const Pixel& pixel : pixels()) {
    const auto [row, column] = std::div(index++, columns);
    if (pixel.alpha == 0) continue;
    left = std::min(left, column);
    right = std::max(right, column + 1);
    top = std::min(top, row);
    bottom = row + 1;
  }
  // With nothing drawn, left and top still lie beyond right and bottom, and the result is one
  // transparent pixel.
  Bitmap result(std::max(1, right - left), std::max(1, bottom - top));
  cairo_set_source_surface(result.context(), surface(), -left, -top);
  cairo_paint(result.context());
  return result;
}

}  // namespace packer
