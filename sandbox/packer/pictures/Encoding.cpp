/*
 * Compresses a bitmap in memory, to PNG through libpng's simplified interface or to JPEG through
 * libjpeg, and leaves the bitmap's own pixels as they are.
 */
#include "sandbox/packer/pictures/Encoding.h"

#include <cstdio>  // The JPEG header needs it first.
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace packer {
namespace {

using Pixel = Bitmap::Pixel;

constexpr int kJpegQuality = 93;

Pixel withStraightAlpha(Pixel pixel) {
  if (pixel.alpha == 0 || pixel.alpha == UINT8_MAX) return pixel;
  // Rounds down: a channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127.
  const auto divide = [&](int channel) { return static_cast<uint8_t>(std::min(channel * UINT8_MAX / pixel.alpha, UINT8_MAX)); };
  return {divide(pixel.blue), divide(pixel.green), divide(pixel.red), pixel.alpha};
}

}  // namespace

std::string encodePng(const Bitmap& bitmap) {
  // A copy, since PNG wants straight alpha while the bitmap must keep its multiplied colours.
  std::vector<Pixel> pixels(bitmap.pixels().begin(), bitmap.pixels().end());
  for (Pixel& pixel : pixels) pixel = withStraightAlpha(pixel);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.width();
  image.height = bitmap.height();
  image.format = PNG_FORMAT_BGRA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound for a picture of this size; the write sets the true length, to which the string
  // is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  png_image_write_to_memory(&image, bytes.data(), &size, false, pixels.data(), 0, nullptr);
  bytes.resize(size);
  return bytes;
}

std::string encodeJpeg(const Bitmap& bitmap) {
  jpeg_error_mgr errors;
  jpeg_compress_struct jpeg;
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = bitmap.width();
  jpeg.image_height = bitmap.height();
  jpeg.input_components = sizeof(Pixel);
  // The fourth byte is ignored. As the colours are already multiplied by alpha, this lays the
  // picture over black.
  jpeg.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kJpegQuality, true);

  jpeg_start_compress(&jpeg, true);
  const std::span<Pixel> pixels = bitmap.pixels();
  while (jpeg.next_scanline < jpeg.image_height) {
    auto* row = reinterpret_cast<JSAMPROW>(&pixels[jpeg.next_scanline * jpeg.image_width]);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  // Writes out what is left and sets the final buffer and size, so both are read only after it.
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // The library allocates the buffer with malloc and leaves it to the caller to free.
  const Owned<unsigned char, std::free> bytes(buffer);
  return {reinterpret_cast<const char*>(bytes.get()), size};
}

}  // namespace packer
